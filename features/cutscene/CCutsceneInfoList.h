#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

class ActorInstance;
class ActorTrackGroup;
class ConfCharacterSheet;
class PlayRvAnimator;
class PlayTitleEvent;

// One replaceable actor of a timeline prefab: the model that takes the place
// of the fake actor in its track group.
class CCutSceneInfo : public engine::MonoBehaviour {
public:
    using Replaced = std::function<void(bool)>;

    virtual void ReplaceActorAsync(Replaced callback) = 0;
    virtual void SetFakeActorId(std::int32_t) {}
    // Puts `actor` in place of the group's actor; false when nothing took its place.
    static bool ReplaceActor(ActorTrackGroup* group, engine::Transform* actor);
    void OnReplaceComplete();
    void OnDestroy() override;

    std::int32_t fakeActorId = 0;
    // 1: an NPC actor, bound by the configuration.
    std::int32_t actorType = 0;
    engine::Ref<ActorTrackGroup> trackGroup;
    std::vector<engine::Ref<PlayRvAnimator>> animatorItems;
    engine::Ref<ActorInstance> instance;
    Replaced onReplaced;

    // The engine's start stays callable beside the replacement's own.
    using engine::MonoBehaviour::Start;

protected:
    // Starts one replacement with a made instance (none: reported false).
    void Start(ActorInstance* made, Replaced callback);
};

// An NPC actor: the model of the character sheet its fake id is bound to.
class CCutSceneNPC : public CCutSceneInfo {
public:
    void SetFakeActorId(std::int32_t npcId) override;
    void ReplaceActorAsync(Replaced callback) override;
    ActorInstance* LoadNPCInstance();

    const ConfCharacterSheet* characterSheet = nullptr;
};

// The player actor: a copy of the player's current model.
class CCutSceneUser : public CCutSceneInfo {
public:
    void ReplaceActorAsync(Replaced callback) override;
    ActorInstance* LoadCharacterInstance();
};

// On a timeline prefab's root: its replaceable actors and title events.
class CCutsceneInfoList : public engine::MonoBehaviour {
public:
    void SetFakeId(std::int32_t fakeId, std::int32_t npcId);
    void SetFakeTitle(std::int32_t fakeId, const std::string& titleId);
    // Replaces every actor; `done` runs once when all have reported.
    void ReplaceActor(std::function<void()> done);
    void OnReplaceActorFinished(bool success);

    std::int32_t pending = 0;
    std::function<void()> onFinished;
    std::vector<engine::Ref<CCutSceneInfo>> infos;
    std::vector<engine::Ref<PlayTitleEvent>> titleEvents;
};

}  // namespace zt
