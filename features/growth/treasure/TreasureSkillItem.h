#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

// The skill bar's treasure slot: the fight treasure's skill icon at full
// energy, a filling ring with the percent below it. Hidden until a fight
// treasure with a skill entry exists. Children: "Energy" (label), "Fill"
// (sprite), "Icon", "FullEffect".
class TreasureSkillItem : public engine::MonoBehaviour {
public:
    void Initialization();
    void RefreshUI();
    void RefreshSkillIcon();
    void RefreshEnergy();

    UILabel* energyLabel = nullptr;
    UISprite* fill = nullptr;
    UIRenderTextureAtlasIcon* icon = nullptr;
    engine::GameObject* fullEffect = nullptr;
};

}  // namespace zt
