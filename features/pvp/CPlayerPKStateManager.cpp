/*
 * Runs a duel on the client as a small state machine: countdown, fight, and a warning while the
 * player is outside the area. The manager owns one object per state and reuses it, so OnEnter has
 * to set up whatever an earlier stay left behind. OnUpdate drives the current state, which limits
 * itself to one DoUpdate per TickInterval. The fight and the warning swap as the player crosses
 * the border, and a warning that runs out gives the duel up. Position and duel data are read
 * afresh from the managers on each check.
 */
#include "features/pvp/CPlayerPKStateManager.h"

#include <algorithm>
#include <cmath>

#include "combat/skills/SkillCommon.h"
#include "core/ClientEventManager.h"
#include "features/pvp/PlayerPKManager.h"
#include "features/pvp/PlayerPKMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
constexpr float TickInterval = 0.1f;
PlayerPKManager* Duels() { return Singleton<PlayerPKManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
// Distance is measured from the duel's origin point, not from the opponent.
bool OutOfArea(const UserEntity* user) {
    return Duels()->IsOutRange(SkillCommon::GetDistance(user->get_position(), Duels()->curPkOriginPos));
}
}  // namespace

// --- the base state ----------------------------------------------------------------------------

void CPlayerPKState::OnEnter() { ComputeUpdateTime(); }

void CPlayerPKState::OnExit(std::int32_t) {}

void CPlayerPKState::OnUpdate() {
    // The next time is set from now, not from the missed deadline, so a long frame is not made up
    // for. With a deadline of 0.1 and a frame at 0.35, DoUpdate runs once and the next is due at
    // 0.45.
    if (nextUpdateTime > engine::Time::time()) return;
    ComputeUpdateTime();
    DoUpdate();
}

void CPlayerPKState::ComputeUpdateTime() { nextUpdateTime = engine::Time::time() + TickInterval; }

void CPlayerPKState::ChangeState(std::int32_t state) {
    if (playerPKStateManager) playerPKStateManager->ChangeState(state);
}

// --- 1: the start countdown --------------------------------------------------------------------

void CPlayerPKStateStart::OnEnter() {
    ComputeUpdateTime();
    // The server's seconds, kept between none and the duel's own length: a
    // countdown beyond it would outlast the duel it opens.
    float seconds = Duels()->start_left_time;
    // Written as a negated test so that a NaN also becomes 0; a plain "seconds <= 0" would let it
    // through.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    seconds = std::min(seconds, Duels()->pkTotalTime());
    // The end keeps the fraction while the prompt gets whole seconds: 4.7 shows a countdown from
    // 4, and DoUpdate waits the full 4.7.
    endTime = engine::Time::time() + seconds;
    // Not negative, so the floor is the cut toward zero.
    ScreenPromptManager::GetInstance()->PlayReadyTime(engine::Mathf::FloorToInt(seconds),
                                                      ECountDownEffect::Ready,
                                                      CommonDelegate::ParamDelegate([](const runtime::Box&) {
                                                          // The duel may be gone by the countdown's end.
                                                          if (!PlayerPKManager::HasInstance()) return;
                                                          // The machine and its state are looked up again
                                                          // instead of captured, since either may have changed
                                                          // while the prompt ran. The cast gives null for no
                                                          // state or for a different one.
                                                          CPlayerPKStateManager* machine = Duels()->stateManager();
                                                          if (!machine) return;
                                                          auto* start = dynamic_cast<CPlayerPKStateStart*>(machine->curState);
                                                          if (start) start->EndCallBack();
                                                      }));
}

void CPlayerPKStateStart::DoUpdate() {
    if (engine::Time::time() >= endTime) ChangeState(CPlayerPKStateManager::StateProcess);
}

void CPlayerPKStateStart::EndCallBack() {
    // A countdown of a duel already started or ended must not start one.
    if (playerPKStateManager && playerPKStateManager->curState == this) ChangeState(CPlayerPKStateManager::StateProcess);
}

void CPlayerPKStateStart::OnExit(std::int32_t nextState) {
    // State 0 means no next state, so a countdown that leads nowhere plays no start effect and
    // raises no relation event.
    if (nextState == 0) return;
    Duels()->PlayStartEffect();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PlayerPKManager::RelationEvent, false, 0.0f,
                                                                      Duels()->curEntityId);
}

// --- 2: the duel runs --------------------------------------------------------------------------

void CPlayerPKStateProcess::DoUpdate() {
    UserEntity* user = User();
    if (!user) {
        Duels()->Clear();
        return;
    }
    if (OutOfArea(user)) ChangeState(CPlayerPKStateManager::StateWarnning);
}

// --- 3: out of the area ------------------------------------------------------------------------

void CPlayerPKStateWarnning::OnEnter() {
    ComputeUpdateTime();
    // Every step out of the area gets the full warning time again; nothing carries over from an
    // earlier one.
    warnningLeftTime = Duels()->giveUpWarnningTime();
    lastPromptValue = 0.0f;
    lastTickTime = engine::Time::time();
}

void CPlayerPKStateWarnning::DoUpdate() {
    UserEntity* user = User();
    if (!user) {
        Duels()->Clear();
        return;
    }
    if (!OutOfArea(user)) ChangeState(CPlayerPKStateManager::StateProcess);
    // The time step runs even when the player has just come back.
    const float now = engine::Time::time();
    // Subtracts the time really passed, as ticks come at least TickInterval apart and often later.
    warnningLeftTime -= now - lastTickTime;
    lastTickTime = now;
    if (warnningLeftTime < 0) {
        PlayerPKMsgHandler::SendPlayerPkGiveUpRequest(pb::GiveUp_OverStep);
        Duels()->CancelPK();
        return;
    }
    // The prompt shows the started second and only when it changes: 4.9 left is cut to 4 and shows
    // 5, and the next prompt, 4, comes once less than 4 is left. The last one shown is 1.
    const float whole = std::trunc(warnningLeftTime);
    if (whole == lastPromptValue) return;
    lastPromptValue = whole;
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(PlayerPKManager::OutRangeCode,
                                                        std::to_string(engine::Mathf::FloorToInt(whole) + 1));
}

// --- the machine -------------------------------------------------------------------------------

CPlayerPKStateManager::CPlayerPKStateManager() {
    for (std::int32_t number : {StateStart, StateProcess, StateWarnning}) InsertState(number);
}

void CPlayerPKStateManager::InsertState(std::int32_t number) {
    std::unique_ptr<CPlayerPKState> state;
    switch (number) {
        case StateStart: state = std::make_unique<CPlayerPKStateStart>(); break;
        case StateProcess: state = std::make_unique<CPlayerPKStateProcess>(); break;
        case StateWarnning: state = std::make_unique<CPlayerPKStateWarnning>(); break;
        default: return;
    }
    // The number must match the map key, because ChangeState and CurStateNumber read it from the
    // state. The back pointer does not own; the map owns the states.
    state->playerPkState = number;
    state->playerPKStateManager = this;
    stateDict[number] = std::move(state);
}

void CPlayerPKStateManager::ChangeState(std::int32_t number) {
    if (curState) {
        // Asking for the running state does nothing, so it neither restarts a countdown nor
        // refills the warning time.
        if (curState->playerPkState == number) return;
        CPlayerPKState* leaving = curState;
        // Cleared before OnExit, so code called from there sees state 0 and cannot make the same
        // state exit twice.
        curState = nullptr;
        leaving->OnExit(number);
    }
    auto found = stateDict.find(number);
    // A number without an entry, such as 0, leaves the machine idle. Otherwise curState is set
    // before OnEnter, so the new state already counts as current there.
    curState = found == stateDict.end() ? nullptr : found->second.get();
    if (curState) curState->OnEnter();
}

void CPlayerPKStateManager::OnUpdate() {
    // A state may switch to another inside its own update: the old object stays in stateDict, so
    // its running method can finish.
    if (curState) curState->OnUpdate();
}

// The start countdown does not count as a duel yet; being outside the area still does.
bool CPlayerPKStateManager::IsPK() const {
    const std::int32_t number = CurStateNumber();
    return number == StateProcess || number == StateWarnning;
}

}  // namespace zt
