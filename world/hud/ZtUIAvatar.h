#pragma once

#include "platform/engine/Quaternion.h"
#include "world/hud/ZtAvatarView.h"

namespace zt {

namespace pb {
class PBRoleFashionView;
}

class Avatar;

// The 3-D model view of a window: the player's own character (as it is, in
// other fashion or with an effect), another player, a player template, an
// NPC, a mount or an item. Models are filmed at (0, -2000, 0); a turn by
// drag is kept across reloads and other models, and reset only by a mount
// other than the one shown. Every show call replaces the model and the
// loaded callback, except the mount already shown, which stays as it is.
class ZtUIAvatar : public ZtAvatarView {
public:
    static constexpr const char* AtlasObjectName = "[UIAvatarAtlas]";
    // The switch of the actor shaders that the model of a view turns on.
    static constexpr const char* ShaderKeyword = "ZT_UI_AVATAR";

    void ShowAvatarByUser(OnLoadUIEntity callBack);
    void ShowAvatarByUser(const pb::PBRoleFashionView& appearance, OnLoadUIEntity callBack = {});
    void ShowAvatarByUser(int fxId, OnLoadUIEntity callBack = {});
    void ShowAvatarByEntityId(int entityId, OnLoadUIEntity callBack = {});
    // Without an appearance the template's own body.
    void ShowModelAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance = nullptr,
                               OnLoadUIEntity callBack = {});
    void ShowAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance = nullptr,
                          OnLoadUIEntity callBack = {});
    void ShowAvatarByNpcId(int characterId, OnLoadUIEntity callBack = {});
    void ShowAvatarByMountId(int mountId, OnLoadUIEntity callBack = {});
    void ShowAvatarByElementId(int itemId, OnLoadUIEntity callBack = {});
    void OnStart() { savedRotation = engine::Quaternion::identity(); }
    const engine::Quaternion& get_savedRotation() const { return savedRotation; }

    // The renderer all window views share.
    static Avatar* get_Avatar();

    // What the view was last asked to show (0 or false for none), cleared
    // with the model; windows' tests read it.
    int shownEntityId = 0;
    int shownNpcId = 0;
    int shownOccupation = 0, shownGender = 0;
    bool shownUser = false;
    int shownAfxId = 0;
    int shownMountId = 0;
    int shownItemId = 0;

protected:
    Shared& shared() const override;
    const char* AtlasName() const override { return AtlasObjectName; }
    engine::Vector3 FilmPosition() const override { return engine::Vector3(0.0f, -2000.0f, 0.0f); }
    void PrepareLoadedModel(engine::GameObject* model) override;
    void FinishLoadedModel(engine::GameObject* model) override;
    void OnTurned(engine::Transform* model) override { savedRotation = model->localRotation(); }
    void OnModelRemoved() override;

private:
    static Shared& Kind();
    void ShowUserInstance(const pb::PBRoleFashionView* appearance, int fxId, OnLoadUIEntity callBack);

    engine::Quaternion savedRotation = engine::Quaternion::identity();
};

}  // namespace zt
