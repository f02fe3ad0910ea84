#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UITab;
class UIplayerinfo_pet;
class UIplayerinfo_property;

// The window showing another player's role, opened by each accepted player
// info answer: a property page, a pet page (tab hidden without a pet) and a
// mount tab opening the separate mount panel, which never outlives a switch
// to another page or the window's closing. Every show starts on the
// property page.
class UIplayerinfo_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIplayerinfo_panel";
    static constexpr const char* MountPanelName = "UIPlayerMountInfoPanel";
    static constexpr int EventPlayerInfoData = 9051;

    void OnStart() override { Initialization(); }
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void Initialization();
    void OnPlayerInfoData();
    void ClickProperyTab();
    void ClickPetTab();
    void ClickMountTab();
    void ClickClose();

    std::int32_t roleId() const { return roleId_; }
    UIplayerinfo_property* propertyPage() const { return propertyPage_; }
    UIplayerinfo_pet* petPage() const { return petPage_; }

private:
    static void CloseMountPanel();

    UITab* propertyTab_ = nullptr;
    UITab* petTab_ = nullptr;
    UITab* mountTab_ = nullptr;
    UIplayerinfo_property* propertyPage_ = nullptr;
    UIplayerinfo_pet* petPage_ = nullptr;
    engine::Vector3 petTabHome_{};
    engine::Vector3 mountTabHome_{};
    std::int32_t roleId_ = 0;
};

}  // namespace zt
