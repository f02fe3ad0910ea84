#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfScenePortalInfo;
class UIButton;
class UILabel;
class UISprite;

// One scene of the world map: its icon, name and level, and the "here"
// marker on the scene the player is in. A touch on another scene asks to go
// there; a touch on the current one closes the world map.
class UIMapItem : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* HerePath = "Here";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    // Static strings of the confirmation: its title, and its text with the scene's name as {0}.
    static constexpr int StaticStringTable = 10;
    static constexpr const char* ConfirmTitleKey = "world_map_go_title";
    static constexpr const char* ConfirmTextKey = "world_map_go_text";

    void Awake() override { InitComponents(); }
    void InitComponents();
    // Nothing for a null entry.
    void SetMapInfo(const ConfScenePortalInfo* entry);
    void OnSendTeleportClick();
    // The confirmed change: nothing when the player has meanwhile arrived there.
    void SendTeleport();

    engine::Ref<UIButton> button;
    engine::Ref<UISprite> iconSprite;
    std::array<int, 2> defaultSpriteSize{0, 0};
    engine::Ref<engine::GameObject> hereMarker;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> levelLabel;
    int sceneId = 0;
};

}  // namespace zt
