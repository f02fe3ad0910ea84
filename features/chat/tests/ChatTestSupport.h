#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/chat/ChatMsgHandler.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/social.pb.h"
#include "protocol/records/entity.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

namespace zt::chattest {

constexpr int OwnRole = 500, OtherRole = 600;

// Events as (id, a text of the first argument); a row argument shows its
// message's text.
class EventLog {
public:
    explicit EventLog(std::vector<int> ids) {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : ids)
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      std::string first;
                                      if (auto row = e.GetParameter<NewChatItemPtr>(0); row && row->broadcast)
                                          first = row->broadcast->content().content();
                                      else if (e.GetParameter(0, first)) {
                                      } else if (int i = 0; e.GetParameter(0, i)) {
                                          first = std::to_string(i);
                                      }
                                      log.emplace_back(e.eventId(), first);
                                  }));
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, text] : log) ids.push_back(id);
        return ids;
    }
    std::vector<std::pair<int, std::string>> log;
};

// The channels every chat test has: 0 to 14 but 12, with the limits the
// sending cases use on the world (1) and camp (5) channels.
inline std::vector<testing::ChatChannelSpec> StandardChannels() {
    std::vector<testing::ChatChannelSpec> channels;
    for (int type = 0; type <= 14; ++type) {
        if (type == 12) continue;
        testing::ChatChannelSpec spec{.type = type, .interval = 0, .length = 100, .level = 0};
        if (type == 1) spec = {.type = 1, .interval = 10, .length = 30, .level = 20};
        channels.push_back(spec);
    }
    return channels;
}

// A client with the chat handler on the loopback server, configuration in a
// temporary data root, and the player's own entity (role 500, level 30, camp 1).
class ChatTest : public testing::DataRootTest {
protected:
    void InstallConfig(testing::ItemFixtureBuilder items = {},
                       const std::vector<testing::ChatChannelSpec>& channels = StandardChannels()) {
        testing::AddObject(items, testing::ChatChannelObject(channels));
        testing::AddObject(items, testing::ExpressionObject({{.id = 1, .atlas = "faces", .icon = "smile", .phrase = "/s"}}));
        items.MsgCode(-999, "code {0}");
        items.Install();
    }
    void MakeUser(int level = 30, int camp = 1) {
        pb::PBEntity record;
        record.set_entity_id(7);
        record.set_entity_type(0);
        record.mutable_position();
        record.set_camp_id(camp);
        *record.mutable_player_main_data() = testing::Player(OwnRole, "me", level);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    void Connect() {
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    bool Deliver(int id, const std::string& body, const std::function<bool()>& done) {
        return server.Send(id, body) && testing::PumpUntil(frames, done);
    }
    // The requests the client sent with `id`: at least `atLeast`, waited for
    // without running game time, and every one it had sent before the call.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, std::size_t atLeast) {
        server.WaitUntil([&] { return server.ReceivedWithId(id).size() >= atLeast; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }

    NewChatManager* chat() { return Singleton<NewChatManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

}  // namespace zt::chattest
