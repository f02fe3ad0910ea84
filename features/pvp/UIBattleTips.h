#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Texture2D;
}

namespace zt {

class UILabel;
class UITexture;

// The battle tip of the screen prompts: a text between two pictures from
// the battle-tip texture folder.
class UIBattleTips : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* FirstTexturePath = "TextureA";
    static constexpr const char* SecondTexturePath = "TextureB";
    static constexpr const char* TextureFolder = "Texture/BattleTips";

    void Awake() override;
    void OnDestroy() override;
    // An empty texture name loads nothing.
    void SetBattleTips(const std::string& first, const std::string& second, const std::string& text);

    engine::Ref<UILabel> label;
    engine::Ref<UITexture> firstTexture, secondTexture;
    // What it was last asked to show.
    std::string leftText, rightText, mainText;

private:
    static void Load(const std::string& name, const engine::Ref<UITexture>& widget);
};

}  // namespace zt
