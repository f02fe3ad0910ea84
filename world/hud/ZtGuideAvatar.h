#pragma once

#include "world/hud/ZtAvatarView.h"

namespace zt {

namespace pb {
class PBRoleFashionView;
}

class Avatar;

// The speaker's model in the beginner guide's picture. A view as a window's
// model view is, with its own renderer, filming at (0, -4000, 0), scaling
// NPCs and mounts by their sheet's scale and rebuilding a mount however
// often it is shown; it never restores a turn.
class ZtGuideAvatar : public ZtAvatarView {
public:
    static constexpr const char* AtlasObjectName = "[GuideAvatarAtlas]";

    void ShowAvatarByUser(OnLoadUIEntity callBack = {});
    void ShowAvatarByEntityId(int entityId, OnLoadUIEntity callBack = {});
    // Shown without a camera framing.
    void ShowAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance = nullptr,
                          OnLoadUIEntity callBack = {});
    void ShowAvatarByNpcId(int characterId, OnLoadUIEntity callBack = {});
    void ShowAvatarByMountId(int mountId, OnLoadUIEntity callBack = {});
    void ShowAvatarByElementId(int itemId, OnLoadUIEntity callBack = {});

    // The guide's own renderer.
    static Avatar* get_Avatar();

protected:
    Shared& shared() const override;
    const char* AtlasName() const override { return AtlasObjectName; }
    engine::Vector3 FilmPosition() const override { return engine::Vector3(0.0f, -4000.0f, 0.0f); }
    void OnParented(engine::Transform* model) override { model->SetLocalEulerAngles(engine::Vector3::zero()); }

private:
    static Shared& Kind();
};

}  // namespace zt
