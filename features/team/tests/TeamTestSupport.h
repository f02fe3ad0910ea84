#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamMsgHandler.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/social.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/EntityManager.h"

namespace zt::teamtest {

constexpr int OwnRole = 20;
constexpr const char* HudListName = "TeamHud";

// The team HUD function list of these tests: a creation entry without a team,
// member cards and an invitation with one, and entries that never show (an
// empty or unknown check, an unknown template, a template without an entry
// component) or whose tap names nothing.
inline std::vector<testing::TeamHudFuncSpec> HudEntries() {
    return {
        {"FuncEntry", "OnClickCreateTeam", "CheckNoTeam", "Create team", 1},
        {"FuncEntry", "OnClickCreateTeam", "", "empty check", 1},
        {"FuncEntry", "OnClickCreateTeam", "NoSuchCheck", "unknown check", 1},
        {"Missing", "OnClickCreateTeam", "CheckNoTeam", "unknown template", 1},
        {"SpareEntry", "OnClickCreateTeam", "CheckNoTeam", "no entry component", 1},
        {"MemberCard", "OnAddTeamMember", "CheckInTeam", "", 4},
        {"FuncEntry", "OnAddTeamMember", "CheckAddPlayer", "Invite", 5},
        {"FuncEntry", "NoSuchClick", "CheckNoTeam", "Dead tap", 2},
    };
}

// The team's events as (id, first int argument or 0), in the order raised.
class EventLog {
public:
    EventLog() {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : {1, 107, 4001, 4002, 4003, 4004, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4016, 4017, 4018})
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      int first = 0;
                                      e.GetParameter(0, first);
                                      log.emplace_back(e.eventId(), first);
                                  }));
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, arg] : log) ids.push_back(id);
        return ids;
    }
    std::vector<std::pair<int, int>> log;
};

// A client with the team handler on the loopback server, the team, match
// and guild configuration in a temporary data root, two team activities,
// the dialog panel, and the player's own entity (role 20).
class TeamTest : public testing::DataRootTest {
public:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::TeamSettingObject(4, 10.0f, 15.0f, HudListName));
        testing::AddObject(items, HudList());
        testing::AddObject(items, testing::TeamMatchInfoObject(10, 90, {{102, 9101, 30, 60}}));
        testing::AddObject(items, testing::GuildObject());
        items.MsgCode(-999, "code {0}");
        MoreConfig(items);
        items.Install();
        Singleton<ActivityManager>::GetInstance()->SetTeamActivitys(testing::TwoTeamActivities());
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(11, "TeamMemberLeftNotice", "{0} left");
        texts->AddStaticString(11, "TeamAssistNameMark", "(assist)");

        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.DialogPanel();
        panels.InitManager();
        panels.Pump();

        NetHandlerRegister::RegisterAllHandler();
        // An ignored message of the team marks the end of each delivery: the
        // messages before it have been handled once it arrives.
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        net->Register<pb::PBMsgS2CFollowTeamNotify>(
            pb::ID_S2C_TEAM_FOLLOW_NOTIFY,
            MsgPBCallbackDelegate<pb::PBMsgS2CFollowTeamNotify>(
                [this](int, const std::shared_ptr<pb::PBMsgS2CFollowTeamNotify>&) { ++delivered; }));
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }
    // The team function list the settings name; a test may add rows.
    virtual testing::ConfigObject HudList() const { return testing::TeamHudFuncListObject(HudListName, HudEntries()); }
    // Further rows or objects a test needs.
    virtual void MoreConfig(testing::ItemFixtureBuilder&) const {}

    // The player's own entity, and other players in view (entity id = role id + 1000).
    void MakePlayer(int roleId, bool own = false) {
        pb::PBEntity record;
        record.set_entity_id(roleId + 1000);
        record.set_entity_type(own ? 0 : 1);
        record.mutable_position();
        *record.mutable_player_main_data() = testing::Player(roleId, std::string("p").append(std::to_string(roleId)), 30);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, own ? 0 : 1, record);
    }

    template <class T>
    void Deliver(int id, const T& message) {
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return delivered > before; }));
    }
    void Team(int captain, const std::vector<int>& roles, int aimId = 0, int dunId = 0, int aimType = 0) {
        std::vector<testing::TeamMemberSpec> members;
        for (int role : roles) members.push_back({role, std::string("p").append(std::to_string(role)), 30});
        Deliver(pb::ID_S2C_TEAM_INIT, testing::TeamInit(7, captain, members, aimId, dunId, aimType));
    }
    // The requests the client sent with `id`: at least `atLeast`, waited for
    // without running game time, and every one it had sent before the call.
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        server.WaitUntil([&] { return server.ReceivedWithId(id).size() >= atLeast; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        std::vector<T> records;
        for (const auto& frame : server.ReceivedWithId(id)) {
            T record;
            record.ParseFromString(frame.body);
            records.push_back(record);
        }
        return records;
    }
    std::vector<int> MemberOrder() const {
        std::vector<int> order;
        if (const TeamMemberMap* members = team()->GetTeamMemberInfo())
            for (const auto& [role, member] : *members) order.push_back(role);
        return order;
    }

    static TeamManager* team() { return Singleton<TeamManager>::GetInstance(); }
    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }

    testing::UiPanelFixture panels;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    int delivered = 0;
};

}  // namespace zt::teamtest
