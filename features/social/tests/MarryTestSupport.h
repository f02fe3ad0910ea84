#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/MonoBehaviourSingle.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryMsgHandler.h"
#include "features/social/UImarry_affirm_panel.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/social.pb.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/MarryServerScript.h"
#include "testing/TempDataRoot.h"
#include "testing/LoopbackGameClient.h"
#include "testing/UiPanelFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::marrytest {

using Row = testing::RowMessage;
constexpr int Groom = 500, Bride = 600;
constexpr int RingItem = shoptest::Silver;

// The marriage objects of the configuration: open at level 30, 20 s to
// confirm, anniversaries at 0, 7 and 30 days, intimacy gifts at 100 and
// 500, two candy kinds, a normal march costing 50 silver and a grand one
// 80, the stages
// [0, 30) and [30, open).
struct MarryObjects {
    bool withBase = true;
    int affirmSeconds = 20;
    std::string marryConsume = "1,1000";
    std::string marchCost = "1,50";

    void AddTo(testing::ItemFixtureBuilder& items) const {
        Row config;
        config.String(1, MarryConfig::MarryConfigName);
        if (withBase)
            config.Message(11, Row().Int32(2, 30).String(4, "1,1").String(5, marryConsume).Int32(6, affirmSeconds));
        config.Message(14, Row().String(3, "1,300").Float(4, 0.25f).String(5, "1,900").Int32(6, 500));
        Row keyDays;
        for (int days : {0, 7, 30}) keyDays.Message(1, Row().Int32(1, days).String(2, "2001,1"));
        config.Message(15, keyDays);
        config.Message(16, Row()
                               .Message(1, Row().Int32(1, 100).String(2, "2001,1").String(3, "2002,1").String(4, "9001"))
                               .Message(1, Row().Int32(1, 500).String(2, "2001,5").String(3, "2002,5")));
        Row march;
        march.Message(1, Row().Int32(1, 1).String(2, "1,10").String(3, "candy:sweet").String(4, "plain candy"));
        march.Message(1, Row().Int32(1, 2).String(2, "1,30").String(3, "candy:fine").String(4, "fine candy"));
        if (!marchCost.empty()) march.Message(2, Row().Int32(1, 1).String(2, marchCost).String(3, "a walk"));
        march.Message(2, Row().Int32(1, 2).String(2, "1,80").String(3, "a grand walk"));
        config.Message(17, march);
        items.Object(MarryConfig::MarryConfigName, "ConfRuntime.PBMarryConfig", config.bytes());

        Row client;
        client.String(1, MarryConfig::MarryClientConfigName);
        client.Message(12, Row().Int32(1, 3).Int32(2, 31));
        client.Message(13, Row().Int32(1, 3).Int32(2, 32));
        client.Message(14, Row()
                               .Message(1, Row().Int32(1, 0).Int32(2, 30).String(3, "newly wed").String(4, "a1"))
                               .Message(1, Row().Int32(1, 30).Int32(2, 0).String(3, "old couple").String(4, "b1")));
        client.Message(11, Row().String(1, "gift").String(2, "Free gift").String(3, "a rose a day").String(4, "take")
                               .String(6, "OnClickRoseLove").String(7, "CheckRoseLoveRedPoint"));
        client.Message(11, Row().String(2, "Anniversary").String(4, "see").String(5, "GetJiNianRiDesFunc")
                               .String(6, "OnClickJiNianRi").String(7, "CheckJiNianRiRedPoint"));
        client.Message(11, Row().String(2, "Unknown").String(5, "Nothing").String(6, "Nothing").String(7, "Nothing"));
        client.Int32(16, 77).Int32(17, 12);
        items.Object(MarryConfig::MarryClientConfigName, "ConfRuntime.PBMarryClientConfig", client.bytes());
    }
};

// A client event raised at once, without parameters.
inline void Raise(int event) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(event, true, 0.0f); }

// Every delivery of the listed client events, and the notices' texts.
class Events {
public:
    explicit Events(std::vector<int> listened) {
        for (int id : listened)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& e) {
                    ids.push_back(e.eventId());
                    if (e.eventId() == MsgCodeManager::NoticeEvent && !e.arms().empty())
                        if (const auto* text = e.arms()[0].Get<std::string>()) notices.push_back(*text);
                }));
    }
    int Count(int id) const {
        int n = 0;
        for (int seen : ids) n += seen == id;
        return n;
    }
    void clear() {
        ids.clear();
        notices.clear();
    }
    std::vector<int> ids;
    std::vector<std::string> notices;
};

// A client with every handler on a loopback server running the marriage
// script, the player's own entity (the groom, level 30) and the marriage
// configuration.
class MarryTest : public testing::DataRootTest {
protected:
    void Install(const MarryObjects& objects = {}) {
        testing::ItemFixtureBuilder items = shoptest::ShopItems();
        objects.AddTo(items);
        for (int code : {52301, 52302, 52303, 52305, 52420, 52421, -7})
            items.MsgCode(code, "code " + std::to_string(code));
        items.MsgCode(MarryManager::LockedCode, "from level {0}");
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(23, MarryManager::NextKeyDayKey, "{0} in {1} days");
        texts->AddStaticString(23, MarryManager::NoKeyDayKey, "no anniversary ahead");
        texts->AddStaticString(23, MarryManager::HusbandTitleKey, "husband of {0}");
        texts->AddStaticString(23, MarryManager::WifeTitleKey, "wife of {0}");
        texts->AddStaticString(23, MarryManager::MarchPromptKey, "{0} for {1}?");
        texts->AddStaticString(0, MarryManager::NoPartnerKey, "nobody");
        SingleBase<MsgCodeManager>::GetInstance()->Init();
    }
    void MakeUser(int level = 30) {
        pb::PBEntity record;
        record.set_entity_id(7);
        record.set_entity_type(0);
        record.mutable_position();
        *record.mutable_player_main_data() = testing::Player(Groom, "groom", level);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    void Connect() {
        script.Install(server);
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void SetUp() override {
        Install();
        MakeUser();
        Connect();
    }
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }

    MarryManager* Marry() { return Singleton<MarryManager>::GetInstance(); }
    // Frames at full speed: game time runs far ahead of real time, which
    // tweens need but a confirmation waiting on a delivery must not see.
    bool Pump(const std::function<bool()>& done) { return testing::PumpUntil(frames, done); }
    // Waits with the tick current and the game's clock held, so a countdown
    // started meanwhile has its whole window left however long the wait: a
    // slow delivery must not run out the confirmation, whose panel then
    // refuses on the player's behalf.
    bool PumpHeld(const std::function<bool()>& done) {
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f);
    }
    bool Deliver(int id, const google::protobuf::MessageLite& record, const std::function<bool()>& done) {
        // The game's own connection is the first; a second player's may be later.
        return server.SendTo(1, id, record.SerializeAsString()) && PumpHeld(done);
    }
    // The requests `id` the game's own connection sent (a second player's
    // count not): at least `atLeast`, waited for without running game time,
    // and every one it had sent before the call.
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        auto own = [&] {
            std::vector<T> records;
            for (const auto& frame : server.ReceivedWithId(id))
                if (frame.connection == 1) records.emplace_back().ParseFromString(frame.body);
            return records;
        };
        server.WaitUntil([&] { return own().size() >= atLeast; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return own();
    }
    static bool Shown(const char* panel) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(panel); }
    // Real time passes on the manual clock and the client's tick follows.
    void Wait(float seconds) {
        frames.Step(seconds);
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
    }
    // The server's clock anchored at the current tick: frames run since the
    // last tick update (the connection's, say) do not count as server time.
    static void ServerNow(int seconds) {
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        Singleton<ClientTime>::GetInstance()->SetServerTime(seconds);
    }
    void Record(pb::PBMarryType type, int marryTime, std::vector<int> keyDays = {}, std::vector<int> points = {},
                int lastFree = 0) {
        pb::PBRoleMarryData data;
        data.mutable_marry_base()->set_marry_type(type);
        data.mutable_marry_base()->set_partner_id(Bride);
        data.mutable_marry_base()->set_partner_name("bride");
        data.mutable_marry_base()->set_marry_time(marryTime);
        for (int i : keyDays) data.add_keyday_gift(i);
        for (int i : points) data.add_point_gift(i);
        data.set_last_free_gift(lastFree);
        Marry()->InitPB(&data);
    }

    // Before the server: the server's thread answers through the script
    // until the server is gone.
    testing::MarryServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

// The marriage test with the panels' scripts and UI manager, and the bride
// connected as the second player.
class MarryPanelTest : public MarryTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        MarryTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(MarryManager::TextGroup, UImarry_affirm_panel::CountdownKey, "agree ({0})");
        texts->AddStaticString(MarryManager::TextGroup, UImarry_affirm_panel::AgreedKey, "waiting");
    }
    void ConnectBride() {
        ASSERT_TRUE(bride.Connect(server.host(), server.port()));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));
    }
    template <class T>
    T* Visible(const char* name) {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        return ui->IsPanelVisible(name) ? dynamic_cast<T*>(ui->GetPanel(name)) : nullptr;
    }
    // Frames of real time, the client's tick following each one.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) Wait(0.25f);
    }
    static void Click(engine::GameObject* root, const char* path) {
        engine::GameObject* button = ObjectCommon::GetChild(root, path);
        ASSERT_NE(button, nullptr) << path;
        ZtUIEventListener::Get(button)->onClick(button);
    }

    testing::UiPanelFixture panels;
    testing::LoopbackGameClient bride;
};

}  // namespace zt::marrytest
