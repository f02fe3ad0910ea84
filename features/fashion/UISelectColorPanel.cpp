/*
 * Lets the player pick a special colour for the chosen fashion block and pay to apply it. A
 * clicked row passes its colour to FashionManager and then calls a callback shared by the rows,
 * which the panel sets to its own text refresh. The panel keeps no picked colour itself: rows,
 * texts, cost and the apply click all read ColorId from the manager. Fresh must settle the cost
 * slot before the texts are right, because the texts depend on whether that slot is active.
 */
#include "features/fashion/UISelectColorPanel.h"

#include <string>

#include "config/ConfEquipGem.h"
#include "config/ConfFashion.h"
#include "core/ConfigTextFormat.h"
#include "core/MemberCallback.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UISelectColorPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UISelectColorItem, UIListItem) {}

namespace {

FashionManager* Fashions() { return Singleton<FashionManager>::GetInstance(); }

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

// Assigns the click handler instead of adding one, so a later Bind on the same object replaces the
// earlier action. A null button is skipped, which lets callers pass the result of a child lookup
// unchecked.
void Bind(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    UIEventListener::Get(button)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UISelectColorItem::Awake() {
    icon = ObjectCommon::GetChildComponent<UISprite>(gameObject(), "Icon");
    selected = ObjectCommon::GetChild(gameObject(), "Selected");
    Bind(gameObject(), [this] { OnSelectColor(); });
}

// The row finds its colour through its list index, not through the boxed number it was added with.
// With 3 special colours, index 2 is the last that works; index 3, a missing list or an unknown id
// leaves the row as it was.
void UISelectColorItem::OnInitItem() {
    const auto* colours = FashionConfigExtend::GetSpecialColorList();
    if (!colours || index < 0 || index >= static_cast<int>(colours->size())) return;
    const ConfFashionColorInfo* info = FashionConfigExtend::GetColorInfo((*colours)[static_cast<std::size_t>(index)].id());
    if (!info) return;
    colourId = info->id();
    if (icon) icon->set_spriteName(info->icon());
    // Compares with the manager's current pick, so the highlight follows ColorId whenever the row
    // is initialised again.
    if (selected) selected->SetActive(colourId == Fashions()->ColorId);
}

void UISelectColorItem::OnSelectColor() {
    // The manager has to hear of the pick before the callback runs: the panel's handler ignores
    // the id it is given and reads the manager's ColorId.
    Fashions()->OnSelectColorID(colourId, true);
    if (callBack) callBack(colourId);
}

void UISelectColorPanel::Awake() {
    Find();
    // The callback is static, so one panel at a time receives the picks of the rows; OnDestroy
    // releases it so that no row calls into a destroyed panel.
    UISelectColorItem::callBack = BindMember(this, &UISelectColorPanel::OnSelectColorId);
}

void UISelectColorPanel::OnDestroy() { ReleaseMemberCallback(UISelectColorItem::callBack, this); }

void UISelectColorPanel::Find() {
    if (found_) return;
    // Set before the lookups, so they run once even if a child is missing. A missing child leaves
    // its field null, and the users of these fields check for that.
    found_ = true;
    engine::GameObject* go = gameObject();
    costSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, CostPath);
    applyBtn = ObjectCommon::GetChild(go, ApplyBtnPath);
    list = ObjectCommon::GetChildComponent<UIListView>(go, ListPath);
    pickedLabel = ObjectCommon::GetChildComponent<UILabel>(go, PickedPath);
    noColourLabel = ObjectCommon::GetChildComponent<UILabel>(go, NoColourPath);
    Bind(applyBtn, [this] { OnClickColorBtn(); });
}

void UISelectColorPanel::OnEnable() { Fresh(false); }

// With keepList the existing rows are only redrawn, which suits a change of pick; without it the
// list is emptied and refilled with one row per special colour. Find is called here too, so the
// method doesn't depend on Awake having run.
void UISelectColorPanel::Fresh(bool keepList) {
    Find();
    OnSelectColorId();
    if (list) {
        if (keepList) {
            list->ChangeAllItem();
        } else {
            list->Clear();
            if (const auto* colours = FashionConfigExtend::GetSpecialColorList())
                for (std::size_t i = 0; i < colours->size(); ++i)
                    list->AddDataItem<UISelectColorItem>(runtime::Box(static_cast<int>(i)));
        }
    }
    // Stays false without a cost slot or without a cost for the picked colour, and the apply
    // button is then hidden below.
    bool withCost = false;
    if (costSlot) {
        const auto cost = FashionConfigExtend::GetSpecialColorConsumeListByColorId(Fashions()->ColorId);
        withCost = cost && !cost->empty();
        costSlot->gameObject()->SetActive(withCost);
        // Only the first entry of the cost list is displayed; the non-empty check above is what
        // makes front() valid.
        if (withCost) PackItemHelpFunction::FreshUICostItem(costSlot, &cost->front(), cost->front().itemId, false);
    }
    // The texts test whether the cost slot is active, so they must be worked out again now that
    // the slot has been switched for the current colour.
    OnSelectColorId();
    if (applyBtn) applyBtn->SetActive(withCost);
    OnSelectColorId();
}

// Shows one of two labels: the picked colour's name, or the text for no colour. The name needs
// both a config row for ColorId and an active cost slot, so a known colour without a cost still
// gets the no-colour text.
void UISelectColorPanel::OnSelectColorId(std::int32_t) {
    if (!pickedLabel || !noColourLabel || !costSlot) return;
    const ConfFashionColorInfo* info = FashionConfigExtend::GetColorInfo(Fashions()->ColorId);
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    if (info && costSlot->gameObject()->activeSelf()) {
        pickedLabel->gameObject()->SetActive(true);
        pickedLabel->set_text(FormatConfigText(texts->GetStaticString(13, PickedKey), info->color_name()));
        noColourLabel->gameObject()->SetActive(false);
        return;
    }
    pickedLabel->gameObject()->SetActive(false);
    noColourLabel->gameObject()->SetActive(true);
    noColourLabel->set_text(texts->GetStaticString(13, FashionManager::NoColorPickedKey));
}

// The checks run from the piece to the price: the piece must exist and be unlocked, the block must
// have a saved colour, the pick must differ from it, and the cost must be covered. Only the locked
// and same-colour cases show a message code here.
void UISelectColorPanel::OnClickColorBtn() {
    FashionManager* fashions = Fashions();
    const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashions->ColourPanelFashionId);
    if (!piece) return;
    if (!piece->IsUnlock()) {
        ShowCode(LockedCode);
        return;
    }
    const auto& solution = fashions->SelectColorSln;
    // SelectBlockIndex indexes the saved colours just below, so it is bounded first: with 3 saved
    // colours, 0 to 2 pass, while -1 and 3 end the click.
    if (!solution || !solution->has_saved_color() || fashions->SelectBlockIndex < 0 ||
        fashions->SelectBlockIndex >= solution->saved_color().colour_id_size())
        return;
    if (fashions->ColorId == solution->saved_color().colour_id(fashions->SelectBlockIndex)) {
        ShowCode(SameColourCode);
        return;
    }
    // The request goes out only when the cost of the picked colour is covered, so this check must
    // stay in front of it.
    if (ItemUtils::IsConsumeEnough(FashionConfigExtend::GetSpecialColorConsumeListByColorIdStr(fashions->ColorId), false,
                                   true, false))
        fashions->OnSpecialColorFashion();
}

}  // namespace zt
