#pragma once

#include "core/services/ServiceSlot.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class SceneNodeRefData;

// What the scene resources ask of the world above them while a scene is
// loaded or dropped: the weather, the actor, effect and sound caches, the
// game camera and the scene's node references (a world component on the
// scene's root). The shell installs the game's answers
// (shell/SceneWiring.cpp); the default does nothing and finds no nodes.
class ISceneWorld {
public:
    virtual ~ISceneWorld() = default;
    virtual void ForceClearWeather() {}
    virtual void ClearUnusedActors() {}
    virtual void ClearUnusedParticles() {}
    virtual void SweepAudioClips() {}
    // The game camera forgets its target; nothing without a camera.
    virtual void ClearGameCamera() {}
    virtual void EnableGameCamera(bool) {}

    // The node references on the scene's root object; none when it has none.
    virtual engine::Ref<SceneNodeRefData> FindSceneNodes(engine::GameObject*) { return {}; }
    // The references while they live, else null.
    virtual SceneNodeRefData* SceneNodes(const engine::Ref<SceneNodeRefData>&) { return nullptr; }
    // Each of these does nothing once the references are gone.
    virtual engine::GameObject* SceneNodesObject(const engine::Ref<SceneNodeRefData>&) { return nullptr; }
    virtual void ClearSceneNodes(const engine::Ref<SceneNodeRefData>&) {}
    virtual void SetSceneNodesQuality(const engine::Ref<SceneNodeRefData>&, int) {}
    virtual void StartSceneNodes(const engine::Ref<SceneNodeRefData>&, bool, bool) {}
};

inline ISceneWorld& SceneWorld() {
    static ISceneWorld fallback;
    return services::Slot<ISceneWorld>::Get(fallback);
}

}  // namespace zt
