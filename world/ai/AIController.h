#pragma once

#include <optional>

#include "platform/engine/Vector3.h"

namespace zt {

class CharacterEntity;

// The action controller of the user entity and its pet. So far it carries
// one action, the walk to a target followed by a skill; the path finder
// that moves the entity calls StopToAttack on arrival.
class AIController {
public:
    // Path states: none, started, moving, paused, stopped or arrived.
    static constexpr int StateNone = 0, StateStarted = 1, StateMoving = 2, StatePaused = 3, StateArrived = 4;

    struct AttackAction {
        int skillId = 0;
        int layer = 0;
        bool flag = false;
        engine::Vector3 position;
        float range = 0;
    };

    explicit AIController(CharacterEntity* owner = nullptr) : owner(owner) {}
    // No buff or effect-set sound starts while a cutscene plays or the
    // loading screen is up.
    static bool IfLimitPlaySound();
    virtual ~AIController() = default;

    // Stops path finding and drops the queued action.
    virtual void Stop() {
        ++stops;
        attack.reset();
        state = StateNone;
    }
    int GetState() const { return state; }
    // Queues the walk to `position` that ends `range` short of it; a walk to
    // that same position already under way is kept.
    virtual void DoAttack(int skillId, int layer, bool flag, const engine::Vector3& position, float range);
    // The walk arrived: the queued skill is used.
    void StopToAttack();
    const std::optional<AttackAction>& get_attack() const { return attack; }

    CharacterEntity* owner;
    int stops = 0;
    // Walks to an NPC of a scene and talks to it; the walk comes with the
    // controller's actions, so the last request is kept.
    virtual void DoTalk(int sceneId, int npcId) {
        talkSceneId = sceneId;
        talkNpcId = npcId;
    }
    int talkSceneId = 0;
    int talkNpcId = 0;
    // Walks to a monster of a scene and fights it automatically; for now the
    // last request is kept, as for talks.
    virtual void DoAutoAttack(int sceneId, int monsterId) {
        autoAttackSceneId = sceneId;
        autoAttackMonsterId = monsterId;
    }
    int autoAttackSceneId = 0;
    int autoAttackMonsterId = 0;
    // Suspends automatic fighting for a while (a gather began); counted until the actions exist.
    virtual void OnStartSceneChange() { ++sceneChangeStarts; }
    int sceneChangeStarts = 0;
    // Walks to a position of a map; the walk comes with the controller's
    // actions, so the last request is kept.
    struct MoveRequest {
        int mapId = 0, targetId = 0, moveType = 0;
        engine::Vector3 position;
    };
    virtual void DoMove(int mapId, int targetId, int moveType, const engine::Vector3& position) {
        lastMove = MoveRequest{mapId, targetId, moveType, position};
    }
    std::optional<MoveRequest> lastMove;

private:
    std::optional<AttackAction> attack;
    int state = StateNone;
};

}  // namespace zt
