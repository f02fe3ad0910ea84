/*
 * Covers the registry that creates the message handlers and binds them to received message ids. It
 * works on a list of named factories: the tests check the game's own list, swap in small lists of
 * tracing handlers to watch creation and binding, and dispatch messages straight through the
 * message factory to see which code they reach. One test gives every bound handler a message
 * without a record, and the last sends a request over a loopback connection. The fixture destroys
 * the NetManager after each test.
 */
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/MessageDataFactory.h"
#include "net/MsgHandlerBase.h"
#include "net/MsgPingMgr.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/MessageIdTable.h"
#include "protocol/records/entity.pb.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"
#include "shell/GameServices.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

class NetHandlerRegisterTest : public ::testing::Test {
protected:
    // Binding handlers creates the NetManager, and the first test has to start without one, so
    // none may be left over from a test before it.
    void TearDown() override {
        testing::DestroyNetManager();
    }
    testing::NetLogCapture log;
};

TEST_F(NetHandlerRegisterTest, HandlersAreCreatedInTheGameOrderAndBindTheirMessages) {
    std::vector<std::string> names;
    for (const auto& entry : NetHandlerRegister::Handlers()) names.emplace_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"LoginMsgHandler", "EntityMsgHandler", "MsgPingMgrHandler",
                                                   "SysSettingMsgHandler", "PackMsgHandler", "BattleMsgHandler",
                                                   "GatherEntityMsgHandler", "TaskMsgHandler", "ChatMsgHandler",
                                                   "FriendMgrHandler", "MailMsgHandler", "MarryMsgHandler", "GuildChuanGongMsgHandler", "PresentGiftMsgHandler", "HoldMsgHandler", "PortraitMsgHandler", "PlayerInfoMsgHandler", "TeamMsgHandler", "ShopMsgHandler",
                                                   "EquipPromoteMsgHandler", "GemMsgHandler", "TreasureMsgHandler", "TianMingMsgHandler", "AwakenHandler", "ConstellationMsgHandler", "SoulStarMsgHandler", "FurnaceMgrHandler", "ChargeHandler", "WorldLevelHandler", "GuildHotpotMsgHandler", "MountMsgHandler", "PetMsgHandler",
                                                   "RankMsgHandler", "ActivityMsgHandler", "NewServerMsgHandler", "PropsMsgHandler", "FashionMsgResponse", "GuildMsgHandler",
                                                   "RoleMsgHandler", "PersonalShopMsgHandler", "AwardMsgHandler", "MonthCardHandler", "LevelAwardHandler", "OnLineTurnTableHandler", "AchievementMsgHandler", "RechargeMsgHandler", "CampMsgHandler", "CountMsgHandler", "CampBattleMsgHandler", "PlayerPKMsgHandler"}));

    // Has to come before the registration: listing the handlers above only reads the list and
    // creates no manager.
    EXPECT_FALSE(MonoBehaviourSingle<NetManager>::HasInstance());
    NetHandlerRegister::RegisterAllHandler();
    EXPECT_TRUE(MonoBehaviourSingle<NetManager>::HasInstance()) << "the first binding creates the facade";
    EXPECT_TRUE(MessageDataFactory::IsRegistered(pb::ID_CORE_PING_RESPONSE));
    EXPECT_TRUE(MessageDataFactory::IsRegistered(pb::ID_CORE_MSG_CODE_NOTIFY));
    EXPECT_FALSE(MessageDataFactory::IsRegistered(pb::ID_CORE_PING_REQUEST)) << "only received identifiers are bound";

    // 269 goes to the shared return-code handler without arguments.
    std::vector<int> codes;
    std::vector<std::size_t> argumentCounts;
    // Replaces the shared delegate after registration, so that the dispatch below lands in this
    // recorder.
    NetManager::returnCodeHandler = HandleReturnCodeDelegate([&](int code, const runtime::BoxArray& args) {
        codes.push_back(code);
        argumentCounts.push_back(args.size());
        return code == 0;
    });
    auto notify = std::make_shared<pb::PBMsgCodeNotify>();
    notify->set_code(40034);
    MessageDataFactory::DispatcherMessageData(pb::ID_CORE_MSG_CODE_NOTIFY, notify);
    EXPECT_EQ(codes, std::vector<int>{40034});
    EXPECT_EQ(argumentCounts, std::vector<std::size_t>{0});

    // The shield switches' handler outlives its registration: its own
    // methods are the callbacks.
    EXPECT_TRUE(MessageDataFactory::IsRegistered(pb::ID_S2C_SHIELD_DATA_NOTIFY));
    MessageDataFactory::DispatcherMessageData(pb::ID_S2C_SHIELD_DATA_NOTIFY,
                                              std::make_shared<pb::PBMsgS2CShieldDataNotify>());

    // 268 reaches the ping manager.
    MessageDataFactory::DispatcherMessageData(pb::ID_CORE_PING_RESPONSE, std::make_shared<pb::PBMsgS2CPingResponse>());
    // The time is -1 until an answer has come, so a value from 0 up shows that the dispatch
    // reached the manager.
    EXPECT_GE(Singleton<MsgPingMgr>::GetInstance()->lastReplyTime(), 0.0f);
}

// A body that does not decode is dispatched as no record, as the receive
// path does: every handler the game binds takes it (a sign-in answer without
// a record is a failed sign-in) without reading a record, in view of the
// user's own entity and over the frames after it.
TEST_F(NetHandlerRegisterTest, EveryBoundHandlerTakesAMessageWithoutARecord) {
    NetHandlerRegister::RegisterAllHandler();
    auto* entities = Singleton<EntityManager>::GetInstance();
    pb::PBEntity user;
    user.set_entity_id(1);
    user.set_entity_type(0);
    user.mutable_position()->set_x(1.0f);
    testing::FrameStepper frames;
    std::vector<std::int32_t> bound;
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction != MessageDirection::S2C || !MessageDataFactory::IsRegistered(entry.id)) continue;
        SCOPED_TRACE(std::string(entry.name));
        // A handler or the frame after it may have removed the user's entity, so it is put back
        // before the next message; otherwise later handlers would run without it in view.
        if (!entities->get_userEntity()) {
            ASSERT_NE(entities->AddEntity(1, 0, user), nullptr);
        }
        // Collected only to fail the test if the filter let nothing through and the loop proved
        // nothing.
        bound.push_back(entry.id);
        MessageDataFactory::DispatcherMessageData(entry.id, nullptr);
        // Runs work the handler put off to the next frame while the trace still names this
        // message, so a failure there points at the right one.
        frames.Step();
    }
    EXPECT_FALSE(bound.empty());
}

// Handlers of a registry given its own list, without the shell: each notes
// when it is made and when it binds.
std::vector<std::string>& Trace() {
    // One list for the whole process, shared by handlers of all tags; it keeps its entries between
    // cases until cleared.
    static std::vector<std::string> trace;
    return trace;
}

template <char Tag>
class TracingHandler : public MsgHandlerBase {
public:
    TracingHandler() { Trace().push_back(std::string("make ") + Tag); }
    void RegisterMessageHandler() override {
        // Throws before the bind entry is written, so a failing handler leaves only "make !"
        // behind.
        if (Tag == '!') throw std::runtime_error("bind failed");
        Trace().push_back(std::string("bind ") + Tag);
    }
};

template <char Tag>
std::unique_ptr<MsgHandlerBase> MakeTracing() {
    return std::make_unique<TracingHandler<Tag>>();
}

TEST_F(NetHandlerRegisterTest, ARegistryGivenItsOwnListCreatesAndBindsExactlyThoseInOrder) {
    // The cases hold these lists as spans, which do not own their elements. Static storage keeps
    // the entries valid after the test body ends, whatever still refers to them.
    static constexpr std::array kOwn{NetHandlerRegister::Entry{"B", &MakeTracing<'B'>},
                                     NetHandlerRegister::Entry{"A", &MakeTracing<'A'>}};
    // The entry after the failing one is there to be skipped: "make B" must not show up in the
    // trace.
    static constexpr std::array kFailing{NetHandlerRegister::Entry{"A", &MakeTracing<'A'>},
                                         NetHandlerRegister::Entry{"fails", &MakeTracing<'!'>},
                                         NetHandlerRegister::Entry{"B", &MakeTracing<'B'>}};
    struct Case {
        const char* what;
        std::span<const NetHandlerRegister::Entry> list;
        std::vector<std::string> names;
        std::vector<std::string> trace;
        bool throws;
    };
    const Case cases[] = {
        {"own list", kOwn, {"B", "A"}, {"make B", "bind B", "make A", "bind A"}, false},
        {"empty list", {}, {}, {}, false},
        {"a failing handler stops the rest", kFailing, {"A", "fails", "B"}, {"make A", "bind A", "make !"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trace().clear();
        NetHandlerRegister::Install(c.list);
        std::vector<std::string> names;
        // The names are read before registering and are those of the list, so "B" is expected even
        // where its handler is never made.
        for (const auto& entry : NetHandlerRegister::Handlers()) names.emplace_back(entry.name);
        EXPECT_EQ(names, c.names);
        if (c.throws) {
            EXPECT_THROW(NetHandlerRegister::RegisterAllHandler(), std::runtime_error);
        } else {
            NetHandlerRegister::RegisterAllHandler();
        }
        // The expected order also shows that a handler is bound before the next is made: "make B",
        // "bind B", "make A", "bind A".
        EXPECT_EQ(Trace(), c.trace);
        EXPECT_FALSE(MessageDataFactory::IsRegistered(pb::ID_CORE_PING_RESPONSE)) << "no game handler was made";
    }
    // The last case leaves its failing list installed, so the game's list has to come back for
    // whatever runs next in this process.
    InstallGameServices();
    EXPECT_EQ(NetHandlerRegister::Handlers().size(), 50u) << "the shell installs the game's list again";
}

TEST_F(NetHandlerRegisterTest, SendToServerQueuesLikeSendAndSaysTrue) {
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    auto* net = MonoBehaviourSingle<NetManager>::GetInstance();
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    // The connect callback sets the flag while frames are pumped; without a connection the send
    // below would have nowhere to go.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }));

    pb::PBMsgC2SPingRequest request;
    request.set_key(99);
    EXPECT_TRUE(MsgHandlerBase::SendToServer(pb::ID_CORE_PING_REQUEST, request));
    // The request travels over the connection and may arrive after the call has returned, so the
    // test waits for it before it reads Received()[0].
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 1; }));
    pb::PBMsgC2SPingRequest sent;
    ASSERT_TRUE(sent.ParseFromString(server.Received()[0].body));
    EXPECT_EQ(sent.key(), 99);
    EXPECT_EQ(server.Received()[0].id, pb::ID_CORE_PING_REQUEST);
}

}  // namespace
}  // namespace zt
