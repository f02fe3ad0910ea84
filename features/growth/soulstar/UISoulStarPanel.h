#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;

// The rows of one attribute column, filled in the prefab.
class UIPropertyCompose : public engine::MonoBehaviour {
public:
    std::vector<engine::GameObject*> propertyObjects;
};

// The soul-star page of the star-sign window: the twelve soul stars as item
// slots (name and level, red point), the total power, the summed attributes
// and the cumulative resonance attributes. A slot opens the detail panel on
// its star sign, the resonance button the common resonance panel. Redrawn on
// every showing; while shown only the red points follow 8611. Children:
// "Stars/Star1" to "Stars/Star12", "Power", "BaseProperty" and
// "ResonanceProperty" (their UIPropertyCompose; a resonance row's label
// under "Value"), "ResonanceBtn".
class UISoulStarPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISoulStarPanel";
    static constexpr int Texts = 21;
    static constexpr int PropertyNames = 1;
    static constexpr const char* PowerKey = "soul_star_total_power";
    static constexpr const char* NameKeyPattern = "soul_star_name_{0}";
    static constexpr const char* SlotKey = "soul_star_name_level";
    static constexpr const char* BasePropertyKey = "soul_star_property";
    static constexpr int NameMember = 13, RedPointMember = 15;
    static constexpr int StarCount = 12;

    void OnStart() override { InitUI(); }
    void InitUI();
    void OnShow() override;
    void OnRegisterEvent() override;
    void RefreshSoulStarInfo();
    void OnRefreshSoulStarRedReminder(const ClientEvent& event);
    void OnClickSoulStar(int slotIndex);
    void OnClickResonantBtn();

    std::array<UIItemNormalScr*, StarCount> slots{};
    UILabel* powerLabel = nullptr;
    std::vector<UILabel*> baseLabels;
    std::vector<UILabel*> resonanceLabels;

private:
    void SetRedPoint(int slot);
};

}  // namespace zt
