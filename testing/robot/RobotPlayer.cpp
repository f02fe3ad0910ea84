/*
 * Plays one simulated player as a chain of requests, where each server answer triggers the next
 * step. Start registers the answer handlers, connects and sends the login request; Update then
 * runs the network, which calls the handlers, and replays the recorded packets once the robot is
 * in the game. The login link carries the steps up to the join answer, whose handler moves the
 * same network object to the scene server. Failed steps end in Failed, which feeds the counter
 * shared through RobotClient.
 */
#include "testing/robot/RobotPlayer.h"

#include "login/flow/LoginConstants.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "protocol/ids/core.pb.h"
#include "testing/robot/RobotClient.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

// Start reads account and password, so whoever creates the robot has to set its own values before
// Start runs.
RobotPlayer::RobotPlayer() : password(RobotClient::DefaultPassword()) {}

// Only marks and counts: the link, state and replayIndex stay as they are.
void RobotPlayer::Failed() {
    // A robot is one failure however many of its steps go wrong.
    if (failed_) return;
    failed_ = true;
    ++RobotClient::failedCount;
}

// Logs a refusal but does not fail the robot, because a queued login is also a non-zero code; the
// caller decides.
bool RobotPlayer::CheckCode(int code) const {
    if (code == 0) return true;
    engine::Debug::LogWarning("RobotPlayer " + account + ": return code " + std::to_string(code));
    return false;
}

void RobotPlayer::Start() {
    using namespace std::placeholders;
    // Registered once for both links, since Register refuses a second handler for an id. The enter
    // answer arrives only after the move to the scene server.
    network.Register<pb::PBMsgS2CLoginInfoResponse>(pb::ID_CORE_LOGIN_INFO_RESPONSE,
                                                    std::bind(&RobotPlayer::OnLoginResponse, this, _1, _2));
    network.Register<pb::PBMsgS2CCreateRoleResponse>(pb::ID_CORE_CREATE_ROLE_RESPONSE,
                                                     std::bind(&RobotPlayer::OnCreateRoleResponse, this, _1, _2));
    network.Register<pb::PBMsgS2CJoinGameResponse>(pb::ID_CORE_JOIN_GAME_RESPONSE,
                                                   std::bind(&RobotPlayer::OnJoinGameResponse, this, _1, _2));
    network.Register<pb::PBMsgS2CEnterGameResponse>(pb::ID_CORE_ENTER_GAME_RESPONSE,
                                                    std::bind(&RobotPlayer::OnEnterGameResponse, this, _1, _2));
    state = 0;
    // A connect that fails at once does not set lost(), so Update would never count it; it has to
    // be counted here.
    if (!network.ConnectServer(RobotClient::loginIp, RobotClient::loginPort)) {
        Failed();  // nothing is sent on a connection that is not there
        return;
    }
    // Kept until the connect completes.
    pb::PBMsgC2SLoginInfoRequest request;
    request.set_user_name(account);
    request.set_passwd(password);
    Send(pb::ID_CORE_LOGIN_INFO_REQUEST, request);
}

void RobotPlayer::Update() {
    // The handlers run inside this call, so state may turn to 1 here and the replay below can
    // begin in the same frame.
    network.Update();
    if (state == 1 && record && network.connected()) {
        const float elapsed = engine::Time::time() - replayStart;
        // Stops at the first packet not yet due, so a later packet with an earlier time waits
        // behind it. With times 0.05, 0.1 and 30, a frame at 0.2 seconds sends two packets and
        // leaves replayIndex at 2.
        while (replayIndex < record->packet_size() && elapsed > record->packet(replayIndex).sending_time()) {
            const std::string& data = record->packet(replayIndex).sending_data();
            // The recorded bytes are a whole frame with its header, so they go out with the send
            // count they were recorded with. On false the index stays on the packet that was not
            // taken.
            if (!network.SendMessage(reinterpret_cast<const std::uint8_t*>(data.data()), 0,
                                     static_cast<int>(data.size())))
                break;
            ++replayIndex;
        }
    }
    // However it ended and whatever the robot was doing; our own close on the
    // move to the scene server is no loss.
    if (network.lost()) Failed();
}

void RobotPlayer::OnLoginResponse(int, const pb::PBMsgS2CLoginInfoResponse& response) {
    if (!CheckCode(response.return_code())) {
        // A queued robot waits for a later answer.
        if (response.return_code() != LoginConstants::QueueCode) Failed();
        return;
    }
    if (!response.has_role_list()) {
        engine::Debug::LogError("RobotPlayer " + account + ": the login answer has no role list");
        Failed();
        return;
    }
    if (response.role_list().account_role_size() > 0) {
        pb::PBMsgC2SJoinGameRequest join;
        join.set_role_id(response.role_list().account_role(0).role_id());
        Send(pb::ID_CORE_JOIN_GAME_REQUEST, join);
        return;
    }
    pb::PBMsgC2SCreateRoleRequest create;
    create.set_role_name(account);
    create.set_gender(RobotClient::gender);
    create.set_occup(RobotClient::occupation);
    create.set_face(RobotClient::faceId);
    create.set_star_sign(RobotClient::starSign);
    *create.mutable_role_fashion() = PlayerInfoManager::GetRoleFashionView(create.occup(), create.gender());
    Send(pb::ID_CORE_CREATE_ROLE_REQUEST, create);
}

void RobotPlayer::OnCreateRoleResponse(int, const pb::PBMsgS2CCreateRoleResponse& response) {
    // The empty list is refused as well, because account_role(0) below needs at least one entry.
    if (response.return_code() != 0 || response.role_list().account_role_size() == 0) {
        engine::Debug::LogError("RobotPlayer " + account + ": creating the role failed with code " +
                                std::to_string(response.return_code()));
        Failed();
        return;
    }
    pb::PBMsgC2SJoinGameRequest join;
    join.set_role_id(response.role_list().account_role(0).role_id());
    Send(pb::ID_CORE_JOIN_GAME_REQUEST, join);
}

// Runs inside the network's own Update and replaces the link there. The response was decoded into
// its own object, so its fields stay readable after the reconnect.
void RobotPlayer::OnJoinGameResponse(int, const pb::PBMsgS2CJoinGameResponse& response) {
    if (!CheckCode(response.return_code())) {
        Failed();
        return;
    }
    // ConnectServer closes the login link first, with whatever it still kept.
    if (!network.ConnectServer(response.scene_ip(), response.scene_port())) {
        Failed();
        return;
    }
    pb::PBMsgC2SEnterGameRequest enter;
    enter.set_scene_session(response.scene_session());
    enter.set_role_id(response.role_id());
    enter.set_account_id(response.account_id());
    Send(pb::ID_CORE_ENTER_GAME_REQUEST, enter);
}

// The code is checked before the repeat guard, so codes 0 then -3 leave the robot counted as both
// entered and failed, with state still 1.
void RobotPlayer::OnEnterGameResponse(int, const pb::PBMsgS2CEnterGameResponse& response) {
    if (!CheckCode(response.return_code())) {
        Failed();
        return;
    }
    // A robot enters once: a repeated answer would count it twice and
    // restart its replay, and one that failed first stays a failure.
    if (state == 1 || failed_) return;
    state = 1;
    replayStart = engine::Time::time();
    ++RobotClient::enteredCount;
}

}  // namespace zt
