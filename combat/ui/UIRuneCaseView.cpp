/*
 * Shows one rune case: its name, its rows of runes, or hints when it has none. Init keeps a copy
 * of the message and then lets Show fill the rows or Hide bring up the hints. Clicks change
 * nothing here; they are pushed as events with the index from the last Init, and the selected mark
 * changes only when SetSelect is called.
 */
#include "combat/ui/UIRuneCaseView.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneItem.h"
#include "config/ConfSkillIdList.h"
#include "core/ClientEventManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIRuneCaseViewItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIRuneCaseView, engine::MonoBehaviour) {}

namespace {
template <class C>
void SetShown(const engine::Ref<C>& c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}
}  // namespace

void UIRuneCaseViewItem::Awake() {
    runeNameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NamePath);
    runeIcon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(gameObject(), IconPath);
}

void UIRuneCaseViewItem::Init(const pb::PBRuneCaseSingleViewItem* item, std::int32_t row) {
    rowSlot = row;
    // A null item only forgets the stored entry; the label and the icon keep what they showed.
    if (!item) {
        caseItem.reset();
        return;
    }
    // The entry is copied, so the row does not depend on the message living on after the call.
    caseItem = *item;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The entry names a slot, not a skill, so the skill is looked up among the player's own.
    // Without a player the result is null and the row reads as not learnt.
    const auto skill =
        user ? Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlot(user->get_entityId(), item->slot()) : nullptr;
    StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
    std::string name;
    bool withIcon = false;
    // There are three outcomes: a learnt skill with a known rune shows the rune's name and icon, a
    // learnt skill without a rune row shows the no-rune text, and anything else shows the
    // not-learnt text.
    if (skill && skill->IsLearn()) {
        if (const ConfRuneInfo* rune = UIRuneItem::RuneRow(item->runeid())) {
            name = rune->runeName();
            withIcon = true;
            if (runeIcon) runeIcon->SetIcon(rune->icon());
        } else {
            name = strings->GetStaticString(TextTable, NoRuneKey);
        }
    } else {
        name = strings->GetStaticString(TextTable, NotLearntKey);
    }
    if (runeNameLabel) runeNameLabel->set_text(std::move(name));
    // Set on every fill, so that the icon of an earlier rune does not stay beside one of the two
    // plain texts.
    SetShown(runeIcon, withIcon);
}

void UIRuneCaseView::Awake() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    renameButton = ObjectCommon::GetChildComponent<UIButton>(root, RenamePath);
    if (renameButton)
        renameButton->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UIRuneCaseView::OnBtnRuneChangeNameClick))};
    // The select button is on the view's root object, unlike the rename button, which is a child.
    selectButton = root->GetComponent<UIButton>();
    if (selectButton)
        selectButton->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UIRuneCaseView::OnBtnRuneCaseSelectClick))};
    selectedMark = ObjectCommon::GetChildComponent<UISprite>(root, SelectedPath);
    emptyHintLabelA = ObjectCommon::GetChildComponent<UILabel>(root, HintAPath);
    emptyHintLabelB = ObjectCommon::GetChildComponent<UILabel>(root, HintBPath);
    emptyHintObject = ObjectCommon::GetChild(root, EmptyPath);
    // Clearing first keeps the list at one entry for each row. The position in the list is also
    // the index of the entry the row shows.
    caseRows.clear();
    for (int i = 0; i < Rows; ++i)
        caseRows.emplace_back(ObjectCommon::AddChildComponent<UIRuneCaseViewItem>(root, runtime::Format(RowPattern, i)));
}

void UIRuneCaseView::Init(const pb::PBRuneCaseSingleView* view, std::int32_t index) {
    // The index is stored even for a null view, so a click on an empty case still reports which
    // one it was.
    caseIndex = index;
    if (!view) {
        caseView.reset();
        Hide();
        return;
    }
    // The copy has to be in place before Show, which reads the entries from caseView and not from
    // the argument.
    caseView = *view;
    if (nameLabel) nameLabel->set_text(view->runecasename());
    if (view->runecasesingleviewitemlist_size() > 0)
        Show();
    else
        Hide();
}

// Puts up the empty state rather than hiding the view: the hints appear, the rows go, and the root
// with its name and buttons stays as it is.
void UIRuneCaseView::Hide() {
    SetShown(emptyHintLabelA, true);
    SetShown(emptyHintLabelB, true);
    if (emptyHintObject) emptyHintObject->SetActive(true);
    for (const auto& row : caseRows)
        if (row) row->gameObject()->SetActive(false);
}

void UIRuneCaseView::Show() {
    SetShown(emptyHintLabelA, false);
    SetShown(emptyHintLabelB, false);
    if (emptyHintObject) emptyHintObject->SetActive(false);
    // The loop runs over the rows, so entries beyond the number of rows are not shown.
    const int entries = caseView ? caseView->runecasesingleviewitemlist_size() : 0;
    for (int i = 0; i < static_cast<int>(caseRows.size()); ++i) {
        if (!caseRows[i]) continue;
        // A row past the entries keeps what it showed before.
        if (i < entries) caseRows[i]->Init(&caseView->runecasesingleviewitemlist(i), i);
        caseRows[i]->gameObject()->SetActive(true);
    }
}

void UIRuneCaseView::SetSelect(bool on) { SetShown(selectedMark, on); }

void UIRuneCaseView::OnBtnRuneCaseSelectClick() {
    // Only the index is sent, so a listener has to find the case by its position.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CaseChosenEvent, true, 0.0f, caseIndex);
}

void UIRuneCaseView::OnBtnRuneChangeNameClick() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RenameAskedEvent, true, 0.0f, caseIndex);
}

}  // namespace zt
