#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "shell/GameScripts.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/GuildFixture.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::guildtest {

constexpr int OwnRole = 20;
constexpr int OwnGuild = 8;
// A code every refusal in these tests carries.
constexpr int Refused = 50999;

// Guild events as (id, first int argument or 0) in the order raised, and the
// texts of the codes shown.
class EventLog {
public:
    EventLog() {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : {28, 54, 6902, 6903, 6904, 6908, 6910, 6913, 6915, 6916, 6918, 6921, 6922, 6924, 6925, 6926, 6927,
                       6928, 6933, 8462, 8463})
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      int first = 0;
                                      e.GetParameter(0, first);
                                      bool flag = false;
                                      if (!first && e.GetParameter(0, flag) && flag) first = 1;
                                      if (e.eventId() == 28) e.GetParameter(1, first);
                                      log.emplace_back(e.eventId(), first);
                                  }));
        events->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                  std::string text;
                                  e.GetParameter(0, text);
                                  codes.push_back(text);
                              }));
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, arg] : log) ids.push_back(id);
        return ids;
    }
    void clear() {
        log.clear();
        codes.clear();
    }
    std::vector<std::pair<int, int>> log;
    std::vector<std::string> codes;
};

// A client with the guild handler on the loopback server, whose guild side
// is `script`; the guild, building and module-opening configuration; the
// return codes of the guild shown as notices of their number; the guild
// panels, the dialog and the progress bar; and the player's own entity
// (role 20, camp 1, level 30), by default in guild 8 as a plain member.
class GuildTest : public testing::DataRootTest {
public:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::GuildConfigObject(config));
        testing::AddObject(items, testing::GuildBuildingObject(2, donateCost));
        testing::AddObject(items, testing::ModuleOpenObject(20));
        for (int code : {Refused, 50100, 50110, 50113, 50114, 50118, 50136, 50139, 50141, 50256, 50257, 50261, 51704,
                         testing::GuildServerScript::NoRightCode})
            items.MsgCode(code, std::to_string(code));
        items.MsgCode(50101, "50101 {0}");
        AddConfiguration(items);
        items.Install();

        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        for (const char* name : {GuildController::GuildPanelName, GuildController::ApplyPanelName,
                                 GuildController::InvitePanelName, GuildController::JunTianDianPanelName,
                                 GuildController::JiJianTaiPanelName, GuildController::WorldMapPanelName,
                                 GuildController::TerritoryPanelName})
            panels.Panel(name, 2);
        panels.DialogPanel();
        panels.ProgressPanel();
        panels.InitManager();
        panels.Pump();

        script.SetGuild(OwnGuild, "Lanterns", testing::FiveGuildMembers(OwnRole, ownTitle));
        script.SetAsker(OwnRole);
        script.Install(server);
        NetHandlerRegister::RegisterAllHandler();
        guilds()->Init();
        // An ignored message marks the end of each delivery.
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        net->Register<pb::PBMsgS2CFollowTeamNotify>(
            pb::ID_S2C_TEAM_FOLLOW_NOTIFY,
            MsgPBCallbackDelegate<pb::PBMsgS2CFollowTeamNotify>(
                [this](int, const std::shared_ptr<pb::PBMsgS2CFollowTeamNotify>&) { ++delivered; }));
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        MakeUser(ownGuildId, ownTitle);
    }
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }
    // Further configuration rows of a derived fixture, installed with the guild's.
    virtual void AddConfiguration(testing::ItemFixtureBuilder&) {}

    void MakeUser(int guildId, int title, int camp = 1, int level = 30) {
        pb::PBEntity record;
        record.set_entity_id(OwnRole + 1000);
        record.set_entity_type(0);
        record.set_camp_id(camp);
        record.mutable_position();
        pb::PBPlayerMainData* data = record.mutable_player_main_data();
        data->set_role_id(OwnRole);
        data->set_name("Wanderer");
        data->set_guild_id(guildId);
        data->set_guild_title(title);
        const size_t asked = server.ReceivedWithId(pb::ID_C2S_GUILDINFO_REQUEST).size();
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        // The built user asks for its guild; the answer is in before the test goes on.
        ASSERT_TRUE(testing::PumpUntil(
            frames, [&] { return server.ReceivedWithId(pb::ID_C2S_GUILDINFO_REQUEST).size() > asked; }));
        const int before = delivered;
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return delivered > before; }));
        user()->get_Attributes()->UpdateLevel1(level);
        user()->set_AIController(std::make_shared<AIController>(user()));
    }

    template <class T>
    void Deliver(int id, const T& message) {
        DeliverBody(id, message.SerializeAsString());
    }
    void DeliverBody(int id, const std::string& body) {
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, body));
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return delivered > before; }));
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
    // How many requests `id` the client sent before the call.
    std::size_t SentCount(int id) {
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id).size();
    }
    // How many requests of any kind the client sent before the call, the
    // marker pings left out.
    std::size_t RequestsSent() {
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedCount() - server.ReceivedWithId(pb::ID_CORE_PING_REQUEST).size();
    }
    // Runs frames until `done` holds (an answer of the server arrived).
    void Until(const std::function<bool()>& done) { ASSERT_TRUE(testing::PumpUntil(frames, done)); }
    // The player's guild as the information answer describes it, with its members.
    void Join() {
        GuildMsgHandler::SendGuildInfoRequest();
        Until([] { return guilds()->GetGuild() != nullptr; });
        GuildMsgHandler::SendGuildMemberRequest();
        Until([] { return guilds()->GetGuild()->GetMemberList().size() == 5; });
    }
    std::vector<int> MemberRoles() const {
        std::vector<int> roles;
        if (const GuildMemberList* members = guilds()->GetMemberList())
            for (const GuildMemberPtr& m : *members) roles.push_back(m->role_data().role_id());
        return roles;
    }
    int TitleOf(int roleId) const {
        const GuildMemberPtr member = guilds()->GetGuild()->GetMemberByRoleId(roleId);
        return member ? member->title() : 0;
    }
    bool Shown(const char* panel) const { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(panel); }

    static GuildController* guilds() { return Singleton<GuildController>::GetInstance(); }
    static UserEntity* user() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }

    // Set before SetUp by tests that need other starting values.
    testing::GuildConfigSpec config;
    std::string donateCost;
    int ownGuildId = OwnGuild;
    int ownTitle = 5;

    testing::UiPanelFixture panels;
    // Before the server: the server's thread answers through the script
    // until the server is gone.
    testing::GuildServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    int delivered = 0;
};

}  // namespace zt::guildtest
