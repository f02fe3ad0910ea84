/*
 * Runs a tabbed window on the player data held by PlayerInfoPanelManager. Initialization builds
 * the pages and wires the tabs, and must come before the events are registered, because the pet
 * page registers its own. Showing the window and each data event both go through OnPlayerInfoData,
 * which returns to the property tab and decides which other tabs are visible. The mount tab has no
 * page here: it opens a separate panel, which the other tabs and closing take down again.
 */
#include "features/social/UIplayerinfo_panel.h"

#include "features/pets/Pet.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "features/social/UIplayerinfo_pet.h"
#include "features/social/UIplayerinfo_property.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIplayerinfo_panel, UIPanelBase) {}

namespace {

constexpr const char* CloseButtonPath = "CloseBtn";
constexpr const char* PropertyTabPath = "Tabs/Property";
constexpr const char* PetTabPath = "Tabs/Pet";
constexpr const char* MountTabPath = "Tabs/Mount";
constexpr const char* PropertyPagePath = "PropertyPage";
constexpr const char* PetPagePath = "PetPage";

ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }
PlayerInfoPanelManager* Viewed() { return Singleton<PlayerInfoPanelManager>::GetInstance(); }

// Appends to the tab's handlers instead of replacing them, so calling it twice for a tab runs the
// action twice per click.
void OnTabClick(UITab* tab, std::function<void()> action) {
    if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback(std::move(action)));
}

}  // namespace

void UIplayerinfo_panel::Initialization() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* close = ObjectCommon::GetChild(go, CloseButtonPath))
        ZtUIEventListener::Get(close)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickClose(); });

    propertyTab_ = ObjectCommon::GetChildComponent<UITab>(go, PropertyTabPath);
    petTab_ = ObjectCommon::GetChildComponent<UITab>(go, PetTabPath);
    mountTab_ = ObjectCommon::GetChildComponent<UITab>(go, MountTabPath);

    propertyPage_ = ObjectCommon::AddChildComponent<UIplayerinfo_property>(go, PropertyPagePath);
    if (propertyPage_) propertyPage_->gameObject()->SetActive(false);
    if (propertyTab_) {
        // The page must exist by now, as its object is what the tab is given.
        if (propertyPage_) propertyTab_->activeObj = propertyPage_->gameObject();
        OnTabClick(propertyTab_, [this] { ClickProperyTab(); });
    }

    petPage_ = ObjectCommon::AddChildComponent<UIplayerinfo_pet>(go, PetPagePath);
    if (petPage_) {
        petPage_->gameObject()->SetActive(false);
        petPage_->Initialization();
    }
    if (petTab_) {
        if (petPage_) petTab_->activeObj = petPage_->gameObject();
        OnTabClick(petTab_, [this] { ClickPetTab(); });
        petTabHome_ = petTab_->transform()->localPosition();
    }
    if (mountTab_) {
        OnTabClick(mountTab_, [this] { ClickMountTab(); });
        // Read before OnPlayerInfoData can move this tab; read later, it might already be the pet
        // tab's place.
        mountTabHome_ = mountTab_->transform()->localPosition();
    }
}

void UIplayerinfo_panel::OnRegisterEvent() {
    RegisterEvent(2, EventPlayerInfoData, EventDelegate([this](const ClientEvent&) { OnPlayerInfoData(); }));
    if (petPage_) petPage_->RegisterEvent();
}

void UIplayerinfo_panel::OnShow() {
    // With no argument, or a null one, roleId_ keeps its earlier value.
    if (!args.empty() && !args[0].IsNull()) args[0].TryGet(roleId_);
    OnPlayerInfoData();
}

void UIplayerinfo_panel::OnPlayerInfoData() {
    if (propertyTab_) propertyTab_->set_selected(true);
    ClickProperyTab();
    const Pet* pet = Viewed()->get_PetInfo();
    // A pet record with entity id 0 counts as no pet.
    const bool petShown = pet && pet->get_entityId() != 0;
    if (petTab_) petTab_->gameObject()->SetActive(petShown);
    // Without a pet the mount tab takes the pet tab's free place; with one it returns to its own,
    // since an earlier player may have moved it.
    if (mountTab_) {
        const bool mountShown = Viewed()->HasMountInfo();
        mountTab_->gameObject()->SetActive(mountShown);
        // The visible tabs stay side by side.
        if (mountShown) mountTab_->transform()->SetLocalPosition(petShown ? mountTabHome_ : petTabHome_);
    }
}

void UIplayerinfo_panel::ClickProperyTab() {
    if (propertyPage_) {
        propertyPage_->gameObject()->SetActive(true);
        propertyPage_->Init();
    }
    CloseMountPanel();
}

void UIplayerinfo_panel::ClickPetTab() {
    if (petPage_) {
        petPage_->gameObject()->SetActive(true);
        petPage_->Init();
    }
    CloseMountPanel();
}

void UIplayerinfo_panel::ClickMountTab() { Panels()->ShowPanel(MountPanelName, true); }

void UIplayerinfo_panel::ClickClose() {
    Panels()->CloseWindowToRollback(PanelName);
    ZtUIManager::showMain(true);
}

void UIplayerinfo_panel::OnClose() {
    args.clear();
    CloseMountPanel();
}

void UIplayerinfo_panel::OnRemove() {
    // Pairs with the registration in OnRegisterEvent; OnClose leaves the pet page registered.
    if (petPage_) petPage_->UnRegisterEvent();
}

void UIplayerinfo_panel::CloseMountPanel() {
    // Asks first, so that no hide request goes out for a panel that is not showing.
    if (Panels()->IsPanelVisible(MountPanelName)) Panels()->ShowPanel(MountPanelName, false);
}

}  // namespace zt
