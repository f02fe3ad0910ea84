#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Vector3.h"
#include "world/ai/AStarController.h"
#include "world/ai/BaseAIAction.h"

namespace zt {

class CharacterEntity;

// The action controller of the user entity and its pet: walks the owner to
// a goal through its AStarController and performs the action's deed there.
// A goal on another map is reached through the portal route (one walk per
// portal, each started once the next scene has loaded) or, without portals,
// by a progress bar and a change-scene request; the action resumes on the
// new map after event 37. Owned through a std::shared_ptr: what it hands to
// longer-lived holders keeps it weakly.
class AIController : public std::enable_shared_from_this<AIController> {
public:
    // Path states: idle, searching, moving, paused, arrived or stopped.
    static constexpr int StateNone = AStarController::StateIdle, StateStarted = AStarController::StateSearching,
                         StateMoving = AStarController::StateMoving, StatePaused = AStarController::StatePaused,
                         StateArrived = AStarController::StateArrived;
    static constexpr int EventSceneLoaded = 37;
    static constexpr float DefaultRidingDistance = 35.0f;
    static constexpr float NpcArriveRange = 2.0f;
    // The progress bar before a change of map without portals.
    static constexpr int ProgressDataEntry = 2;
    static constexpr int ProgressSeconds = 2;
    static constexpr int GuildManorSceneType = 6;
    static constexpr int SimulatedCreatureType = 6;

    explicit AIController(CharacterEntity* owner = nullptr);
    virtual ~AIController();
    AIController(const AIController&) = delete;
    AIController& operator=(const AIController&) = delete;

    // --- lifecycle -----------------------------------------------------------------------
    // The controller moves to another entity (a user entity replaced keeps its controller).
    void ChangeEntity(CharacterEntity* entity);
    void Clear();
    void DoUpdate(float deltaTime);
    // Stops the walk, empties the portal walks and forgets the action.
    virtual void Stop();
    void Pause();
    void Resume();
    int GetState() const { return pathController ? pathController->get_state() : StateNone; }
    bool IsPathFinding() const { return GetState() == StateMoving; }
    bool IsPathFinding(int mapId, const engine::Vector3& position) const;
    // -1 unless a walk for the current action is under way.
    int get_curExecuteActionType() const;
    // The smoothed path still to walk while moving (the area map draws it), else null.
    const std::vector<engine::Vector3>* GetPath();
    AStarController* get_pathController() const { return pathController.get(); }
    const std::shared_ptr<BaseAIAction>& get_curAction() const { return curAction; }
    const std::deque<std::shared_ptr<BaseAIAction>>& get_pendingActions() const { return pendingActions; }

    // --- requests: each answers whether it did anything --------------------------------
    bool DoMove(int mapId, const engine::Vector3& position, bool usePortal, int mountPathHandle);
    // On the current map, on the owner's height layer.
    bool DoMove(const engine::Vector3& position, bool usePortal);
    // The map panels' and guild's form: (map, portal flag, mount handling, position).
    bool DoMove(int mapId, int usePortal, int mountPathHandle, const engine::Vector3& position);
    bool DoAttack(int skillId, int layer, bool usePortal, const engine::Vector3& position, float offset);
    bool DoAutoAttack(int mapId, int npcId, bool usePortal = false);
    bool DoTask(int mapId, int npcId, int taskId, bool usePortal);
    bool DoSolo(int mapId, int npcId, int taskId, bool usePortal);
    bool DoCommitItem(int mapId, int npcId, int taskId, bool usePortal);
    bool DoUseItem(int mapId, int itemId, bool usePortal, const engine::Vector3& position);
    bool DoGather(int npcId, bool usePortal, const engine::Vector3& position);
    bool DoGather(int mapId, int npcId, bool usePortal);
    // The tasks' form: the gather point's interview distance is the arrive range.
    bool DoGather(int mapId, int npcId, bool usePortal, float arriveRange);
    bool DoFollow(int mapId, int layer, bool usePortal, int lineId, const engine::Vector3& position, float distance);
    bool DoFollow(int mapId, const engine::Vector3& position);
    bool DoEnterDungeon(int mapId, int layer, int dungeonId, bool usePortal, const engine::Vector3& position,
                        float distance);
    bool DoChangeLine(int mapId, int layer, int lineId, bool usePortal, const engine::Vector3& position,
                      float distance);
    bool DoCinema(int mapId, int npcId, int cinemaId, bool usePortal);
    bool DoTalk(int mapId, int npcId, int funcId, bool usePortal);
    bool DoTalk(int mapId, int npcId) { return DoTalk(mapId, npcId, 0, false); }
    bool DoTalk(int npcId, bool usePortal, const engine::Vector3& position, float offset);
    // mode: through portals when not 0; mountPath: dismount on arrival.
    bool DoMoveInternal(int mapId, int layer, int mode, bool mountPath, const engine::Vector3& position,
                        float distance, float offset);
    bool DoGatherInternal(int npcId, int mapId, int layer, bool usePortal, const engine::Vector3& position,
                          float distance, float offset);
    bool DoTalkInternal(int mapId, int npcId, int funcId, int layer, bool usePortal, const engine::Vector3& position,
                        float distance, float offset);

    void ExecuteAction(const std::shared_ptr<BaseAIAction>& action, bool usePortal);
    // Starts the next portal walk, or else the current action when it is on this map.
    void ExecuteAction();
    void OnLoadSceneFinished();
    // The progress bar ran out: the server is asked for the goal's map.
    void OnReadyFinished();
    void OnInturruptFunc();

    // --- class-level ---------------------------------------------------------------------
    // No manual operation: loading screen up, an NPC dialogue open, gathering
    // or a cutscene playing.
    static bool IsCannotOperateManual();
    // No buff or effect-set sound starts while a cutscene plays or the loading screen is up.
    static bool IfLimitPlaySound();
    // A scene, line, dungeon or manor change was asked for (or a gather began):
    // the local player's and pet's auto fight pause for a while and the
    // player's skill use stops; the walk goes on. Counted in sceneChangeStarts.
    virtual void OnStartSceneChange();
    void OnStartDialog() { OnStartSceneChange(); }
    void OnPlayCutscene() { OnStartSceneChange(); }
    void OnEndSceneChange() {}
    int sceneChangeStarts = 0;

    // --- what was asked, for the map panels and the tests --------------------------------
    int talkSceneId = 0;
    int talkNpcId = 0;
    int autoAttackSceneId = 0;
    int autoAttackMonsterId = 0;
    struct MoveRequest {
        int mapId = 0, targetId = 0, moveType = 0;
        engine::Vector3 position;
    };
    std::optional<MoveRequest> lastMove;
    int stops = 0;
    // One request as asked: the operation's name, its integer arguments in
    // order, the portal flag, the goal and the riding distance or arrive range.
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

    CharacterEntity* owner = nullptr;

private:
    // The cached action of a type, made on first use.
    template <class T>
    std::shared_ptr<T> Take(int type);
    // Fills the walk's fields; false when the same walk is already under way.
    bool Prepare(BaseAIAction& action, int mapId, int layer, const engine::Vector3& position, float offset,
                 float distance, int mountPathHandle) const;
    // The goal of an NPC request; none without the NPC's sheet row.
    static std::optional<engine::Vector3> NpcGoal(int mapId, int npcId);
    void StartWalk(const std::shared_ptr<BaseAIAction>& action);
    static int CurrentScene();

    std::array<std::shared_ptr<BaseAIAction>, BaseAIAction::TypeCount> actionCache;
    std::unique_ptr<AStarController> pathController;
    std::shared_ptr<BaseAIAction> curAction;
    std::deque<std::shared_ptr<BaseAIAction>> pendingActions;
    EventDelegate sceneLoadedListener;
    std::vector<engine::Vector3> shownPath;
};

}  // namespace zt
