#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/entities/LoadUIEntity.h"

namespace zt {

class ActorInstance;
class Avatar;
class UIAtlas;
class UICustomMaterial;
class UISprite;
class UIWidget;

// What the two model views of windows share: a live model, far from the
// scene, shown either through a render texture on a sprite of a one-sprite
// atlas (the default) or drawn by a custom-material widget under a parent
// object of the panel; turning it by drag, an animation asked for before
// the model loaded, and handing the model back when the view goes. Each
// kind keeps its own renderer and atlas, so a guide picture never shows in
// a window's view; both keep their cameras under one persistent root.
class ZtAvatarView : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultLayer = "Avatar";
    static constexpr const char* SpriteChildName = "AvatarSprite";
    static constexpr const char* CustomChildName = "AvatarModel";
    static constexpr const char* RootName = "[UIAvatarRoot]";

    // --- prefab settings --------------------------------------------------------------
    bool canRotate = false;
    bool renderToTexture = true;
    std::string layer = DefaultLayer;
    engine::Ref<engine::GameObject> parentObject;
    // 0 full body, 1 half body, 2 head.
    int cameraType = 0;

    // --- operations ---------------------------------------------------------------------
    // False without a model; an animation the model cannot play yet is kept
    // and played once it has loaded.
    bool PlayAnim(const std::string& name);
    // The model goes back to the actor pool and the view forgets it, so a
    // later call never reaches a model that another owner took from the pool.
    void RemoveEntity();
    void SetLoadedCallBack(OnLoadUIEntity callBack) { loadedCallBack = std::move(callBack); }
    int get_Depth() const { return depth; }
    void set_Depth(int value);
    const std::string& get_Layer() const { return layer; }
    void set_Layer(const std::string& value);
    // The sprite in render-texture mode, else the custom widget.
    UIWidget* get_Widget() const;
    ActorInstance* get_ActorInstance() const;
    static engine::Transform* get_activeRootTran();
    void LoadUserAvatarAtlas();
    void OnDragAvatar(const engine::Vector2& delta);

    UISprite* get_sprite() const;
    UICustomMaterial* get_customMaterial() const;
    UIAtlas* get_userAtlas() const { return userAtlas.get(); }
    const std::string& get_pendingAnim() const { return pendingAnim; }
    const engine::Vector3& get_spriteHomePos() const { return spriteHomePos; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // A kind's own renderer and atlas, made on first use and kept for the run.
    struct Shared {
        std::unique_ptr<Avatar> avatar;
        std::shared_ptr<UIAtlas> atlas;
        Shared();
        Shared& operator=(Shared&&) noexcept;
        ~Shared();
        // Made on first use.
        Avatar* Renderer();
    };
    virtual Shared& shared() const = 0;
    virtual const char* AtlasName() const = 0;
    // Where a model filmed into the render texture stands.
    virtual engine::Vector3 FilmPosition() const = 0;
    // Custom-material mode, before the model's scale is set.
    virtual void OnParented(engine::Transform* /*model*/) {}
    // A loaded model, before and after the view's callback ran.
    virtual void PrepareLoadedModel(engine::GameObject* /*model*/) {}
    virtual void FinishLoadedModel(engine::GameObject* /*model*/) {}
    // After a drag turned the model.
    virtual void OnTurned(engine::Transform* /*model*/) {}
    // Every RemoveEntity, with or without a model.
    virtual void OnModelRemoved() {}

    // The start of every show call: the old model goes, the callback is kept.
    void BeginShow(OnLoadUIEntity callBack);
    // The rest of it: the model is placed, framed by the camera row of
    // `cameraId` (skipped without one) and watched until it has loaded.
    void ShowInstance(ActorInstance* instance, std::optional<int> cameraId);
    // The models both kinds show alike: a copy of the player's own or of
    // another player's model, and an item's mesh without a framing.
    void ShowUserClone();
    void ShowPlayerClone(int entityId);
    void ShowItem(int itemId);
    int LayerNumber() const;

    OnLoadUIEntity loadedCallBack;
    engine::Ref<ActorInstance> actorInstance;

private:
    void SetActorInstance();
    void SetCameraRenderProperty(int cameraId);
    void LoadedCallBack();
    void EnableRotate();
    void ChangeDepth();
    void ChangeLayer();
    void TearDown(bool destroying);

    int depth = 0;
    engine::Ref<UICustomMaterial> customMaterial;
    std::shared_ptr<UIAtlas> userAtlas;
    engine::Ref<UISprite> sprite;
    engine::Vector3 spriteHomePos = engine::Vector3::zero();
    std::string pendingAnim;
};

}  // namespace zt
