/*
 * Shows the full item tips for the template id that ItemTipsManager holds. OnStart finds the
 * widgets; each OnShow then resets the window, fills it, rebuilds or removes the function buttons
 * and, if asked, opens the obtain-path list. The manager's fields have to be set before the show:
 * TplId picks the item, while NeedFuncBtn, ShowBind, Bind and ShowDropPanel steer the optional
 * parts. Buttons are copies of one hidden template, and list rows hold pointers into the manager's
 * data.
 */
#include "features/items/CItemTipsPanel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/CItemTipsDropOutItem.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackPredefine.h"
#include "login/platform/BIManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CItemTipsPanel, UIPanelBase) {}
ZT_SCRIPT(CItemGetMoreTipsPanel, engine::MonoBehaviour) {}

namespace {
ItemTipsManager* Tips() { return Singleton<ItemTipsManager>::GetInstance(); }
const ConfItemBase* Row(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}
void PlayIfHas(engine::Animation* animation, const char* clip) {
    // Clips are optional: if the animation lacks this one, nothing is played.
    if (animation && animation->GetClip(clip)) animation->Play(clip);
}
}  // namespace

void CItemTipsPanel::OnStart() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* window = ObjectCommon::GetChild(go, "Window")) window_ = window->transform();
    info_ = ObjectCommon::GetChildComponent<CItemTipsInfoPanel>(go, "Window/Info");
    price_ = ObjectCommon::GetChildUILabel(go, "Window/Price");
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "Window/Buttons");
    normalBlock_ = ObjectCommon::GetChild(go, "Window/Normal");
    equipBlock_ = ObjectCommon::GetChild(go, "Window/Equip");
    bind_ = ObjectCommon::GetChildUILabel(go, "Window/Bind");
    dropOut_ = ObjectCommon::GetChild(go, "DropOut");
    dropOutList_ = ObjectCommon::GetChildUIListView(go, "DropOut/List");
    dropOutCaption_ = ObjectCommon::GetChildUILabel(go, "DropOut/Caption");
    dropOutQuality_ = ObjectCommon::GetChildComponent<UIWidget>(go, "DropOut/Quality");
    firstAnimation_ = ObjectCommon::AddChildComponent<engine::Animation>(go, "Window");
    secondAnimation_ = ObjectCommon::AddChildComponent<engine::Animation>(go, "DropOut");
    if (equipBlock_) attributePanel_ = ObjectCommon::GetComponentAddIfNotExist<CEquipAttributePanel>(equipBlock_.get());
}

void CItemTipsPanel::OnShow() {
    PlayIfHas(firstAnimation_.get(), OpenClip);
    PlayIfHas(secondAnimation_.get(), OpenClip);
    ItemTipsManager* tips = Tips();
    const ConfItemBase* row = Row(tips->TplId);
    if (!row || !row->item_client() || !row->item_basiscs()) return;
    const bool equipment = row->item_basiscs()->family() == 1;
    if (normalBlock_) normalBlock_->SetActive(!equipment);
    if (equipBlock_) equipBlock_->SetActive(equipment);
    if (equipment && attributePanel_) attributePanel_->SetData(row, nullptr);
    if (info_) info_->FreshData(tips->TplId);
    if (price_) price_->set_text(std::to_string(row->item_basiscs()->selling_price()));
    if (window_) window_->SetLocalPosition(engine::Vector3::zero());
    // Hidden on each show, ahead of the ShowDropPanel test at the end, so that
    // OnClickShowDropOutWindow finds the window closed and plays the opening clips.
    if (dropOut_) dropOut_->SetActive(false);
    // Attached on the first show and reused afterwards. ShowButton returns at once without it, so
    // this has to come before the NeedFuncBtn branch. The template itself stays hidden; only its
    // copies are seen.
    if (!buttonTemplate_) buttonTemplate_ = ObjectCommon::AddChildComponent<CItemTipsBtn>(gameObject(), "Window/ButtonTemplate");
    if (buttonTemplate_) buttonTemplate_->gameObject()->SetActive(false);
    if (grid_) grid_->transform()->SetLocalPosition(ButtonGridPosition);
    if (tips->NeedFuncBtn)
        ShowButton(row);
    else
        DestroyButtons();
    if (bind_) {
        bind_->gameObject()->SetActive(tips->ShowBind);
        if (tips->ShowBind)
            bind_->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
                PackPredefine::BagTexts, tips->Bind ? BoundKey : UnboundKey));
    }
    if (tips->ShowDropPanel) OnClickShowDropOutWindow();
}

void CItemTipsPanel::DestroyButtons() {
    if (!grid_) return;
    engine::Transform* parent = grid_->transform();
    // Walks from the last child to the first, so the remaining indexes hold even if a child leaves
    // the parent on the way.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Destruction waits for the frame's end; hidden now, so a rebuild in
        // the same frame never counts the old buttons.
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

void CItemTipsPanel::ShowButton(const ConfItemBase* item) {
    if (!buttonTemplate_ || !item || !item->item_client()) return;
    const auto* list = Tips()->GetButtonList(item->item_client()->tips_button());
    // The old buttons go before the list is checked, so an item whose key has no button list ends
    // up with an empty grid and not with the buttons of the item shown before.
    DestroyButtons();
    if (!list || !grid_) return;
    for (const ConfButtonDetail* detail : *list) {
        if (!detail) continue;
        engine::GameObject* copy = ObjectCommon::Instantiate(buttonTemplate_->gameObject(), grid_->gameObject());
        if (!copy) continue;
        // A copy of the hidden template starts hidden too. It is activated before Init because
        // activation runs the button's Awake, which finds the label and sprite that Init fills.
        copy->SetActive(true);
        if (auto* button = copy->GetComponent<CItemTipsBtn>()) button->Init(detail);
    }
    // Laid out once, after the last copy is in place.
    grid_->Reposition();
}

std::vector<CItemTipsBtn*> CItemTipsPanel::Buttons() const {
    std::vector<CItemTipsBtn*> buttons;
    if (!grid_) return buttons;
    engine::Transform* parent = grid_->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Leaves out buttons that DestroyButtons has hidden but that are still children until the
        // frame ends.
        if (child->activeSelf())
            if (auto* button = child->GetComponent<CItemTipsBtn>()) buttons.push_back(button);
    }
    return buttons;
}

void CItemTipsPanel::OnClickShowDropOutWindow() {
    // The clips play only on the change from hidden to shown; a further call while the window is
    // open just refills the list through ShowDropOut.
    if (dropOut_ && !dropOut_->activeSelf()) {
        PlayIfHas(firstAnimation_.get(), ItemTipsManager::EquipMessagePanelName);
        PlayIfHas(secondAnimation_.get(), DropOutOpenClip);
    }
    if (window_ && dropOut_) dropOut_->SetActive(true);
    ShowDropOut(Tips()->TplId);
}

void CItemTipsPanel::ShowDropOut(std::int32_t tplId) {
    const ConfItemBase* row = Row(tplId);
    if (dropOutQuality_ && row && row->item_basiscs()) {
        float r = 0, g = 0, b = 0;
        ItemTipsManager::GetRGB(r, g, b, row->item_basiscs()->item_class());
        dropOutQuality_->set_color(engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f));
        const std::int32_t type = row->item_basiscs()->item_type();
        // Both tracked types send the same event number and differ only in the name: type 207
        // reports the diamond name, type 203 the gold one.
        if (type == DiamondType) BIManager::GetInstance()->EventTrack(40003, 40003, "item_tips_diamond");
        if (type == GoldType) BIManager::GetInstance()->EventTrack(40003, 40003, "item_tips_gold");
    }
    if (!dropOutList_) return;
    // Cleared before the entries are examined, so an item without entries shows no rows of the
    // previous one.
    dropOutList_->Clear();
    const auto* entries = Tips()->GetDropOutList(tplId);
    if (entries && !entries->empty()) {
        // Rows and caption text exclude each other: with entries the caption is blanked, without
        // them it carries the item's dropoutdes text.
        if (dropOutCaption_) dropOutCaption_->set_text(std::string());
        // Taken by reference on purpose: each row is given the address of the entry itself, so the
        // manager's list has to stay in place while the rows exist. A copy in the loop would leave
        // the rows with dangling pointers.
        for (const ConfDropOutTipsDetail& entry : *entries)
            dropOutList_->AddDataItem<CItemTipsDropOutItem>(runtime::Box(&entry));
        dropOutList_->ChangeAllItem();
    } else if (dropOutCaption_) {
        if (const ConfDropOutTips* tips = Tips()->GetDropOutTips(tplId)) dropOutCaption_->set_text(tips->dropoutdes());
    }
}

void CItemTipsPanel::OnCloseTipsPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::ItemTipsPanelName, false);
}

}  // namespace zt
