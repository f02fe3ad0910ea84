#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt::pb {
class PBRoleFashionView;
class PBPetMainData;
}  // namespace zt::pb

namespace zt {

class ActorInstance;
class UICustomMaterial;

// Run once a shown model has loaded.
using OnLoadUIEntity = runtime::Delegate<void()>;

// A 3-D player or NPC model inside a window: built by the avatar builders,
// placed under `modelRoot` with a neutral transform and drawn by a
// custom-material widget on the same object, so it sorts with the window by
// widget depth. The model goes back to the actor pool when replaced or when
// the component goes (not while the game quits).
class LoadUIEntity : public engine::MonoBehaviour {
public:
    // The layer SetLayer puts a model on.
    static constexpr const char* ModelLayerName = "UI";

    void Awake() override;
    void OnDestroy() override;

    int get_depth() const { return depth; }
    void set_depth(int value);
    void ChangeDepth();
    void CreateUIPlayerEntity(int occupation, int gender, const pb::PBRoleFashionView* view, OnLoadUIEntity callback);
    void CreateUINpcEntity(int sheetId);
    // Releases the current model only; no pet model is built and nothing calls it.
    void CreateUIPetEntity(const pb::PBPetMainData* pet, OnLoadUIEntity callback);
    void RemoveEntity();
    void SetActorInstance();
    void LoadedCallBack();
    void SetLayer();

    ActorInstance* get_actorInstance() const;
    UICustomMaterial* get_customMaterial() const;

    engine::Ref<engine::GameObject> modelRoot;
    std::string layerName;

private:
    int depth = 0;
    engine::Ref<ActorInstance> actorInstance;
    engine::Ref<UICustomMaterial> customMaterial;
    OnLoadUIEntity loadedCallback;
};

}  // namespace zt
