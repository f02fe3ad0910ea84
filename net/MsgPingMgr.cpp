#include "net/MsgPingMgr.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "core/FPSCounter.h"
#include "core/GameSession.h"
#include "core/services/GameStates.h"
#include "net/MsgPingMgrHandler.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "protocol/messages/core.pb.h"

namespace zt {

namespace {

// Game seconds to the ping's key: truncated toward zero in float arithmetic;
// beyond 32 bits (after some 24 days) the managed float-to-int conversion gives
// the lowest int, which is kept rather than left undefined.
std::int32_t MillisecondKey(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    if (!(milliseconds > -2147483648.0f && milliseconds < 2147483648.0f)) return INT32_MIN;
    return static_cast<std::int32_t>(milliseconds);
}

}  // namespace

void MsgPingMgr::StartMsgPing() {
    StopMsgPing();
    session_ = GameSession::Current();
    vp_Timer::In(0.0f, vp_Timer::Callback(this, &MsgPingMgr::PingGameServer, "PingGameServer"), 0, PingInterval,
                 &timer_);
    FPSCounter::getDelay = FPSCounter::FloatDelegate(this, &MsgPingMgr::GetCostTime, "GetCostTime");
    pinging_ = true;
    lastSendTime_ = -1.0f;
    lastReplyTime_ = -1.0f;
}

void MsgPingMgr::StopMsgPing() {
    if (pinging_) {
        timer_.Cancel();
        pinging_ = false;
    }
    lateCount_ = 0;
    lastSendTime_ = -1.0f;
    lastReplyTime_ = -1.0f;
}

void MsgPingMgr::PingGameServer() {
    // Back to login: the login level may still be loading, and neither a
    // ping nor a late count's close belongs to the next session.
    if (session_ != GameSession::Current()) {
        StopMsgPing();
        return;
    }
    const float now = engine::Time::time();
    if (pinging_ && lastSendTime_ > 0.0f && lastReplyTime_ > 0.0f &&
        services::GameStates().GetCurrentStateId() == PlayStateId &&
        lastSendTime_ - lastReplyTime_ > LateThreshold) {
        if (++lateCount_ >= LateTicksToDisconnect) {
            StopMsgPing();
            const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
            engine::Debug::LogError("MsgPingMgr: the game server stopped answering the ping (tick " +
                                    std::to_string(tick) + ")");
            engine::Debug::LogError("MsgPingMgr: closing the game connection");
            MonoBehaviourSingle<NetManager>::GetInstance()->DisConnect(0, false);
            return;
        }
    }
    auto request = std::make_shared<pb::PBMsgC2SPingRequest>();
    request->set_key(MillisecondKey(now));
    MsgPingMgrHandler::SendRequestMsgPing(request);
    lastSendTime_ = now;
    engine::Debug::Log("MsgPingMgr: ping at " + std::to_string(static_cast<int>(now)) + " s");
}

void MsgPingMgr::OnMsgPingResponse(const std::shared_ptr<pb::PBMsgS2CPingResponse>& record) {
    lateCount_ = 0;
    const float now = engine::Time::time();
    lastReplyTime_ = now;
    if (record) costTime_ = (now - static_cast<float>(record->key()) / 1000.0f) * 1000.0f;
}

}  // namespace zt
