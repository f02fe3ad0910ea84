#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/RankArenaFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::pvptest {

inline ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
inline ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
inline engine::GameObject* Child(engine::GameObject* root, const std::string& path) { return testing::EnsureChild(root, path); }

// Client events seen, with their arguments.
class EventRecorder {
public:
    explicit EventRecorder(std::vector<int> listened) {
        for (int id : listened)
            Events()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                        ids.push_back(e.eventId());
                                        args.push_back(e.arms());
                                    }));
    }
    int Count(int id) const {
        int n = 0;
        for (int seen : ids) n += seen == id;
        return n;
    }
    std::vector<int> ids;
    std::vector<runtime::BoxArray> args;
};

// The player as the own entity: role 77 "Hero", occupation 2, camp 1, level
// 30, face 4, in guild `guildId`.
inline UserEntity* AddHero(int guildId = 0, int level = 30, int camp = 1, int occupation = 2) {
    pb::PBEntity record;
    record.set_entity_id(1);
    record.set_entity_type(0);
    record.set_camp_id(camp);
    record.mutable_position()->set_x(0);
    pb::PBPlayerMainData* data = record.mutable_player_main_data();
    data->set_role_id(77);
    data->set_name("Hero");
    data->set_occupation(static_cast<pb::PBOccupationType>(occupation));
    data->set_role_face(4);
    data->set_guild_id(guildId);
    data->set_role_level(level);
    Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    UserEntity* hero = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (hero) hero->get_Attributes()->set_level(level);
    return hero;
}

// Configuration (the given builder plus return codes), the UI manager with
// the panels the test adds, every handler, and a loopback server scripted by
// `script`.
class PvpTest : public testing::DataRootTest {
protected:
    // `addPanels` runs once the configuration is in place.
    void Start(const testing::RankArenaConfigBuilder& conf, const std::function<void()>& addPanels = {}) {
        testing::ItemFixtureBuilder items;
        items.Item({.id = 1, .family = 2, .type = 202, .name = "silver"}).Item({.id = 2001, .family = 3, .type = 301, .name = "Potion"});
        for (int code : {51900, 60001}) items.MsgCode(code, "code " + std::to_string(code));
        conf.AddTo(items);
        MoreConfig(items);
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        if (addPanels) addPanels();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        script.Install(server);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }
    // Further configuration of a suite, written with the rest.
    virtual void MoreConfig(testing::ItemFixtureBuilder&) const {}

    // A code-built panel shown by name through the UI manager.
    template <class T>
    engine::GameObject* AddPanel(const std::string& name, const std::function<void(engine::GameObject*)>& build = {}) {
        return panels.CodePanel<T>(name, 1, build);
    }
    // Every `id` the client sent, read once the exchange settled on the held
    // clock: a count read before a duplicate could arrive would pass it. A
    // wait polls server.ReceivedWithId instead, as each read here settles.
    template <class T>
    std::vector<T> Sent(int id) {
        Settle(0.0f);
        return server.ReceivedAs<T>(id);
    }
    bool PumpUntil(const std::function<bool()>& done) { return testing::PumpUntil(frames, done); }
    // Before a check that nothing (more) was sent or that an answer changed
    // nothing: what the server sent is handled and what the client sent is
    // at the server (testing::SettleExchange), with frames of `frameSeconds`.
    void Settle(float frameSeconds = testing::FrameStepper::DefaultFrame) {
        EXPECT_TRUE(testing::SettleExchange(server, frames, frameSeconds)) << "the marker behind the frames never came back";
    }

    testing::UiPanelFixture panels;
    testing::RankArenaServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

}  // namespace zt::pvptest
