#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfJiJianTaiSlotDetail;
class UIButton;
class UILabel;
class UISprite;

// One property row of the guild altar: the slot's property name and icon,
// its level against the highest the current altar level allows, the value
// now and at the next level, the learn cost against the player's guild
// contribution, and the learn button.
// Child paths: "Name", "Level", "Value", "NextValue", "Cap", "Cost"
// (labels), "LastLevel" (sprite), "Learn" (button), "Icon" (texture).
class PropertyItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* ValuePath = "Value";
    static constexpr const char* NextValuePath = "NextValue";
    static constexpr const char* CapPath = "Cap";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* LastLevelPath = "LastLevel";
    static constexpr const char* LearnPath = "Learn";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* IconOwnerKey = "PropertyItem";
    // The slot level against the cap.
    static constexpr const char* LevelFormat = "{0}/{1}";
    static constexpr int AltarBuilding = 2;

    void Awake() override { Initialization(); }
    void Initialization();
    void Init(const ConfJiJianTaiSlotDetail* detail);
    void InitHeadtexture();
    void ClickLearn();
    void OnClickLearn() { ClickLearn(); }

    const ConfJiJianTaiSlotDetail* slotDetail = nullptr;

private:
    engine::Ref<UILabel> name_, level_, value_, nextValue_, cap_, cost_;
    engine::Ref<UISprite> lastLevel_;
    engine::Ref<UIButton> learn_;
};

}  // namespace zt
