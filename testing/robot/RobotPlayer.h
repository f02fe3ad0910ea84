#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/robot_record.pb.h"
#include "testing/robot/RobotNetwork.h"

namespace zt {

// One simulated player: logs in on its own connection, creates a role when
// the account has none, joins, moves to the scene server, enters, then
// replays the recorded packets at their times. Any refused step, a failed
// connect or send and a lost link, in whatever state, count once in
// RobotClient::failedCount.
class RobotPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultAccount = "robot";

    std::string account = DefaultAccount;
    std::string password;
    RobotNetwork network;
    int state = 0;  // 0 logging in, 1 in the game
    float replayStart = 0.0f;
    std::shared_ptr<const pb::PBRobotSendingRecord> record;
    int replayIndex = 0;

    RobotPlayer();
    void Start() override;
    void Update() override;

    void OnLoginResponse(int id, const pb::PBMsgS2CLoginInfoResponse& response);
    void OnCreateRoleResponse(int id, const pb::PBMsgS2CCreateRoleResponse& response);
    void OnJoinGameResponse(int id, const pb::PBMsgS2CJoinGameResponse& response);
    void OnEnterGameResponse(int id, const pb::PBMsgS2CEnterGameResponse& response);

    bool failed() const { return failed_; }

private:
    void Failed();
    bool CheckCode(int code) const;
    // A request that is not taken leaves the robot stuck: it fails.
    template <class T>
    void Send(int id, const T& request) {
        if (!network.SendMessage(id, request)) Failed();
    }

    bool failed_ = false;
};

}  // namespace zt
