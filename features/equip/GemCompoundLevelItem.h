#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class BoxCollider;
}

namespace zt {

class GemLevel;
class UIButton;
class UILabel;
class UISpriteMirror;
class UIToggle;

// One row of the compound panel's level list: a gem level, the count to
// make and the gem type.
struct GemCompoundLevelData {
    const GemLevel* gemLevel = nullptr;
    std::int32_t num = 0;
    std::int32_t gemType = 0;
};

// A level row of the compound panel: its caption, a red dot when the
// selection covers that level, on when it is the target; levels not above
// the source are grey and cannot be clicked. A click raises 93 with the level.
class GemCompoundLevelItem : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* RedDotPath = "Red";
    static constexpr int LevelClickEvent = 93;

    void Awake() override;
    void OnInitItem(const GemCompoundLevelData* data, std::int32_t selectedLevel);
    void ClickMe(engine::GameObject* = nullptr);
    std::int32_t Level() const;

    GemCompoundLevelData data{};
    bool hasData = false;
    std::int32_t selectedLevel = 0;
    engine::Ref<UISpriteMirror> icon;
    engine::Ref<UILabel> levelLabel;
    engine::Ref<engine::GameObject> redDot;
    engine::Ref<UIButton> button;
    engine::Ref<UIToggle> toggle;
    engine::Ref<engine::BoxCollider> boxCollider;
};

}  // namespace zt
