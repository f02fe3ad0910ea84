/*
 * Drives the bag window: worn equipment, avatar and power beside two tab pages, bag and
 * attributes. OnStart finds the parts and wires the tabs; OnShow resets the selection, subscribes
 * to power changes and draws; OnClose drops the subscription and clears the lists of new items.
 * Bag events arrive in ReciveEvent and can lead to FlushPanel, which redraws just the pages that
 * are active. An equipment click passes its context through PackHandleManager's fields, so these
 * are written before the calls that follow.
 */
#include "features/items/CPackagePanel.h"


#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/GemManager.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/items/CPackageTabPanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(CPackagePanel, UIPanelBase) {}

namespace {
PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }
UserEntity* Player() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// The strengthen resonance comes from the promotion hub's slot data.
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
// Yields two values: the level as the result and the count through the reference.
int CurStrengthenResonantLev(int& count) { return Hub()->GetCurStrengthenResonantLev(count); }
int NextLevelProgress(int level) { return Hub()->GetNextLevelProgress(level); }
}  // namespace

void CPackagePanel::OnStart() {
    engine::GameObject* go = gameObject();
    resonanceLevel_ = ObjectCommon::GetChildUILabel(go, "Resonance/Level");
    resonanceCount_ = ObjectCommon::GetChildUILabel(go, "Resonance/Count");
    power_ = ObjectCommon::GetChildUILabel(go, "Power");
    tabs_ = ObjectCommon::GetChildComponent<UITabGroup>(go, "Tabs");
    firstTab_ = ObjectCommon::GetChildComponent<UITab>(go, "Tabs/Bag");
    secondTab_ = ObjectCommon::GetChildComponent<UITab>(go, "Tabs/Attribute");
    if (tabs_) {
        tabs_->ClearTabs();
        // The order matters: OnTab takes index 0 for the bag page and index 1 for the attribute
        // page.
        for (const auto& tab : {firstTab_, secondTab_})
            if (tab) tabs_->AddTab(tab.get());
        tabs_->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnTab(index); });
    }
    avatar_ = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, "Avatar");
    // The prefab counts from 1, so index 0 is "Equip/Slot1".
    for (std::size_t i = 0; i < equipSlots_.size(); ++i)
        equipSlots_[i] = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Equip/Slot" + std::to_string(i + 1));
    bagPage_ = ObjectCommon::GetChildComponent<CPackageTabPanel>(go, "BagPage");
    attributePage_ = ObjectCommon::AddChildComponent<CAttributeTabPanel>(go, "AttributePage");
    // Same state as OnTab(0), so the pages do not overlap before a tab is selected.
    if (bagPage_) bagPage_->gameObject()->SetActive(true);
    if (attributePage_) attributePage_->gameObject()->SetActive(false);
}

void CPackagePanel::OnTab(int index) {
    if (bagPage_) bagPage_->gameObject()->SetActive(index == 0);
    if (attributePage_) attributePage_->gameObject()->SetActive(index == 1);
}

void CPackagePanel::OnShow() {
    // The mere presence of arguments opens the attribute tab, whatever they hold; without them the
    // bag tab opens.
    const bool withArguments = !args.empty();
    // Position and SellMode live in the shared manager and outlast this panel, so a selection or
    // sell mode left from earlier is reset here.
    Handle()->Position = -1;
    Handle()->SellMode = false;
    if (UserEntity* user = Player()) {
        user->get_Attributes()->add_OnPowerChangeEvent(ZT_DELEGATE(this, &CPackagePanel::OnPowerChanged));
        // Records that the handler was really added, since there may be no player entity at this
        // moment. OnClose removes the handler only if this is set.
        powerSubscribed_ = true;
    }
    if (tabs_) {
        UITab* tab = withArguments ? secondTab_.get() : firstTab_.get();
        // Selected before FlushPanel at the end, because that call skips a page that is not
        // active.
        if (tab) tabs_->OnTabClick(tab);
    }
    if (avatar_)
        if (UserEntity* user = Player()) avatar_->ShowAvatarByEntityId(user->get_entityId());
    FlushPanel();
}

void CPackagePanel::OnClose() {
    if (avatar_) avatar_->RemoveEntity();
    // The player may be gone by now; then there is nothing to unsubscribe from, and the flag is
    // cleared all the same.
    if (UserEntity* user = Player(); user && powerSubscribed_)
        user->get_Attributes()->remove_OnPowerChangeEvent(ZT_DELEGATE(this, &CPackagePanel::OnPowerChanged));
    powerSubscribed_ = false;
    Handle()->ClearNewList();
    Singleton<PackDataManager>::GetInstance()->ClearNewItemList();
    if (attributePage_) attributePage_->OnClosePanel();
}

void CPackagePanel::OnRemove() {
    if (bagPage_) bagPage_->OnRemove();
}

void CPackagePanel::OnRegisterEvent() {
    RegisterEvent(2, BagRefreshEvent, ZT_DELEGATE(this, &CPackagePanel::ReciveEvent));
    RegisterEvent(2, ResonanceEvent, ZT_DELEGATE(this, &CPackagePanel::RefreshResonantInfo));
    RegisterEvent(2, ResonanceFullEvent, ZT_DELEGATE(this, &CPackagePanel::RefreshResonantFullInfo));
}

void CPackagePanel::ReciveEvent(const ClientEvent& e) {
    // Two independent switches: parameter 0 asks for a redraw, parameter 1 is passed on to
    // ShowUseItemPanel. The second is handled even when no redraw is wanted.
    const bool refresh = e.GetParameter<bool>(0), showUsed = e.GetParameter<bool>(1);
    if (refresh) FlushPanel();
    if (bagPage_) CPackageTabPanel::ShowUseItemPanel(showUsed);
}

void CPackagePanel::FlushPanel() {
    // Events can arrive while the panel is hidden. Skipping them loses nothing, as OnShow ends
    // with a full redraw.
    if (!gameObject()->activeInHierarchy()) return;
    FlushEquipPanel();
    if (attributePage_ && attributePage_->gameObject()->activeInHierarchy()) attributePage_->FlushAttributeTabPanel();
    if (bagPage_ && bagPage_->gameObject()->activeInHierarchy()) bagPage_->FlushPackageTabPanel();
}

void CPackagePanel::FlushEquipPanel() {
    // Gem data is prepared before the first slot icon is drawn.
    Singleton<GemManager>::GetInstance()->InitData();
    EntityEquipManager* equip = Singleton<EntityEquipManager>::GetInstance();
    // Bounded by both the slots in the array and EquipCount, so neither can be overrun if the two
    // differ.
    for (std::size_t i = 0; i < equipSlots_.size() && i < static_cast<std::size_t>(EntityEquipManager::EquipCount); ++i) {
        UIItemNormalScr* slot = equipSlots_[i].get();
        if (!slot) continue;
        // The slot's place in the window and its equipment type are different numbers: the index
        // only finds the widget, while the type finds the worn item and the empty-slot sprite.
        const int type = EntityEquipManager::GetEquipTypeByIndex(static_cast<int>(i));
        const PackItemPtr item = equip->GetEquipItem(type);
        PackItemHelpFunction::FreshPackageItemIcon(slot, item, type);
        std::string empty;
        // The placeholder sprite is used only where nothing is worn and the type has such a
        // sprite; an item object without its PB item counts as nothing worn.
        if ((!item || !item->get_PBItem()) && EquipPromotePredefine::TryGetEmptyPlaceSprite(type, empty))
            slot->SetScrMemberInfo(21, true, empty, false);
        slot->SetScrButtonCallBack([this](std::int32_t equipType) { OnClick(equipType); });
    }
    OnPowerChange();
}

void CPackagePanel::OnPowerChange() {
    if (power_) power_->set_text(PackHandleManager::GetEntityFightAbilityStr());
}

void CPackagePanel::OnClick(std::int32_t equipType) {
    // GetShowEquipMessageData is given no slot, only an output for the item to compare with, so
    // the clicked type has to be stored first. ShowPlace is 0 from here, while the quick-use panel
    // sets 1.
    Handle()->ShowPlace = 0;
    Handle()->EquipType = equipType;
    PackItemPtr compare;
    const PackItemPtr item = Handle()->GetShowEquipMessageData(compare);
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    // A filled slot opens the equipment message; an empty one leads to recommendations for its
    // type.
    if (item && item->get_PBItem())
        tips->ShowEquipMessagePanel(true, item, compare, true, false, true, true, false);
    else
        tips->ShowRecommendEquipPanel(Handle()->EquipType);
}

void CPackagePanel::OnClickBack() { UI()->ShowPanel(PackHandleManager::PackagePanelName, false); }

void CPackagePanel::OnStrengthenResonantClick() {
    // Both resonance buttons open the same panel. This one clears the flag and passes level, count
    // and next-level progress, in that order; the other sets the flag and passes no arguments. The
    // flag is written before ShowPanel so that it already holds when the panel opens.
    showMaxResonance = false;
    int count = 0;
    const int level = CurStrengthenResonantLev(count);
    UI()->ShowPanel(StrengthenResonantPanelName, true, std::string(),
                    {runtime::Box(level), runtime::Box(count), runtime::Box(NextLevelProgress(level))});
}

void CPackagePanel::OnStrengthenMaxResonantClick() {
    showMaxResonance = true;
    UI()->ShowPanel(StrengthenResonantPanelName, true);
}

void CPackagePanel::OnImproveButtonClick() { UI()->ShowPanel(EvolutionPanelName, true); }

void CPackagePanel::OnEquipSuitButtonClick() {
    // The suit panel is opened first and the bag is hidden after it.
    UI()->ShowPanel(EquipSuitPanelName, true, {}, {runtime::Box(true)});
    UI()->ShowPanel(PackHandleManager::PackagePanelName, false);
}

void CPackagePanel::RefreshResonantInfo(const ClientEvent&) {
    if (!resonanceLevel_) return;
    int count = 0;
    // Only the level is shown here; the count is fetched because the call requires it.
    resonanceLevel_->set_text(runtime::Format(ResonanceLevelFormat, CurStrengthenResonantLev(count)));
}

void CPackagePanel::RefreshResonantFullInfo(const ClientEvent&) {
    if (!resonanceCount_) return;
    int count = 0;
    // Called for the count it writes; the returned level is ignored.
    CurStrengthenResonantLev(count);
    resonanceCount_->set_text(std::to_string(count));
}

}  // namespace zt
