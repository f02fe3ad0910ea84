#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/player.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfCharacterSheet;
class UIButton;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

using HandleHeadIconDelegate = std::function<void(std::int32_t roleId)>;

// The head block of a player (or an NPC): head picture through the portrait
// rule, name, level, occupation, constellation and camp icons, and a tap
// that hands back the role id. A part whose child is missing is skipped.
class UIHeadIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* OccupationPath = "Occupation";
    static constexpr const char* ConstellationPath = "Constellation";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* CampPath = "Camp";

    HandleHeadIconDelegate onClick;

    void Awake() override;
    void SetHeadIcon(const pb::PBPlayerMainData& data);
    void SetHeadIcon(const ConfCharacterSheet* sheet);
    void SetLevel(std::int32_t level);
    void SetStyle(const engine::Color& color);
    UILabel* GetNameLabel() const { return nameLabel_.get(); }
    std::int32_t get_roleId() const { return roleId_; }
    void OnIconBtnClick();
    UIRenderTextureAtlasIcon* head() const { return head_.get(); }
    UISprite* occupationIcon() const { return occupationIcon_.get(); }
    UISprite* campIcon() const { return campIcon_.get(); }
    UISprite* constellationIcon() const { return constellationIcon_.get(); }

private:
    std::int32_t roleId_ = 0;
    engine::Ref<UILabel> levelLabel_, nameLabel_;
    engine::Ref<UISprite> occupationIcon_, constellationIcon_, campIcon_;
    engine::Ref<UIRenderTextureAtlasIcon> head_;
    engine::Ref<UIButton> button_;
};

// The choice of how to change the player's own portrait: camera, album or
// delete; every choice (and a tap on the background) closes the panel.
class UIChangeAvatarButtonPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIChangeAvatarButtonPanel";
    static constexpr const char* CameraPath = "Camera";
    static constexpr const char* AlbumPath = "Album";
    static constexpr const char* DeletePath = "Delete";

    void OnStart() override;
    void OnClosePanel();
};

}  // namespace zt
