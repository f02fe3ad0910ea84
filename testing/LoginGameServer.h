#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <thread>
#include <filesystem>
#include <map>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/core_messages.pb.h"
#include "testing/BagServerScript.h"
#include "testing/EquipPromoteServerScript.h"
#include "testing/FightServerScript.h"
#include "testing/CompanionServerScript.h"
#include "testing/NpcServerScript.h"
#include "testing/PortalServerScript.h"
#include "testing/FakeGameServer.h"
#include "testing/GrowthServerScript.h"
#include "testing/StarSignServerScript.h"
#include "testing/GuildFixture.h"
#include "testing/RankArenaFixture.h"
#include "testing/ShopFixture.h"
#include "testing/SocialServerScript.h"
#include "testing/TaskServerScript.h"

namespace zt::testing {

// The game's two loopback ports for tests and the demo: the login port
// (sign-in, queue, roles, join) and the scene port (enter-game), each a
// FakeGameServer, with a default script both share:
//   login 257: checks the account's digest (or, in the SDK form, an empty
//     password and the token `sdkToken` accepts), client type, game and gateway;
//     answers 258 with the roles (kept in `rolesFile` when one is given, so a
//     second demo run finds the role it created); 259 appends a role and
//     answers 260 with the whole list; 274/276: 275/277; 261: 262 with the
//     scene port and a new session.
//   scene 263: checks session, role and gateway; answers 264 with the
//     player, three NPCs, numericals, server time, titles, played dramas and
//     the message counter reset, then 279 and 778, and, when `bag` holds
//     packs, 1089 with them (the silver of the 264 is the bag's); the scene
//     port answers the bag requests as `bag` says; a 516 brings the demo's
//     second player into view.
//   scene 769 (use a skill): 770 and the fight report `fight` scripts.
//   scene 3585 (create a team): 3586, then a 3604 of the creator as captain
//     with the second player joined.
//   the guild requests as `guild` answers them; with a guild set, the player
//     enters in camp 1 with its id and his title.
//   scene module 13 and 320: as `shop` says (the demo's shops and charge list).
//   scene module 9 and the arena's module-16 requests: as `rankArena` says
//     (the demo's arena list of three opponents and a won fight).
//   scene module 4 promotion requests: as `equip` says; its worn equipment,
//     when set, comes with the bag's 1089.
//   scene modules 7, 8 and 10: as `social` says (a chat line after entering,
//     the friend list and recent contacts, the mail list).
//   the scene change brings the demo's portal into view; a teleport
//     through it (554) is answered by the change to the second scene.
//   task accepts and commits: as `tasks` says; with `demoTasks` set, its
//     task list and activity list come after entering.
//   star-sign comments and soul-star training: as `starSigns` says.
//   world-level data, ranks and claims: as WorldLevelServerScript says.
//   with `demoGrowth` set: the treasure skill joins the 778 and `growth`'s
//     treasure list, tianming stars and energy come after entering, then
//     `starSigns`' fates, lucky signs and soul stars; the demo task's
//     hand-in brings growth's level rise and its property update.
// The knobs below change the script; set them before the client connects.
//   LoginGameServer servers;
//   data.loginPort = servers.login().port();
class LoginGameServer {
public:
    static constexpr std::uint32_t GatewayId = 11;
    static constexpr int AccountId = 7001;
    static constexpr int WrongPasswordCode = -10002;
    static constexpr int BadSessionCode = -10003;
    static constexpr int FirstRoleId = 90001;
    static constexpr int NpcCount = 3;
    static constexpr int FirstNpcId = 5001;
    static constexpr int FirstNpcTemplate = 2001;
    static constexpr int FirstCharacterId = 6001;
    static constexpr int SceneCharacters = 3;
    static constexpr int TeamId = 301;

    explicit LoginGameServer(std::filesystem::path rolesFile = {});
    ~LoginGameServer();  // Stop()
    LoginGameServer(const LoginGameServer&) = delete;
    LoginGameServer& operator=(const LoginGameServer&) = delete;

    FakeGameServer& login() { return login_; }
    FakeGameServer& scene() { return scene_; }
    // A second scene port, for the server's order to move (270).
    FakeGameServer& secondScene();
    // Off: none of the ports keeps the frames it receives (the demo's, which
    // nobody reads, would grow for as long as it runs).
    void SetRecordFrames(bool record);

    // --- script knobs (any thread, before the request they change) ----------
    std::string account;
    std::string password;
    std::uint32_t gameId = 0;  // 0: any
    // The SDK form of the sign-in: the account service's check of a token
    // issued to `account`; empty: the SDK form is refused.
    std::function<bool(const std::string& account, const std::string& token)> sdkToken;
    // The first sign-in is queued at this position; each 306 moves it down by
    // `queueStep`; at 0 the 307 is followed by the 258.
    int queueStart = 0;
    int queueStep = 3;
    // A code the login answer carries instead of 0 (e.g. -11459).
    int loginCode = 0;
    // Enter-game answers refused before one is accepted (-1: all of them).
    int refuseEnters = 0;
    int refuseCode = -10010;
    // The next this many enter-game requests get no answer at all (a link
    // that drops before the answer).
    std::atomic<int> unansweredEnters{0};
    // The seconds a deleted role stays restorable in the 275 (0: gone at once).
    int deleteLeftTime = 0;
    // The scene port the join answer names (0: this server's own).
    int scenePort = 0;
    // The role's client data the enter-game answer carries (none: no record).
    std::optional<pb::PBClientData> clientData;
    // After entering, the scene to change to (522, after the enter-game
    // answer's other frames) with the characters of that scene (516); a
    // while later one of them moves (518), the social script's later frames
    // follow, and another leaves (517). 0: no scene change.
    int sceneId = 0;
    std::chrono::milliseconds sceneLife{3000};
    // The player's bag and silver on the scene port (no packs: no 1089).
    BagServerScript bag;
    // The player's guild on the scene port (none set: he is in no guild).
    GuildServerScript guild;
    // The worn equipment and the strengthen answers.
    EquipPromoteServerScript equip;
    ShopServerScript shop;
    // The leaderboards and the offline arena.
    RankArenaServerScript rankArena;
    // Each use-skill request is answered with its fight report.
    FightServerScript fight;
    // The demo's fight: its skill list in the 778 and its monster among the
    // characters of the changed scene (set `sceneId` too).
    bool demoFight = false;
    // The player's mount and pet: sent after entering, ridden and sent to fight on request.
    CompanionServerScript companion;
    // The trader and herb patch in view, and the gathering answers.
    NpcServerScript npcs;
    // The friend list, the recent contacts and the mailbox (modules 8 and
    // 10), with a chat line and the mailbox counts after entering.
    SocialServerScript social;
    // The demo's task chain and activity.
    TaskServerScript tasks;
    bool demoTasks = false;
    // The demo's fight treasure and tianming branches.
    GrowthServerScript growth;
    // The demo's fates, lucky signs and soul stars (sent with `demoGrowth`).
    StarSignServerScript starSigns;
    bool demoGrowth = false;
    // Roles in the first answer (before any created here).
    std::vector<pb::AccountRole4Login> roles;
    // Test robots: any account with this password signs in without the
    // client's own fields and enters with the session its join was given.
    // Empty: no robot is let in.
    std::string robotPassword;

    // What the server holds.
    std::vector<pb::AccountRole4Login> Roles() const;
    int LastSession() const;
    // Sends 270 on the scene connection, naming the second scene port and a new session.
    void OrderMove();
    // Stops answering before anything the answers use goes: the login and
    // scene ports end (no request is handled after), then the scene's later
    // messages. What was received stays readable; idempotent.
    void Stop();
    // The entities the default 264 carries (player id first).
    static pb::PBMsgS2CEnterGameResponse EnterGameAnswer(int roleId, int npcCount);

    template <class T>
    static T Decode(const std::string& body) {
        T record;
        record.ParseFromString(body);
        return record;
    }
    template <class T>
    static std::string Encode(const T& record) {
        return record.SerializeAsString();
    }

private:
    std::vector<FakeGameServer::OutFrame> OnLogin(const FakeGameServer::ReceivedFrame& request);
    std::vector<FakeGameServer::OutFrame> OnCreate(const FakeGameServer::ReceivedFrame& request);
    std::vector<FakeGameServer::OutFrame> OnJoin(const FakeGameServer::ReceivedFrame& request);
    std::vector<FakeGameServer::OutFrame> OnEnter(const FakeGameServer::ReceivedFrame& request);
    std::vector<FakeGameServer::OutFrame> OnQueue();
    void ScriptScene(FakeGameServer& server);
    void SaveRoles() const;
    void LoadRoles();
    pb::AccountRoleList4Login RoleList() const;

    std::filesystem::path rolesFile_;
    mutable std::mutex lock_;
    std::vector<pb::AccountRole4Login> created_;
    int queuePos_ = -1;
    int session_ = 0;
    int joinedRole_ = 0;
    int enters_ = 0;
    // Sessions given to robots' joins, with their roles.
    std::map<int, int> robotSessions_;
    FakeGameServer login_;
    FakeGameServer scene_;
    std::unique_ptr<FakeGameServer> secondScene_;
    bool recordFrames_ = true;
    // The scene change and the characters of that scene, after the enter-game answer.
    std::vector<FakeGameServer::OutFrame> SceneChangeFrames() const;
    pb::PBSkillInfoList SkillList() const;
    // The scene's later messages, sent from a thread of their own.
    void SceneLife(FakeGameServer* server, int connection);
    std::thread sceneThread_;
    std::condition_variable sceneStop_;
    bool stopping_ = false;
};

}  // namespace zt::testing
