#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "world/ai/BaseAIAction.h"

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
        action.reset();
        state = StateNone;
    }
    int GetState() const { return state; }
    // Queues the walk to `position` that ends `range` short of it; a walk to
    // that same position already under way is kept.
    virtual void DoAttack(int skillId, int layer, bool flag, const engine::Vector3& position, float range);
    // The walk arrived: the queued skill is used.
    void StopToAttack();
    const std::optional<AttackAction>& get_attack() const { return attack; }

    // The controller moves to another entity (a user entity replaced keeps its controller).
    void ChangeEntity(CharacterEntity* entity) { owner = entity; }
    CharacterEntity* owner;
    int stops = 0;
    // Walks to an NPC of a scene and talks to it; the walk comes with the
    // controller's actions, so the last request is kept.
    void DoTalk(int sceneId, int npcId) { DoTalk(sceneId, npcId, 0, false); }
    virtual void DoTalk(int sceneId, int npcId, int functionId, bool pathFlag);
    int talkSceneId = 0;
    int talkNpcId = 0;
    // Walks to a monster of a scene and fights it automatically; for now the
    // last request is kept, as for talks.
    void DoAutoAttack(int sceneId, int monsterId) { DoAutoAttack(sceneId, monsterId, false); }
    virtual void DoAutoAttack(int sceneId, int monsterId, bool pathFlag);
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
    virtual void DoMove(int mapId, int targetId, int moveType, const engine::Vector3& position);
    std::optional<MoveRequest> lastMove;
    // The world points of the path being walked; null while none is. Until
    // the path controller walks the player, whoever moves it sets `path`.
    const std::vector<engine::Vector3>* GetPath() const { return path ? &*path : nullptr; }
    std::optional<std::vector<engine::Vector3>> path;

    // The task walks: each queues its arrival action at the target of that
    // map. The walk itself belongs to the path finder; until it moves the
    // player, the request is kept and the arrival is reported by
    // `FinishAction`.
    virtual void DoGather(int mapId, int objectId, bool pathFlag, float distance);
    virtual void DoUseItem(int mapId, int itemId, bool pathFlag, const engine::Vector3& position);
    virtual void DoSolo(int mapId, int npcId, int taskId, bool pathFlag);
    virtual void DoCommitItem(int mapId, int npcId, int taskId, bool pathFlag);
    virtual void DoEnterDungeon(int mapId, int layer, int dungeonId, bool pathFlag, const engine::Vector3& position,
                                float ridingDistance);
    virtual void DoCinema(int mapId, int npcId, int cutsceneId, bool pathFlag);
    virtual void DoTask(int mapId, int npcId, int taskId, bool pathFlag);
    virtual void DoFollow(int mapId, const engine::Vector3& position);
    // A plain move across maps when needed (the plain move: distance 35, offset 0).
    virtual void DoMoveInternal(int mapId, int layer, int mode, bool mountPath, const engine::Vector3& position,
                                float distance, float offset);
    // The walk ended: the queued action runs once with the outcome.
    void FinishAction(bool arrived);
    const std::shared_ptr<BaseAIAction>& get_action() const { return action; }

    // One queued walk as asked: the operation's name, its integer
    // arguments in order, the path flag and the position when it has one.
    struct Walk {
        Walk(std::string name, std::vector<int> args, bool pathFlag, engine::Vector3 position = {},
             float distance = 0)
            : name(std::move(name)), args(std::move(args)), pathFlag(pathFlag), position(position),
              distance(distance) {}
        std::string name;
        std::vector<int> args;
        bool pathFlag = false;
        engine::Vector3 position;
        float distance = 0;
    };
    std::vector<Walk> walks;

private:
    void Queue(std::shared_ptr<BaseAIAction> next, int mapId, const engine::Vector3& position, Walk walk);

    std::shared_ptr<BaseAIAction> action;
    std::optional<AttackAction> attack;
    int state = StateNone;
};

}  // namespace zt
