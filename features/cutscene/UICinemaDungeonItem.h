#pragma once

#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class TweenPosition;
class UIButton;
class UILabel;
class UITextureController;

// One plot dungeon of the cinema challenge list: its picture, name and
// entry level, locked below that level. The selected row slides right and
// tells the panel (6580); a tap on a locked row only names the level.
class UICinemaDungeonItem : public UIListItem {
public:
    static constexpr const char* TexturePath = "Texture";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* LockPath = "Lock";
    static constexpr const char* TextureFolder = "Texture/CinemaDungeon";
    // Static text of group 2: the entry level, {0}.
    static constexpr const char* LevelKey = "CinemaDungeonLevel";
    static constexpr int SelectEvent = 6580;
    static constexpr int LockedCode = 51902;
    static constexpr float SlideTime = 0.2f;
    static engine::Vector3 SlideOffset() { return {60.0f, 0.0f, 0.0f}; }

    void Awake() override;
    void OnDisable() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void SetTween(bool selected);
    void OnCinemaDungeonClick();

    engine::Ref<UIButton> button;
    engine::Ref<TweenPosition> tweenPosition;
    engine::Ref<UITextureController> texture;
    engine::Ref<UILabel> nameLabel, levelLabel;
    engine::Ref<engine::GameObject> lockMark;
    std::int32_t sceneId = 0;
    std::int32_t enterLevel = 0;
    bool locked = false;
    bool moved = false;

    // The level label's colour as the prefab had it, taken when a row wakes.
    static engine::Color& NormalColor();
};

}  // namespace zt
