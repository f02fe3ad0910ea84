#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vector3.h"
#include "world/states/AbstractStatesCommand.h"

namespace zt {

class CharacterEntity;
class ConfFSMInfo;
class ConfFSMStateInfo;
class ConfPointInfo;
class SkillData;
namespace ConfRuntime {
class PBAutoFightTacticsInfo;
}

// The command board of a character's state machine. Callers request
// animation state types (the keys of the character's configured state
// table) with SetState; the request is sorted into the layer that serves it
// (live, movement or action) and the states of that layer pick it up in
// their frames. It also carries the fight status, the mount state, the
// current target and the automatic fight's data.
class BaseStateCommand : public AbstractStatesCommand {
public:
    // A SetState call as it was made, kept in order for whoever inspects
    // what a character was asked to do.
    struct Request {
        int state;
        bool flag;
        int mode;
        bool keep;
        float time;
        bool operator==(const Request&) const = default;
    };

    explicit BaseStateCommand(CharacterEntity* owner);

    // The one request entry point; allowMove 4 takes the configured value.
    virtual void SetState(int stateType, bool force, int allowMove, bool replay, float duration);
    void SetActionState(int stateType, int allowMove, float duration);
    void ClearActionStateData();
    void ClearReplayActionStateData() { replayStateType = -1; }

    // The state table of the character's model; none keeps the current one.
    void InitStateInfo(const ConfFSMInfo* info);
    const ConfFSMInfo* get_StateInfo() const { return stateInfo; }
    const ConfFSMStateInfo* GetStateInfo(int stateType) const;
    bool IfHasState(int stateType) const { return GetStateInfo(stateType) != nullptr; }
    // 0 live, 1 movement, 2 action.
    static int GetStateLayer(int stateType);
    // The base action (which action state serves the type).
    static int GetActionState(int stateType);
    // Whether the user may move by this kind now; always for other entities.
    bool CurrentAllowMove(int moveKind) const;

    void Reset() override;
    void Clear() {}

    void set_FightStatus(int status) { FightStatus = status; }
    int get_FightStatus() const { return FightStatus; }
    bool IsPvEStatus() const { return (FightStatus & 1) != 0; }
    bool IsPvPStatus() const { return (FightStatus & 2) != 0; }
    bool IsFighting() const { return (FightStatus & 3) != 0; }
    int get_TargetId() const { return TargetId; }
    // A different id is kept and the owner told.
    void set_TargetId(int id);
    // Back to none, and the owner is told in any case.
    void ResetTargetId();
    // The riding change the action layer applies when it is free.
    int get_MountId() const { return pendingRide; }
    void set_MountId(int id) { pendingRide = id; }
    // Set while a mount is built under the character.
    bool get_IsMounting() const { return mounting != 0; }
    void set_IsMounting(int value) { mounting = value; }
    // The current scene's patrol points for automatic fighting, none when
    // its map has none; the patrol starts over.
    void InitWayPointsInfo();
    // --- the automatic fight ---------------------------------------------------
    // A temporary break lasts this long after its last start.
    static constexpr float TemporaryBreakSeconds = 1.5f;
    static constexpr int BreakTipCode = -50802;
    static constexpr int ResumeTipCode = -50801;

    bool get_IsFighting() const { return IsFighting(); }
    // On from where the entity stands, with a fresh skill list.
    void StartAutoFight();
    void StopAutoFight();
    // Nothing interrupts the automatic fight.
    bool InterruptAutoFight() const { return false; }
    // The learned skills of type 0 the player allows, by cast rank, and the normal attack.
    void InitSkillList();
    void FlushTargetTactics();
    void InitAutoFightStatus();
    void OnSceneChanged();
    // Holds the automatic fight for 1.5 s after the last call; every call is
    // counted in temporaryBreaks.
    void TemporaryBreakAutoFight(bool resetOrigin, bool showTip);
    bool IsTemporaryBreakAutoFight();
    // After a break the place the entity now stands becomes the origin.
    void DoAfterTemporayBreakAutoFight();
    // The skill the automatic fight casts next; none without any.
    std::shared_ptr<SkillData> GetSelectSkill();
    int temporaryBreaks = 0;

    // What the states read every frame comes first, so that it shares few
    // cache lines.
    CharacterEntity* owner;
    int requestedAI = 0;
    int requestedAction = 0;
    // 0 none, 1 die, 2 dead, 3 rebirth.
    int liveRequest = 0;
    int requestedFollow = 0;
    bool stateInfoReloaded = false;
    bool forceStand = false;
    int pendingStateType = -1;
    int pendingAllowMove = 3;
    float pendingDuration = 0;
    int replayStateType = -1;
    int currentStateType = -1;
    int currentAllowMove = 3;
    float currentDuration = 0;
    bool moveBreak = false;
    int killerId = 0;
    bool deathNotified = false;
    int pendingRide = 0;

private:
    const ConfFSMInfo* stateInfo = nullptr;
    int FightStatus = 0;
    int TargetId = 0;
    int mounting = 0;

public:
    // What was asked, newest last, for tests to read; a character asks all
    // session long, so only the latest asks are kept.
    static constexpr std::size_t KeptRequests = 256;
    std::vector<Request> requests;
    int resets = 0;
    std::unordered_map<int, const ConfFSMStateInfo*> stateInfos;

    // The automatic fight's data, filled by the auto-fight states.
    std::vector<std::shared_ptr<SkillData>> skillList;
    std::shared_ptr<SkillData> normalSkill;
    std::shared_ptr<SkillData> selectSkill;
    const ConfRuntime::PBAutoFightTacticsInfo* tacticsInfo = nullptr;
    float approachDistance = 0;
    // A tactic counter, zeroed when the automatic fight starts.
    int tacticCount = 0;
    float nextMedicineTime = 0;
    bool autoFighting = false;
    engine::Vector3 originPosition;
    bool searchWholeMap = false;
    float nextAITime = 0;
    int wayPointIndex = -1;
    const std::vector<ConfPointInfo>* wayPoints = nullptr;
    bool savedAutoFight = false;
    float breakEndTime = 0;
    bool inBreak = false;
    bool resetOriginAfterBreak = false;
    bool breakTip = false;
};

}  // namespace zt
