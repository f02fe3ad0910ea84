/*
 * Fills a two-sided resonance panel for either soul stars or mount equipment. InitUI finds the
 * child objects once and hides both blocks; each opening then reads the type from the panel
 * arguments and takes level, progress and attribute lists from the matching manager. The level
 * decides which blocks are visible and where they stand, and ShowLeft and ShowRight write the
 * texts and hand the attributes to the lists as ResonanceProInfo rows. Nothing here follows later
 * changes in the managers; the values are those read at opening.
 */
#include "features/growth/soulstar/UICommonResonancePanel.h"

#include "config/ConfEquip.h"
#include "config/ConfExpAdd.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/items/PackPredefine.h"
#include "features/pets/MountManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UICommonResonancePanel, UIPanelBase) {}
ZT_SCRIPT(ResonanceProInfo, UIListItem) {}

namespace {

std::string Text(int group, std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(group, key); }

// Prepares a block's list for filling. The row object under the list serves as the template for
// new rows, so it is deactivated to keep it from showing as an entry of its own. A missing row or
// grid leaves that setting of the view untouched; a missing view gives null, which
// ShowPropertyList accepts.
UIListView* FindList(engine::GameObject* block) {
    auto* view = ObjectCommon::GetChildComponent<UIListView>(block, "List");
    if (!view) return nullptr;
    if (engine::GameObject* row = ObjectCommon::GetChild(block, "List/Row")) {
        row->SetActive(false);
        view->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(block, "List/Grid")) view->itemParent = grid->transform();
    return view;
}

// Replaces the whole local position, so any y or z offset set on the block is reset to 0.
void MoveTo(engine::GameObject* block, float x) { block->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f)); }

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// The text group and condition key of a type; false for no known type.
bool TextsOf(std::int32_t type, int& group, const char*& conditionKey) {
    if (type == static_cast<std::int32_t>(EResonanceType::SoulStar)) {
        group = UICommonResonancePanel::SoulStarTexts;
        conditionKey = UICommonResonancePanel::SoulStarConditionKey;
        return true;
    }
    if (type == static_cast<std::int32_t>(EResonanceType::MountEquip)) {
        group = UICommonResonancePanel::MountTexts;
        conditionKey = UICommonResonancePanel::MountConditionKey;
        return true;
    }
    // The outputs are left unwritten here. Callers must branch on the result, since a null
    // condition key cannot be turned into the string_view that Text takes.
    return false;
}

}  // namespace

// Has to run before OnShow can draw, because both Show...Info methods return while left or right
// is null. Labels and lists may be missing one by one; the helpers that write to them skip null.
void UICommonResonancePanel::InitUI() {
    engine::GameObject* go = gameObject();
    // The click handler captures this, so the panel must outlive the listener that holds it.
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
    left = ObjectCommon::GetChild(go, "Left");
    right = ObjectCommon::GetChild(go, "Right");
    if (left) {
        // Both blocks start hidden, so nothing unfilled is visible until an opening chooses which
        // to show.
        left->SetActive(false);
        leftExtra = ObjectCommon::GetChild(left, "Extra");
        leftTitle = ObjectCommon::GetChildComponent<UILabel>(left, "Title");
        leftCondition = ObjectCommon::GetChildComponent<UILabel>(left, "Cond");
        leftList = FindList(left);
    }
    if (right) {
        right->SetActive(false);
        rightTitle = ObjectCommon::GetChildComponent<UILabel>(right, "Title");
        rightCondition = ObjectCommon::GetChildComponent<UILabel>(right, "Cond");
        rightProgress = ObjectCommon::GetChildComponent<UILabel>(right, "Progress");
        rightList = FindList(right);
    }
}

void UICommonResonancePanel::OnShow() {
    if (args.empty()) return;
    // The argument is read as an int, not as EResonanceType. With no argument, another type of
    // value or an unknown number, the blocks stay as they were.
    const int* type = args[0].Get<int>();
    if (!type) return;
    if (*type == static_cast<int>(EResonanceType::SoulStar))
        ShowSoulStarInfo();
    else if (*type == static_cast<int>(EResonanceType::MountEquip))
        ShowMountEquipInfo();
}

// Chooses between three layouts: next level alone, reached level alone, or both. Without the
// resonance list or either block it returns before changing anything.
void UICommonResonancePanel::ShowSoulStarInfo() {
    SoulStarManager* stars = Singleton<SoulStarManager>::GetInstance();
    const std::vector<ConfEquipBaseProperty>* current = stars->resonancePropertyList();
    if (!left || !right || !current) return;
    const std::int32_t level = stars->resonanceLevel;
    const std::int32_t progress = stars->nextResonanceProgress;
    const std::int32_t type = static_cast<std::int32_t>(EResonanceType::SoulStar);
    // Tested before the maximum, because isMaxResonanceLevel only checks for a missing next
    // configuration, which can also be the case at level 0. At level 0 the right block stands
    // alone in the centre and announces level 1.
    if (level <= 0) {
        left->SetActive(false);
        right->SetActive(true);
        MoveTo(right, 0.0f);
        // The optional owns the list that ShowRight gets by pointer, so it is kept in a local
        // until that call returns. An empty optional becomes a null list, which shows no rows.
        const auto next = stars->GetNextResonanceProperty();
        ShowRight(type, progress, SoulStarCount, level + 1, next ? &*next : nullptr);
    } else if (stars->isMaxResonanceLevel()) {
        left->SetActive(true);
        // For soul stars, the extra object appears only when the left block has the right one
        // beside it.
        if (leftExtra) leftExtra->SetActive(false);
        right->SetActive(false);
        MoveTo(left, 0.0f);
        ShowLeft(type, SoulStarCount, level, current);
    } else {
        left->SetActive(true);
        if (leftExtra) leftExtra->SetActive(true);
        right->SetActive(true);
        ShowLeft(type, SoulStarCount, level, current);
        // With both blocks visible they stand symmetrically at x = -210 and x = 210. The
        // single-block branches move their block back to 0, since the position from an earlier
        // opening would otherwise remain.
        MoveTo(left, -SideX);
        MoveTo(right, SideX);
        const auto next = stars->GetNextResonanceProperty();
        ShowRight(type, progress, SoulStarCount, level + 1, next ? &*next : nullptr);
    }
}

// Same three layouts as for soul stars, but the next level number comes from MountManager instead
// of being counted as level + 1.
void UICommonResonancePanel::ShowMountEquipInfo() {
    if (!left || !right) return;
    MountManager* mounts = Singleton<MountManager>::GetInstance();
    int level = 0;
    // This call supplies the level that GetNextResonanceProperty takes as input, so the two must
    // stay in this order.
    const std::vector<ConfEquipBaseProperty>* current = mounts->GetCurResonanceProperty(level);
    bool isMax = false;
    int nextLevel = 0, progress = 0;
    const std::vector<ConfEquipBaseProperty>* next = mounts->GetNextResonanceProperty(level, isMax, nextLevel, progress);
    const std::int32_t type = static_cast<std::int32_t>(EResonanceType::MountEquip);
    if (level <= 0) {
        left->SetActive(false);
        right->SetActive(true);
        MoveTo(right, 0.0f);
        ShowRight(type, progress, MountEquipCount, nextLevel, next);
    } else if (isMax) {
        left->SetActive(true);
        right->SetActive(false);
        MoveTo(left, 0.0f);
        ShowLeft(type, MountEquipCount, level, current);
    } else {
        left->SetActive(true);
        right->SetActive(true);
        ShowLeft(type, MountEquipCount, level, current);
        MoveTo(left, -SideX);
        MoveTo(right, SideX);
        ShowRight(type, progress, MountEquipCount, nextLevel, next);
    }
}

// Level and piece count go into the texts as format arguments, so their order must match the
// placeholders of the configured strings. Soul stars at level 3 give the title 3 and the condition
// 12, 3. An unknown type blanks the texts, yet the list is still filled.
void UICommonResonancePanel::ShowLeft(std::int32_t type, std::int32_t pieceCount, std::int32_t level,
                                      const std::vector<ConfEquipBaseProperty>* list) {
    int group = 0;
    const char* conditionKey = nullptr;
    if (TextsOf(type, group, conditionKey)) {
        SetText(leftTitle, runtime::Format(Text(group, LeftTitleKey), level));
        SetText(leftCondition, runtime::Format(Text(group, conditionKey), pieceCount, level));
    } else {
        SetText(leftTitle, {});
        SetText(leftCondition, {});
    }
    ShowPropertyList(leftList, list);
}

void UICommonResonancePanel::ShowRight(std::int32_t type, std::int32_t progress, std::int32_t pieceCount,
                                       std::int32_t nextLevel, const std::vector<ConfEquipBaseProperty>* list) {
    int group = 0;
    const char* conditionKey = nullptr;
    if (TextsOf(type, group, conditionKey)) {
        SetText(rightTitle, runtime::Format(Text(group, RightTitleKey), nextLevel));
        SetText(rightCondition, runtime::Format(Text(group, conditionKey), pieceCount, nextLevel));
        // The label is written in either case, so a progress option other than 0 clears it instead
        // of leaving old text. With 7 of 12 soul stars counted, the format receives 7 and then 12.
        SetText(rightProgress,
                progressOption == 0 ? runtime::Format(Text(group, ProgressKey), progress, pieceCount) : std::string());
    } else {
        SetText(rightTitle, {});
        SetText(rightCondition, {});
        SetText(rightProgress, {});
    }
    ShowPropertyList(rightList, list);
}

void UICommonResonancePanel::ShowPropertyList(UIListView* view, const std::vector<ConfEquipBaseProperty>* list) {
    if (!view) return;
    // Clearing comes before the null check so that a missing list empties the view; otherwise rows
    // from the previous opening would remain.
    view->Clear();
    if (!list) return;
    for (const ConfEquipBaseProperty& entry : *list) view->AddDataItem<ResonanceProInfo>(runtime::Box(entry));
}

void UICommonResonancePanel::OnClickCloseBtn() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void ResonanceProInfo::Initialization() { label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label"); }

// Accepts either of two attribute types and reduces them to the same type and value pair. Data
// that is neither still writes the row, with 0 for both.
void ResonanceProInfo::OnInitItem() {
    if (!label) return;
    std::int32_t type = 0, value = 0;
    if (const auto* equip = get_data().Get<ConfEquipBaseProperty>()) {
        type = equip->property_type();
        value = equip->property_value();
    } else if (const auto* basic = get_data().Get<ConfBasicProperty>()) {
        type = basic->property_type();
        value = basic->property_value();
    }
    // The value is turned into text first, so the row string receives two strings: the attribute's
    // name, then its value.
    label->set_text(runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(TextType, RowKey),
                                    PackPredefine::GetEquipPropStrByType(type), std::to_string(value)));
}

}  // namespace zt
