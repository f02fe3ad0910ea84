#pragma once

#include <memory>

#include "core/Singleton.h"
#include "platform/timer/vp_Timer.h"

namespace zt::pb {
class PBMsgS2CPingResponse;
}

namespace zt {

// The ping watchdog: while in the world, a ping every 5 seconds and its round
// trip; four late ticks in a row in the play state give the connection up
// (a loud close, so the login flow's disconnection dialog follows). The way
// back to login ends the pings at their next tick.
class MsgPingMgr : public Singleton<MsgPingMgr> {
public:
    static constexpr float PingInterval = 5.0f;
    static constexpr float LateThreshold = 1.0f;
    static constexpr int LateTicksToDisconnect = 4;
    static constexpr int PlayStateId = 6;

    void StartMsgPing();
    void StopMsgPing();
    // The timer's tick.
    void PingGameServer();
    void OnMsgPingResponse(const std::shared_ptr<pb::PBMsgS2CPingResponse>& record);

    // Milliseconds between the latest ping and its answer; 0 until the first answer.
    float GetCostTime() const { return costTime_; }
    float CostTime() const { return costTime_; }
    bool pinging() const { return pinging_; }
    int lateCount() const { return lateCount_; }
    float lastSendTime() const { return lastSendTime_; }
    float lastReplyTime() const { return lastReplyTime_; }

private:
    float costTime_ = 0.0f;
    bool pinging_ = false;
    float lastSendTime_ = -1.0f;
    float lastReplyTime_ = -1.0f;
    int lateCount_ = 0;
    // The session the pings were started in.
    int session_ = 0;
    vp_Timer::Handle timer_;
};

}  // namespace zt
