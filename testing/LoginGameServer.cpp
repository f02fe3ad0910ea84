/*
 * Plays the login server and up to two scene servers for one account, from sign-in through role
 * choice to life in the scene. Login answers the role list, join issues a scene session, and enter
 * checks that session before sending the first world state. Both scenes use the same feature
 * scripts, so their state carries over when the player is moved. Responders, the scene thread and
 * the test's own calls share the sessions, roles and queue position under lock_. Helpers that take
 * no lock, such as RoleList, rely on their callers for it.
 */
#include "testing/LoginGameServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "login/flow/LoginConstants.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/skill.pb.h"
#include "testing/HeadInfoServerScript.h"
#include "testing/LoginDataSet.h"
#include "testing/StatesServerScript.h"
#include "testing/TeamFixture.h"
#include "testing/WalkServerScript.h"
#include "testing/WeatherServerScript.h"
#include "testing/WorldLevelServerScript.h"

namespace zt::testing {

namespace {

using Out = std::vector<FakeGameServer::OutFrame>;

int Now() {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count());
}

}  // namespace

LoginGameServer::LoginGameServer(std::filesystem::path rolesFile)
    : account(LoginConstants::DemoAccount),
      password(LoginConstants::DemoPassword),
      rolesFile_(std::move(rolesFile)) {
    // Saved roles are loaded before the login responders are installed, so the first role list
    // already contains them.
    LoadRoles();
    shop.FillDemo();
    rankArena.FillDemo();
    login_.AnswerRequest(pb::ID_CORE_LOGIN_INFO_REQUEST, [this](const auto& request) { return OnLogin(request); });
    login_.AnswerRequest(pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST, [this](const auto&) { return OnQueue(); });
    login_.AnswerRequest(pb::ID_CORE_CREATE_ROLE_REQUEST, [this](const auto& request) { return OnCreate(request); });
    login_.AnswerRequest(pb::ID_CORE_JOIN_GAME_REQUEST,
                         [this](const auto& request) { return OnJoin(request); });
    // Only the waiting time is answered; the role stays in the role list.
    login_.AnswerRequest(pb::ID_CORE_DELETE_ROLE_REQUEST, [this](const auto& request) {
        auto asked = Decode<pb::PBMsgC2SDeleteRoleRequest>(request.body);
        pb::PBMsgS2CDeleteRoleResponse answer;
        answer.set_role_id(asked.role_id());
        answer.set_delete_left_time(deleteLeftTime);
        return Out{{pb::ID_CORE_DELETE_ROLE_RESPONSE, Encode(answer)}};
    });
    login_.AnswerRequest(pb::ID_CORE_CANCLE_DELETE_ROLE_REQUEST, [](const auto& request) {
        auto asked = Decode<pb::PBMsgC2SCancleDeleteRoleRequest>(request.body);
        pb::PBMsgS2CCancleDeleteRoleResponse answer;
        answer.set_role_id(asked.role_id());
        return Out{{pb::ID_CORE_CANCLE_DELETE_ROLE_RESPONSE, Encode(answer)}};
    });
    // Handing in the demo task raises the player a level. Set once, here: the
    // second scene's script comes while the first scene's thread may call it.
    tasks.handInAward = [this] {
        std::lock_guard guard(lock_);
        return demoGrowth ? GrowthServerScript::LevelRiseFrames(joinedRole_) : std::vector<FakeGameServer::OutFrame>{};
    };
    ScriptScene(scene_);
}

LoginGameServer::~LoginGameServer() { Stop(); }

// Setting stopping_ under the lock keeps the scene thread from missing the signal between its
// check and its sleep. It also keeps the enter responder from starting a new thread. The join
// comes last and is skipped when no thread is left, as when the destructor repeats an earlier
// Stop.
void LoginGameServer::Stop() {
    FakeGameServer* second = nullptr;
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        second = secondScene_.get();
    }
    sceneStop_.notify_all();
    // Outside the lock: a responder the stop waits for may be taking it.
    login_.Stop();
    scene_.Stop();
    if (second) second->Stop();
    if (sceneThread_.joinable()) sceneThread_.join();
}

// Created on first use and given the recording choice made so far. ScriptScene runs with lock_
// held here, so it must not take the lock itself; only the callbacks it installs may do that,
// later.
FakeGameServer& LoginGameServer::secondScene() {
    std::lock_guard guard(lock_);
    if (!secondScene_) {
        secondScene_ = std::make_unique<FakeGameServer>();
        secondScene_->SetRecordFrames(recordFrames_);
        ScriptScene(*secondScene_);
    }
    return *secondScene_;
}

void LoginGameServer::SetRecordFrames(bool record) {
    std::lock_guard guard(lock_);
    recordFrames_ = record;
    login_.SetRecordFrames(record);
    scene_.SetRecordFrames(record);
    if (secondScene_) secondScene_->SetRecordFrames(record);
}

namespace {

// The demo's second player, as the scene brings him into view.
pb::PBMsgS2CEntityInVision PartnerInView() {
    pb::PBMsgS2CEntityInVision vision;
    pb::PBEntity* partner = vision.add_entity();
    partner->set_entity_id(LoginConstants::DemoPartnerEntityId);
    partner->set_entity_type(1);
    pb::PBPlayerMainData* data = partner->mutable_player_main_data();
    data->set_role_id(LoginConstants::DemoPartnerRoleId);
    data->set_name(LoginConstants::DemoPartnerName);
    data->set_role_level(12);
    partner->mutable_position()->set_x(42);
    partner->mutable_position()->set_z(38);
    return vision;
}

}  // namespace

// Runs once for each scene server. The member scripts are installed on both, so bag, guild or task
// state is common to them.
void LoginGameServer::ScriptScene(FakeGameServer& server) {
    bag.Install(server);
    guild.Install(server);
    equip.Install(server);
    shop.Install(server);
    rankArena.Install(server);
    fight.Install(server);
    companion.Install(server);
    npcs.Install(server);
    PortalServerScript::Install(server);
    WalkServerScript::Install(server);
    social.Install(server);
    tasks.Install(server);
    starSigns.Install(server);
    WorldLevelServerScript::Install(server);
    ScriptTeamReplies(
        server, TeamId,
        [this] {
            std::lock_guard guard(lock_);
            // The name stays empty when the joined role is in neither role list.
            std::string name;
            const pb::AccountRoleList4Login list = RoleList();
            for (const auto& role : list.account_role())
                if (role.role_id() == joinedRole_) name = role.role_name();
            return TeamMemberSpec{joinedRole_, name, 1};
        },
        TeamMemberSpec{LoginConstants::DemoPartnerRoleId, LoginConstants::DemoPartnerName, 12});
    server.AnswerRequest(pb::ID_CORE_ENTER_GAME_REQUEST, [this, &server](const auto& request) {
        Out out = OnEnter(request);
        // OnEnter takes and releases lock_ itself, so the lock is taken here only after it
        // returns. A refusal holds one frame and an ignored request none, so more than one frame
        // means the player got in. A finished thread stays joinable until Stop joins it, so the
        // scene's scripted events play once per LoginGameServer, however often a player enters.
        std::lock_guard guard(lock_);
        // Once stopping, no thread: the stop may already have joined the last one.
        if (sceneId > 0 && out.size() > 1 && !stopping_ && !sceneThread_.joinable())
            sceneThread_ = std::thread([this, &server, connection = request.connection] { SceneLife(&server, connection); });
        return out;
    });
}

// Takes no lock: callers hold lock_. The preset roles come first, then the created ones.
pb::AccountRoleList4Login LoginGameServer::RoleList() const {
    pb::AccountRoleList4Login list;
    for (const auto& role : roles) *list.add_account_role() = role;
    for (const auto& role : created_) *list.add_account_role() = role;
    return list;
}

std::vector<pb::AccountRole4Login> LoginGameServer::Roles() const {
    std::lock_guard guard(lock_);
    const auto list = RoleList();
    return {list.account_role().begin(), list.account_role().end()};
}

int LoginGameServer::LastSession() const {
    std::lock_guard guard(lock_);
    return session_;
}

Out LoginGameServer::OnLogin(const FakeGameServer::ReceivedFrame& request) {
    const auto asked = Decode<pb::PBMsgC2SLoginInfoRequest>(request.body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CLoginInfoResponse answer;
    // An empty robotPassword turns robots off; otherwise an empty password in the request would
    // match it.
    const bool robot = !robotPassword.empty() && asked.passwd() == robotPassword;
    // A request with a token and no password is an SDK sign-in. It is judged by the sdkToken
    // callback and fails when none is set; any other request must carry the digest of account and
    // password.
    const bool sdkForm = asked.passwd().empty() && !asked.token().empty();
    const bool signedIn = sdkForm ? sdkToken && sdkToken(asked.user_name(), asked.token())
                                  : asked.passwd() == LoginConstants::PasswordDigest(account, password);
    // Robots skip the checks on name, client type, gateway and game. For others, a gameId of 0
    // accepts any game.
    const bool known = robot || (asked.user_name() == account && signedIn &&
                       asked.client_type() == LoginConstants::ClientType && asked.gateway_id() == GatewayId &&
                       (gameId == 0 || asked.game_id() == gameId));
    if (!known) {
        answer.set_return_code(WrongPasswordCode);
        return {{pb::ID_CORE_LOGIN_INFO_RESPONSE, Encode(answer)}};
    }
    // A negative queuePos_ means nobody has queued yet. With queueStart at 5 the first valid login
    // gets the queue code and position 5; later logins find the position set and go on to the
    // checks below.
    if (queueStart > 0 && queuePos_ < 0) {
        queuePos_ = queueStart;
        answer.set_return_code(LoginConstants::QueueCode);
        answer.set_queue_pos(queuePos_);
        return {{pb::ID_CORE_LOGIN_INFO_RESPONSE, Encode(answer)}};
    }
    if (loginCode != 0) {
        answer.set_return_code(loginCode);
        return {{pb::ID_CORE_LOGIN_INFO_RESPONSE, Encode(answer)}};
    }
    answer.set_return_code(0);
    answer.set_account_id(AccountId);
    answer.set_user_name(robot ? asked.user_name() : account);
    *answer.mutable_role_list() = RoleList();
    return {{pb::ID_CORE_LOGIN_INFO_RESPONSE, Encode(answer)}};
}

// Each query moves the queue forward by queueStep. From position 5 with a step of 2 the answers
// are 3, 1 and 0, and the one with 0 also carries the login answer with the role list. After that,
// queries get no reply.
Out LoginGameServer::OnQueue() {
    std::lock_guard guard(lock_);
    if (queuePos_ <= 0) return {};
    // Clamped at 0 because a negative position would make OnLogin start the queue again.
    queuePos_ = std::max(0, queuePos_ - queueStep);
    pb::PBMsgS2CLoginQueueInfoResonse position;
    position.set_queue_pos(queuePos_);
    Out out{{pb::ID_S2C_LOGIN_QUEUE_INFO_RESPONSE, Encode(position)}};
    if (queuePos_ == 0) {
        pb::PBMsgS2CLoginInfoResponse answer;
        answer.set_account_id(AccountId);
        answer.set_user_name(account);
        *answer.mutable_role_list() = RoleList();
        out.push_back({pb::ID_CORE_LOGIN_INFO_RESPONSE, Encode(answer)});
    }
    return out;
}

Out LoginGameServer::OnCreate(const FakeGameServer::ReceivedFrame& request) {
    const auto asked = Decode<pb::PBMsgC2SCreateRoleRequest>(request.body);
    std::lock_guard guard(lock_);
    pb::AccountRole4Login role;
    // The new id counts both lists: with two preset roles and one created, the next is FirstRoleId
    // + 3. Ids stay distinct only as long as neither list shrinks.
    role.set_role_id(FirstRoleId + static_cast<int>(roles.size() + created_.size()));
    role.set_role_name(asked.role_name());
    role.set_role_level(1);
    role.set_gender_id(asked.gender());
    role.set_occup(asked.occup());
    role.set_role_face(asked.face());
    role.set_star_sign(asked.star_sign());
    *role.mutable_role_fashion() = asked.role_fashion();
    role.set_create_time(Now());
    role.set_last_login_time(Now());
    created_.push_back(role);
    // Saved before the answer is returned, so a role the client has seen is already written out.
    SaveRoles();
    pb::PBMsgS2CCreateRoleResponse answer;
    *answer.mutable_role_list() = RoleList();
    return {{pb::ID_CORE_CREATE_ROLE_RESPONSE, Encode(answer)}};
}

Out LoginGameServer::OnJoin(const FakeGameServer::ReceivedFrame& request) {
    const auto asked = Decode<pb::PBMsgC2SJoinGameRequest>(request.body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CJoinGameResponse answer;
    answer.set_scene_ip("127.0.0.1");
    answer.set_scene_port(scenePort > 0 ? scenePort : scene_.port());
    answer.set_role_id(asked.role_id());
    answer.set_account_id(AccountId);
    // The counter is raised first and then scaled, so a counter at 0 gives session 1017. OnEnter
    // and OrderMove use the same formula, and all three must change together.
    answer.set_scene_session(++session_ * 1000 + 17);
    joinedRole_ = asked.role_id();
    // Many robots may join before the first one enters, while session_ and joinedRole_ remember
    // just the latest join. The map keeps each robot's session with its role.
    if (!robotPassword.empty()) robotSessions_[answer.scene_session()] = asked.role_id();
    return {{pb::ID_CORE_JOIN_GAME_RESPONSE, Encode(answer)}};
}

// The player's entity id equals the role id. The NPCs stand in a row at z 40, three units apart:
// the first at x 44, the third at x 50.
pb::PBMsgS2CEnterGameResponse LoginGameServer::EnterGameAnswer(int roleId, int npcCount) {
    pb::PBMsgS2CEnterGameResponse answer;
    answer.set_return_code(0);
    answer.set_role_id(roleId);
    pb::PBEntity* user = answer.mutable_user_entity();
    user->set_entity_id(roleId);
    user->set_entity_type(0);
    user->mutable_player_main_data()->set_role_id(roleId);
    user->mutable_position()->set_x(40);
    user->mutable_position()->set_z(40);
    for (int i = 0; i < npcCount; ++i) {
        pb::PBEntity* npc = answer.add_entity();
        npc->set_entity_id(FirstNpcId + i);
        npc->set_entity_type(2);
        npc->set_template_id(static_cast<std::uint32_t>(FirstNpcTemplate + i));
        npc->mutable_position()->set_x(44.0f + 3.0f * static_cast<float>(i));
        npc->mutable_position()->set_z(40);
    }
    answer.mutable_numericals();
    answer.set_server_time(1767000000);
    answer.mutable_title_list()->set_wear_title(0);
    answer.mutable_played_drama_list()->add_drama_id(301);
    answer.set_msg_recv_reset(0x10005);
    return answer;
}

Out LoginGameServer::OnEnter(const FakeGameServer::ReceivedFrame& request) {
    const auto asked = Decode<pb::PBMsgC2SEnterGameRequest>(request.body);
    // Swallows the configured number of requests without any reply; with 2, the third is handled.
    // A failed exchange reloads left, so the loop tests the current value again and never takes
    // the counter below 0. Swallowed requests are not counted in enters_.
    for (int left = unansweredEnters.load(); left > 0;)
        if (unansweredEnters.compare_exchange_weak(left, left - 1)) return {};
    std::lock_guard guard(lock_);
    ++enters_;
    pb::PBMsgS2CEnterGameResponse answer;
    const auto robotSession = robotSessions_.find(asked.scene_session());
    const bool robot = robotSession != robotSessions_.end() && robotSession->second == asked.role_id();
    // An ordinary player must present the session issued last, so a newer join or an ordered move
    // makes the older session invalid.
    if (!robot && (asked.scene_session() != session_ * 1000 + 17 || asked.role_id() != joinedRole_ ||
                   asked.gateway_id() != static_cast<int>(GatewayId))) {
        answer.set_return_code(BadSessionCode);
        return {{pb::ID_CORE_ENTER_GAME_RESPONSE, Encode(answer)}};
    }
    // A negative refuseEnters refuses all entries; 2 refuses while enters_ is at most 2. Requests
    // with a bad session were counted above as well and use up part of that number.
    if (refuseEnters < 0 || enters_ <= refuseEnters) {
        answer.set_return_code(refuseCode);
        return {{pb::ID_CORE_ENTER_GAME_RESPONSE, Encode(answer)}};
    }
    // A scene session is entered once: kept past it, a long load test's robots would pile up.
    if (robot) robotSessions_.erase(robotSession);
    // Replaces the whole answer, so fields set before this line would be lost.
    answer = EnterGameAnswer(asked.role_id(), NpcCount);
    answer.set_account_id(asked.account_id());
    if (clientData) *answer.mutable_client_data() = *clientData;
    guild.SetAsker(asked.role_id());
    if (guild.HasGuild()) {
        pb::PBEntity* user = answer.mutable_user_entity();
        user->set_camp_id(1);
        user->mutable_player_main_data()->set_guild_id(guild.GuildId());
        user->mutable_player_main_data()->set_guild_title(guild.TitleOf(asked.role_id()));
    }
    // Read once, so the silver in the answer and the pack message below depend on the same result.
    const bool hasBag = bag.HasBag();
    if (hasBag) answer.mutable_numericals()->set_silver(bag.Silver());
    // The accepting answer leads the list; later frames build on a player who has already entered.
    Out out{{pb::ID_CORE_ENTER_GAME_RESPONSE, Encode(answer)},
            {pb::ID_CORE_ENTER_GAME_NOTICE, Encode(pb::PBMsgEnterGameNotice())},
            {pb::ID_FIGHT_SKILL_LIST_NOTIFY, Encode(SkillList())},
            {pb::ID_CORE_ENTITY_IN_VISION, Encode(PartnerInView())}};
    if (hasBag) {
        // The bag's message is parsed again so that the equipment storage can travel inside the
        // same pack message.
        pb::PBMsgS2CItemPackInit init;
        init.ParseFromString(bag.InitBody());
        if (equip.HasStorage()) *init.mutable_equip_storage() = equip.Storage();
        out.push_back({pb::ID_ITEM_PACK_INIT, init.SerializeAsString()});
    }
    companion.SetRider(asked.role_id());
    npcs.SetGatherer(asked.role_id());
    for (auto& frame : companion.EnterFrames()) out.push_back(std::move(frame));
    for (auto& frame : social.EnterFrames()) out.push_back(std::move(frame));
    if (demoTasks)
        for (auto& frame : tasks.EnterFrames()) out.push_back(std::move(frame));
    if (demoGrowth)
        for (auto& frame : growth.EnterFrames()) out.push_back(std::move(frame));
    if (demoGrowth)
        for (auto& frame : starSigns.EnterFrames()) out.push_back(std::move(frame));
    // The scene change follows the bag, companion, social and other state frames. With sceneId at
    // 0 the player enters without one, and the scene thread is not started either.
    if (sceneId > 0) {
        for (auto& frame : SceneChangeFrames()) out.push_back(std::move(frame));
        out.push_back(WeatherServerScript::WeatherNotice());
        out.push_back(WalkServerScript::SpeedUpdate(asked.role_id()));
    }
    return out;
}

// With both demo flags off the list is empty, but OnEnter still sends it.
pb::PBSkillInfoList LoginGameServer::SkillList() const {
    pb::PBSkillInfoList list = demoFight ? FightServerScript::DemoSkillList() : pb::PBSkillInfoList();
    if (demoGrowth) *list.add_skilllist() = GrowthServerScript::TreasureSkill();
    return list;
}

// The partner appears again, so the vision sent after the scene change holds him too. The extra
// characters stand at z 44, two units apart from x 36; SceneLife later refers to the first two by
// their ids.
Out LoginGameServer::SceneChangeFrames() const {
    pb::PBMsgS2CChangeScene change;
    change.set_scene_id(sceneId);
    change.mutable_position()->set_x(40);
    change.mutable_position()->set_z(40);
    pb::PBMsgS2CEntityInVision vision = PartnerInView();
    NpcServerScript::AddToVision(vision);
    PortalServerScript::AddToVision(vision);
    HeadInfoServerScript::AddToVision(vision);
    for (int i = 0; i < SceneCharacters; ++i) {
        pb::PBEntity* character = vision.add_entity();
        character->set_entity_id(FirstCharacterId + i);
        character->set_entity_type(1);
        character->mutable_player_main_data()->set_role_id(FirstCharacterId + i);
        character->mutable_position()->set_x(36.0f + 2.0f * static_cast<float>(i));
        character->mutable_position()->set_z(44);
    }
    if (demoFight) *vision.add_entity() = FightServerScript::DemoMonsterEntity();
    return {{pb::ID_SCEEN_ENTITY_CHANGE_SCENE, Encode(change)}, {pb::ID_CORE_ENTITY_IN_VISION, Encode(vision)}};
}

void LoginGameServer::SceneLife(FakeGameServer* server, int connection) {
    // Waits under the lock, sends after it: the server's responders take
    // the lock too. A send after a stop is refused or never written.
    auto lives = [this](auto span) {
        // Waits out the span and returns true, or returns false as soon as stopping_ is set, which
        // ends SceneLife at once.
        std::unique_lock guard(lock_);
        return !sceneStop_.wait_for(guard, span, [this] { return stopping_; });
    };
    auto send = [&](const Out& frames) {
        for (const auto& frame : frames) server->SendTo(connection, frame.id, frame.body);
    };
    if (!lives(sceneLife)) return;
    // After one sceneLife the first character walks from x 36 to x 30. After a second one its
    // neighbour leaves the view and the death frames follow; the rebirth comes DeadAfter later.
    pb::PBMsgS2CEntityPositionUpdate move;
    move.set_entity_id(FirstCharacterId);
    move.mutable_position()->set_x(30);
    move.mutable_position()->set_z(44);
    move.set_speed(3.0f);
    send({{pb::ID_CORE_ENTITY_UPDATE_POSITION, Encode(move)}});
    send(social.LaterFrames());
    if (!lives(sceneLife)) return;
    pb::PBMsgS2CEntityOutVision out;
    out.add_entity_id(FirstCharacterId + 1);
    send({{pb::ID_CORE_ENTITY_OUT_VISION, Encode(out)}});
    // Another dies, lies dead and is revived.
    send(StatesServerScript::DeathFrames());
    if (!lives(StatesServerScript::DeadAfter)) return;
    send(StatesServerScript::RebirthFrames());
}

// secondScene takes lock_ itself, so it is called before the guard below. The new session replaces
// the old one while joinedRole_ stays, so the same role can enter the second scene with it. The
// order goes out through the first scene after the lock is released.
void LoginGameServer::OrderMove() {
    FakeGameServer& target = secondScene();
    pb::PBMsgS2CChangeServer move;
    {
        std::lock_guard guard(lock_);
        move.set_service_ip("127.0.0.1");
        move.set_service_port(target.port());
        move.set_session(++session_ * 1000 + 17);
    }
    scene_.Send(pb::ID_CORE_CHANGE_SERVER, Encode(move));
}

// Writes the created roles only, since saving the preset ones as well would list them twice after
// a reload. An empty path keeps the roles in memory. OnCreate calls this with lock_ held.
void LoginGameServer::SaveRoles() const {
    if (rolesFile_.empty()) return;
    pb::AccountRoleList4Login list;
    for (const auto& role : created_) *list.add_account_role() = role;
    std::ofstream out(rolesFile_, std::ios::binary | std::ios::trunc);
    out << list.SerializeAsString();
}

// A missing or unreadable file leaves created_ as it was, so the server then starts with the
// preset roles alone. It takes no lock, as it runs in the constructor before the responders are
// installed.
void LoginGameServer::LoadRoles() {
    if (rolesFile_.empty()) return;
    std::ifstream in(rolesFile_, std::ios::binary);
    if (!in) return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pb::AccountRoleList4Login list;
    if (list.ParseFromString(bytes)) created_.assign(list.account_role().begin(), list.account_role().end());
}

}  // namespace zt::testing
