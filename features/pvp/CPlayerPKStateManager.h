#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace zt {

class CPlayerPKStateManager;

// One step of a running duel; acts about ten times a second on scaled time.
class CPlayerPKState {
public:
    virtual ~CPlayerPKState() = default;

    virtual void OnEnter();
    virtual void OnExit(std::int32_t nextState);
    virtual void DoUpdate() {}

    void OnUpdate();
    void ComputeUpdateTime();
    void ChangeState(std::int32_t state);

    float nextUpdateTime = 0.0f;
    std::int32_t playerPkState = 0;
    CPlayerPKStateManager* playerPKStateManager = nullptr;
};

// State 1: the start countdown.
class CPlayerPKStateStart : public CPlayerPKState {
public:
    void OnEnter() override;
    void OnExit(std::int32_t nextState) override;
    // The countdown ends the state too, but a ready prompt already on screen
    // swallows ours and its end never comes: the state also ends on its own
    // once the countdown's time has passed.
    void DoUpdate() override;
    void EndCallBack();

    float endTime = 0.0f;
};

// State 2: the duel runs; leaving the area warns.
class CPlayerPKStateProcess : public CPlayerPKState {
public:
    void DoUpdate() override;
};

// State 3: outside the area, counting down to the give-up.
class CPlayerPKStateWarnning : public CPlayerPKState {
public:
    void OnEnter() override;
    void DoUpdate() override;

    float warnningLeftTime = 0.0f;
    float lastTickTime = 0.0f;
    float lastPromptValue = 0.0f;
};

class CPlayerPKStateManager {
public:
    static constexpr std::int32_t StateStart = 1, StateProcess = 2, StateWarnning = 3;

    CPlayerPKStateManager();

    void InsertState(std::int32_t number);
    void ChangeState(std::int32_t number);
    void OnUpdate();
    void ClearState() { curState = nullptr; }
    bool IsPK() const;
    // 0 without a state.
    std::int32_t CurStateNumber() const { return curState ? curState->playerPkState : 0; }

    CPlayerPKState* curState = nullptr;
    std::map<std::int32_t, std::unique_ptr<CPlayerPKState>> stateDict;
};

}  // namespace zt
