/*
 * Drives the mount window and its list rows on top of MountManager, which supplies the mounts, the
 * selection and the indicators; the panel keeps widget pointers, the sub-tab index and the item id
 * it was opened with. InitUI has to come first, because it finds the widgets and hooks up the tab
 * callbacks. OnShow then picks a function tab, whose callback shows either the mount page or the
 * equipment window, and a sub-tab choice rebuilds the list and redraws the details. Row clicks go
 * to the manager, while client events bring changes back into the view.
 */
#include "features/pets/UIMountPanel.h"

#include <string>

#include "config/ConfCommonTips.h"
#include "config/ConfMountSheet.h"
#include "core/ConfigTextFormat.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/MountManager.h"
#include "features/pets/UIMountEquipPanel.h"
#include "features/pets/UIMountTotalPropertyPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIMountPanel, UIPanelBase) {}
ZT_SCRIPT(UIMountItem, UIListItem) {}

namespace {

MountManager* Mounts() { return Singleton<MountManager>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

std::string MountText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MountManager::MountTextGroup, key);
}

// A widget that was not found in the layout is a null pointer here, so its text is dropped and the
// rest of the refresh goes on. SetActive follows the same rule.
void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

template <class W>
void SetActive(W* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// The handler is assigned, not added, so binding the same object again replaces its earlier
// action.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    UIEventListener::Get(go)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// The group's tabs in child order, known before any tab has started.
void CollectTabs(UITabGroup* group) {
    if (!group) return;
    // Emptying the group first keeps a repeated call from registering the same tabs twice.
    group->ClearTabs();
    engine::Transform* parent = group->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (UITab* tab = parent->GetChild(i)->gameObject()->GetComponent<UITab>()) group->AddTab(tab);
}

MountInfo* RowMount(const runtime::Box& data) {
    MountInfo* info = nullptr;
    data.TryGet(info);
    return info;
}

}  // namespace

// Row ----------------------------------------------------------------------------

void UIMountItem::Awake() { slot = gameObject()->GetComponent<UIItemNormalScr>(); }

// Runs again whenever the row is given data, so each state mark is set to true or false explicitly
// and nothing lingers from an earlier mount.
void UIMountItem::OnInitItem() {
    MountInfo* info = RowMount(get_data());
    if (!info) return;
    // The slot is looked up here as well, in case data arrives before Awake has run.
    if (!slot) Awake();
    if (!slot) return;
    MountManager* mounts = Mounts();
    // Without a sheet or client info the icon and name are left alone, but the state marks below
    // are still set.
    if (const ConfMountClientInfo* client = info->mountSheet ? info->mountSheet->clientinfo() : nullptr) {
        slot->SetScrMemberInfo(1, true, client->headicon(), false);
        slot->SetScrMemberInfo(13, true, client->showname(), false);
    }
    const bool activated = mounts->IsActivateMount(info->mountId);
    // Member 10 marks a mount that is unlocked but not yet activated: unlocked and inactive gives
    // true, while a locked or an activated mount gives false. Member 14 takes over once it is
    // activated.
    slot->SetScrMemberInfo(10, !info->isLock && !activated, {}, false);
    slot->SetScrMemberInfo(8, mounts->IsSeletMount(info->mountId), {}, false);
    slot->SetScrMemberInfo(14, activated, {}, false);
    slot->SetScrMemberInfo(15, info->showIndicator, {}, false);
    // The old callback is removed before the new one is set, so that initialising a row twice does
    // not leave two of them.
    slot->DelScrButtonCallBack();
    slot->SetScrButtonCallBack([this](std::int32_t) { OnSelectMount(); });
}

// Reads the row's data at click time, so a row that has been given another mount selects the
// current one. Neither the selection mark nor the detail view is touched here.
void UIMountItem::OnSelectMount() {
    if (MountInfo* info = RowMount(get_data())) Mounts()->OnSelectMount(info);
}

// Window -------------------------------------------------------------------------

void UIMountPanel::InitUI() {
    // Child paths are resolved once and kept. A path that is not found leaves its pointer null,
    // which the later methods check before use.
    engine::GameObject* go = gameObject();
    funcTabGroup = ObjectCommon::GetChildComponent<UITabGroup>(go, "FuncTabs");
    CollectTabs(funcTabGroup);
    if (funcTabGroup)
        funcTabGroup->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnClickMountFuncTab(index); });
    // The order must match the function tab indices, since OnShow and OnClickMountFuncTab index
    // this array with them: 0 is Mount, 1 is Equip.
    funcTabIndicators = {ObjectCommon::GetChild(go, "FuncTabs/Mount/RedPoint"),
                         ObjectCommon::GetChild(go, "FuncTabs/Equip/RedPoint")};
    for (engine::GameObject* indicator : funcTabIndicators)
        if (indicator) indicator->SetActive(false);
    // The page stays hidden until OnClickMountFuncTab shows it for the chosen tab.
    mountPage = ObjectCommon::GetChild(go, "MountPage");
    if (mountPage) mountPage->SetActive(false);
    mountTabGroup = ObjectCommon::GetChildComponent<UITabGroup>(go, "MountPage/Tabs");
    CollectTabs(mountTabGroup);
    if (mountTabGroup)
        mountTabGroup->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnClickMountTab(index); });
    mountList = ObjectCommon::GetChildComponent<UIListView>(go, "MountPage/List");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "MountPage/List/Row")) {
        // The template needs its UIMountItem before the list uses it, because RefreshMountList
        // adds its data as UIMountItem rows. It is switched off so that it does not appear as a
        // row itself.
        ObjectCommon::GetComponentAddIfNotExist<UIMountItem>(row);
        row->SetActive(false);
        if (mountList) mountList->itemTemplate = row;
    }
    avatar = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, "MountPage/Avatar");
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Name");
    speedLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Speed");
    conditionLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Condition");
    propertyLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Property");
    layerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Layer");
    dropOutLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/DropOut");
    activatedLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Activated");
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/Power");
    unlockCountLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/UnlockCount");
    gotoBtn = ObjectCommon::GetChildComponent<UIButton>(go, "MountPage/GotoBtn");
    gotoLabel = ObjectCommon::GetChildComponent<UILabel>(go, "MountPage/GotoBtn/Label");
    costSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "MountPage/CostSlot");
    if (engine::GameObject* currency = ObjectCommon::GetChild(go, "Currency"))
        ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(currency);
    OnClick(ObjectCommon::GetChild(go, "CloseBtn"), [this] { OnClickCloseBtn(); });
    OnClick(ObjectCommon::GetChild(go, "MountPage/ResonanceBtn"), [this] { OnClickResonanceBtn(); });
    OnClick(ObjectCommon::GetChild(go, "MountPage/GotoBtn"), [this] { OnClickGotoBtn(); });
    OnClick(ObjectCommon::GetChild(go, "MountPage/ContextBtn"), [this] { OnClickContextBtn(); });
}

void UIMountPanel::OnRegisterEvent() {
    // A true first parameter means the list itself must be rebuilt. Otherwise the existing rows
    // are refreshed in place, without clearing the list or running the selection step again.
    RegisterEvent(2, MountManager::EventMountListChanged, EventDelegate([this](const ClientEvent& e) {
                      if (e.GetParameter<bool>(0)) {
                          RefreshMountList();
                          return;
                      }
                      if (mountList) mountList->ChangeAllItem();
                      ShowSelMountInfo();
                  }));
    RegisterEvent(2, 41, EventDelegate([this](const ClientEvent&) { ShowSelMountInfo(); }));
}

void UIMountPanel::OnShow() {
    // The marks are read before a tab is selected, because selecting a tab clears that tab's mark.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* indicator = funcTabIndicators[static_cast<std::size_t>(i)])
            indicator->SetActive(Mounts()->GetMountFuncIndicator(i));
    // Both values are reset first, so an opening without arguments does not inherit the last item
    // id. With arguments {34, 1001} the equipment tab (1) is chosen and openItemId becomes 1001;
    // with none, function stays 33 and tab 0 is chosen.
    openItemId = 0;
    int function = FunctionBtnMount;
    if (!args.empty()) args[0].TryGet(function);
    if (args.size() > 1) args[1].TryGet(openItemId);
    const int tab = function == FunctionBtnMountEquip ? 1 : 0;
    // The tab must exist: with a single tab registered, a request for tab 1 stops here because 1
    // <= 1.
    if (!funcTabGroup || funcTabGroup->Count() <= tab) return;
    // A tab still selected from the last opening would not report itself
    // again, and the equipment window closed with this one must reopen.
    if (funcTabGroup->selectIndex() == tab)
        OnClickMountFuncTab(tab);
    else
        funcTabGroup->SetActiveTab(tab);
}

// The equipment window is a separate panel, so it has to be closed explicitly. Mount indicators
// are cleared on closing, which leaves them visible while the window is open.
void UIMountPanel::OnClose() {
    if (Panels()->IsPanelVisible(UIMountEquipPanel::PanelName)) Panels()->ShowPanel(UIMountEquipPanel::PanelName, false);
    Mounts()->ClearMountIndicator();
}

void UIMountPanel::OnClickMountFuncTab(int index) {
    // The mark is cleared in the manager as well as on screen; otherwise OnShow would bring it
    // back at the next opening.
    Mounts()->SetMountFuncIndicator(index, false);
    if (index == 0 || index == 1)
        if (engine::GameObject* indicator = funcTabIndicators[static_cast<std::size_t>(index)]) indicator->SetActive(false);
    if (index != 1 && mountTabGroup) mountTabGroup->SetActiveTab(0);
    // Every index except 1 belongs to the mount page. The comparison with the current state avoids
    // switching the page when nothing changes, and the equipment window below is handled the same
    // way.
    if (mountPage && mountPage->activeSelf() != (index != 1)) mountPage->SetActive(index != 1);
    const bool equipVisible = Panels()->IsPanelVisible(UIMountEquipPanel::PanelName);
    if (index == 1 && !equipVisible)
        Panels()->ShowPanel(UIMountEquipPanel::PanelName, true, {}, {});
    else if (index != 1 && equipVisible)
        Panels()->ShowPanel(UIMountEquipPanel::PanelName, false, {}, {});
}

void UIMountPanel::OnClickMountTab(int index) {
    // Stored rather than passed on, so that a rebuild triggered by an event uses the same filter.
    mountTabIndex = index;
    RefreshMountList();
}

void UIMountPanel::RefreshMountList() {
    MountManager* mounts = Mounts();
    if (mountList) mountList->Clear();
    // Declared outside the branch because source may point at it and is read until the rows have
    // been added.
    std::vector<MountInfo*> filtered;
    const std::vector<MountInfo*>* source = nullptr;
    // Index 0 uses the manager's full list directly, and 1 or 2 ask for a filtered one. For
    // another index source stays null, so the list ends up empty.
    if (mountTabIndex == 0) {
        source = &mounts->GetAllMountInfo();
    } else if (mountTabIndex == 1 || mountTabIndex == 2) {
        filtered = mounts->GetMountInfoList(mountTabIndex);
        source = &filtered;
    }
    // The selection must be settled before rows are added, since a row asks the manager whether it
    // is selected, and before ShowSelMountInfo reads the current mount. The rows carry MountInfo
    // pointers, so those entries must outlive them.
    mounts->RefreshSelMountInfo(source, openItemId);
    if (source && mountList)
        for (MountInfo* info : *source) mountList->AddDataItem<UIMountItem>(runtime::Box(info));
    // Power and unlock count cover all mounts, whatever the sub-tab filters.
    SetText(powerLabel, FormatConfigText(MountText(UIMountEquipPanel::PowerKey), mounts->get_mountTotalPower()));
    SetText(unlockCountLabel,
            FormatConfigText(MountText(UnlockCountKey), mounts->get_curMountUnlockNum(), mounts->GetAllMountCount()));
    ShowSelMountInfo();
}

void UIMountPanel::ShowSelMountInfo() {
    MountManager* mounts = Mounts();
    const MountInfo* info = mounts->GetCurSelMountInfo();
    // With no complete selection the details keep what they showed before.
    if (!info || !info->mountSheet || !info->mountSheet->clientinfo()) return;
    const ConfMountSheet& sheet = *info->mountSheet;
    if (avatar) avatar->ShowAvatarByMountId(info->mountId);
    SetText(nameLabel, sheet.clientinfo()->showname());
    SetText(speedLabel, runtime::ToString(sheet.speed()));
    const int layer = sheet.mount_layer_type();
    SetText(layerLabel, layer == 1 ? MountText(Layer1Key) : layer == 2 ? MountText(Layer2Key) : std::string());
    // Lines are joined without a separator, so any line break has to come from the property text
    // itself.
    std::string lines;
    for (const ConfEquipBaseProperty& property : info->propertyList)
        lines += FormatConfigText(MountText(PropertyLineKey),
                                  PackPredefine::GetEquipPropStrByType(property.property_type()),
                                  property.property_value());
    // The same widgets serve three states: locked, unlocked but not activated, and activated. Each
    // path therefore also hides what another may have shown.
    if (info->isLock) {
        if (info->unlockType == 1) {
            SetActive(costSlot, true);
            // front() is undefined on an empty vector, hence the check. Just the first cost entry
            // is displayed.
            if (!info->unlockCost.empty())
                PackItemHelpFunction::FreshUICostItem(costSlot, &info->unlockCost.front(), info->unlockCost.front().itemId,
                                                      false);
            SetText(dropOutLabel, {});
        } else {
            if (!info->unlockCost.empty()) {
                const ConfDropOutTips* tips =
                    Singleton<ItemTipsManager>::GetInstance()->GetDropOutTips(info->unlockCost.front().itemId);
                SetText(dropOutLabel, tips ? tips->dropoutdes() : std::string());
            }
            SetActive(costSlot, false);
        }
        SetText(conditionLabel, MountText(LockedTitleKey));
        SetText(propertyLabel, FormatConfigText(MountText(LockedBlockKey), lines));
        SetActive(gotoBtn, true);
        SetText(gotoLabel, MountText(LockedCaptionKey));
        SetActive(activatedLabel, false);
        return;
    }
    SetText(dropOutLabel, {});
    SetActive(costSlot, false);
    SetText(conditionLabel, MountText(UnlockedTitleKey));
    SetText(propertyLabel, FormatConfigText(MountText(UnlockedBlockKey), lines));
    const bool activated = mounts->IsActivateMount(info->mountId);
    // The button and the activated label exclude each other: an unlocked mount shows the button
    // until it is activated, then the label.
    SetActive(gotoBtn, !activated);
    if (!activated) SetText(gotoLabel, MountText(ActivateCaptionKey));
    SetActive(activatedLabel, activated);
    if (activated) SetText(activatedLabel, MountText(ActivatedKey));
}

void UIMountPanel::OnClickCloseBtn() { Panels()->ShowPanel(MountManager::MountPanelName, false); }

// The type is boxed as an int (1 for Mount) because the receiving OnShow reads its first argument
// into an int.
void UIMountPanel::OnClickResonanceBtn() {
    Panels()->ShowPanel(UIMountTotalPropertyPanel::PanelName, true, {},
                        {runtime::Box(static_cast<int>(EMountTotalPropertyType::Mount))});
}

// One button serves both unlocking and activating. ShowSelMountInfo sets its caption, while the
// manager decides what the click does.
void UIMountPanel::OnClickGotoBtn() { Mounts()->OnHandleMountGotoLogic(); }

}  // namespace zt
