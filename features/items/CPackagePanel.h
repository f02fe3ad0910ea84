#pragma once

#include <array>

#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/items/CPackageTabPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "world/hud/ZtUIAvatar.h"
#include "ui/controls/UITabGroup.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UILabel.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {


// The role window: the ten worn places, the player's model and fighting
// power, the strengthen-resonance readouts and the tabs between the bag page
// and the attribute page. Opened with an argument it selects the second tab.
// Prefab paths: "Resonance/Level", "Resonance/Count", "Power", "Tabs" with
// "Tabs/Bag" and "Tabs/Attribute", "Avatar", "Equip/Slot1" to "Equip/Slot10"
// (item slots), "BagPage" (CPackageTabPanel), "AttributePage".
class CPackagePanel : public UIPanelBase {
public:
    static constexpr int BagRefreshEvent = 19, ResonanceEvent = 42, ResonanceFullEvent = 43;
    static constexpr const char* ResonanceLevelFormat = "Lv.{0}";
    static constexpr const char* EvolutionPanelName = "UIEvolutionPanel";
    static constexpr const char* EquipSuitPanelName = "UIEquipSuitPanel";
    static constexpr const char* StrengthenResonantPanelName = "UIStrengthenResonantPanel";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;
    void OnRegisterEvent() override;

    void ReciveEvent(const ClientEvent& e);
    void FlushPanel();
    void FlushEquipPanel();
    void OnPowerChange();
    void OnClick(std::int32_t equipType);
    void OnClickBack();
    void OnStrengthenResonantClick();
    void OnStrengthenMaxResonantClick();
    void OnGemResonantClick() {}
    void OnImproveButtonClick();
    void OnEquipSuitButtonClick();
    void RefreshResonantInfo(const ClientEvent& e);
    void RefreshResonantFullInfo(const ClientEvent& e);

    UIItemNormalScr* equipSlot(int index) const { return equipSlots_[static_cast<std::size_t>(index)].get(); }
    CPackageTabPanel* bagPage() const { return bagPage_.get(); }
    CAttributeTabPanel* attributePage() const { return attributePage_.get(); }
    ZtUIAvatar* avatar() const { return avatar_.get(); }
    UILabel* powerLabel() const { return power_.get(); }
    // Whether the strengthen-resonance window was last opened on its maximum.
    bool showMaxResonance = false;

private:
    void OnPowerChanged(int) { OnPowerChange(); }
    void OnTab(int index);

    engine::Ref<UILabel> resonanceLevel_, resonanceCount_, power_;
    engine::Ref<UITabGroup> tabs_;
    engine::Ref<UITab> firstTab_, secondTab_;
    engine::Ref<ZtUIAvatar> avatar_;
    std::array<engine::Ref<UIItemNormalScr>, 10> equipSlots_{};
    engine::Ref<CPackageTabPanel> bagPage_;
    engine::Ref<CAttributeTabPanel> attributePage_;
    bool powerSubscribed_ = false;
};

}  // namespace zt
