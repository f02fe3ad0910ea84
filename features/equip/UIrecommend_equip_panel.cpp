/*
 * Fills a panel with gear recommendations for the slot held in the tips manager's EquipType, and a
 * side window with the ways to obtain one item. Showing the panel and both event handlers lead to
 * FreshRecommendList, which turns the pack manager's records into rows or closes the panel when
 * there are none. A package refresh also folds the side window away, while an obtain-paths event
 * opens it for the template id it carries. Each row copies type and target out of its record and
 * hands them back to the pack manager on a click.
 */
#include "features/equip/UIrecommend_equip_panel.h"

#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/RecommendEquipData.h"
#include "features/items/CItemTipsDropOutItem.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIrecommend_equip_panel, UIPanelBase) {}
ZT_SCRIPT(UIRecommendEquipItem, UIListItem) {}

namespace {
ItemTipsManager* Tips() { return Singleton<ItemTipsManager>::GetInstance(); }
}  // namespace

void UIrecommend_equip_panel::OnStart() {
    engine::GameObject* go = gameObject();
    container_ = ObjectCommon::GetChild(go, "Container");
    list_ = ObjectCommon::AddChildComponent<UIListView>(go, "Container/List");
    empty_ = ObjectCommon::GetChildComponent<UILabel>(go, "Container/Empty");
    dropOut_ = ObjectCommon::GetChild(go, "DropOut");
    dropOutList_ = ObjectCommon::GetChildComponent<UIListView>(go, "DropOut/List");
    description_ = ObjectCommon::GetChildComponent<UILabel>(go, "DropOut/Des");
    back_ = ObjectCommon::GetChildComponent<UIButton>(go, "Back");
    // Has to follow the lookups, because InitButton attaches its handler only if back_ is already
    // set.
    InitButton();
}

void UIrecommend_equip_panel::InitButton() {
    // The handler is appended, not assigned, so a second call would leave two of them on the
    // button.
    if (back_) back_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickBackBtn(); }));
}

void UIrecommend_equip_panel::OnRegisterEvent() {
    RegisterEvent(2, PackHandleManager::ObtainPathsEvent,
                  ZT_DELEGATE(this, &UIrecommend_equip_panel::OnHandleRecommendEquipEvent));
    RegisterEvent(2, PackMsgHandler::FreshPackageEvent, ZT_DELEGATE(this, &UIrecommend_equip_panel::OnFreshPanel));
}

void UIrecommend_equip_panel::OnShow() {
    // OnFreshPanel ignores its argument, so an empty event is enough for a direct call.
    OnFreshPanel(ClientEvent());
    // The scroll inside ShowDropOutWindow ran before the rows were rebuilt, so the list is sent to
    // its start again with the new rows in place.
    if (list_) list_->MoveToStart(true);
}

void UIrecommend_equip_panel::OnFreshPanel(const ClientEvent&) {
    ShowDropOutWindow(false);
    FreshRecommendList(Tips()->EquipType);
}

void UIrecommend_equip_panel::OnHandleRecommendEquipEvent(const ClientEvent& event) {
    // Parameter 0 is the template id whose obtain paths are wanted. The rebuild below does not go
    // through OnFreshPanel, since that would close the window just opened.
    ShowDropOut(event.GetParameter<std::int32_t>(0));
    FreshRecommendList(Tips()->EquipType);
}

// The position is set outright, not added to, so opening twice still leaves the container at x =
// -200 and closing puts it back at 0.
void UIrecommend_equip_panel::ShowDropOutWindow(bool show) {
    if (container_) {
        container_->transform()->SetLocalPosition(show ? engine::Vector3(SideWindowShift, 0, 0)
                                                       : engine::Vector3(0, 0, 0));
        if (list_) list_->MoveToStart(true);
    }
    if (dropOut_) dropOut_->SetActive(show);
}

// Uses one of two sources: a non-empty path list becomes rows and blanks the description,
// otherwise the rows stay cleared and the item's tips entry, if there is one, supplies the
// description.
void UIrecommend_equip_panel::ShowDropOut(std::int32_t templateId) {
    ShowDropOutWindow(true);
    if (!dropOutList_) return;
    dropOutList_->Clear();
    const std::vector<ConfDropOutTipsDetail>* paths = Tips()->GetDropOutList(templateId);
    if (paths && !paths->empty()) {
        if (description_) description_->set_text({});
        // The entry must be a reference, because the box takes its address; with a by-value loop
        // variable the rows would point at a dead local.
        for (const ConfDropOutTipsDetail& entry : *paths)
            dropOutList_->AddDataItem<CItemTipsDropOutItem>(runtime::Box(&entry));
        dropOutList_->ChangeAllItem();
        return;
    }
    if (const ConfDropOutTips* tips = Tips()->GetDropOutTips(templateId); tips && description_)
        description_->set_text(tips->dropoutdes());
}

void UIrecommend_equip_panel::FreshRecommendList(std::int32_t equipType) {
    const PackHandleManager::RecommendEquipList* records =
        Singleton<PackHandleManager>::GetInstance()->GetRecommendDataList(equipType);
    // With nothing to recommend the panel closes before the list is touched. OnShow comes through
    // here too, so opening the panel for a slot without records closes it at once.
    if (!records || records->empty()) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::RecommendEquipPanelName, false);
        return;
    }
    if (!list_) return;
    list_->Clear();
    // The rows keep copies: the pool takes the records back at the next list.
    for (const auto& record : *records) list_->AddDataItem<UIRecommendEquipItem>(runtime::Box(*record));
    list_->ChangeAllItem();
    if (empty_) empty_->set_text({});
}

void UIrecommend_equip_panel::OnClickBackBtn() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::RecommendEquipPanelName, false);
}

void UIRecommendEquipItem::Awake() {
    engine::GameObject* go = gameObject();
    item_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Item");
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    level_ = ObjectCommon::GetChildComponent<UILabel>(go, "Level");
    mark_ = ObjectCommon::GetChildComponent<UISprite>(go, "Mark");
    button_ = ObjectCommon::GetChildComponent<UIButton>(go, "Button");
    buttonLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Button/Label");
    if (button_) button_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnItemButtonClick(); }));
}

void UIRecommendEquipItem::OnInitItem() {
    const RecommendEquipData* record = get_data().Get<RecommendEquipData>();
    if (!record) return;
    // Kept in the row because OnItemButtonClick works from these two members, not from the record.
    type = record->type;
    target = record->target;
    if (item_) {
        PackItemHelpFunction::FreshCostItemIcon(item_.get(), record->templateId);
        const ConfItemClass* classes = PackPredefine::GetConfItemClass();
        // If the class table or its icon info is missing, the icon name is empty instead of being
        // read through a null pointer.
        const std::string unbound =
            classes && classes->item_icon_info() ? classes->item_icon_info()->un_bind_icon() : std::string();
        item_->SetScrMemberInfo(17, false, unbound, false);
    }
    const ConfItemBase* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(record->templateId, true);
    if (row && row->item_basiscs()) {
        if (name_ && row->item_client())
            name_->set_text(PackPredefine::GetClassColorCode(row->item_basiscs()->item_class()) +
                            row->item_client()->ui_name());
        if (level_)
            level_->set_text(runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(2, LevelFormatKey),
                                             row->item_basiscs()->use_min_level()));
    }
    // Set in both directions, so a row that is filled again does not keep an earlier mark.
    if (mark_) mark_->gameObject()->SetActive(record->mark);
    if (buttonLabel_)
        buttonLabel_->set_text(StaticStringMgr::GetInstance()->GetStaticString(2, ERecommendEquipTypeName(record->type)));
}

void UIRecommendEquipItem::OnItemButtonClick() {
    Singleton<PackHandleManager>::GetInstance()->OnEquipRecommendBtnClick(type, target);
}

}  // namespace zt
