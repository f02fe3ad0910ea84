/*
 * Lets a test run the client against a loopback game server and watch both ends. ConnectedBag
 * links the two in Connect, feeds server frames to the client with Deliver and reads the client's
 * requests back with Sent, all on one shared FrameStepper. EventLog turns events raised on the
 * client into plain values, so a test can compare them after the raising call has returned.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/PackItem.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace zt::bagtest {

// Templates of the small item sheet most bag tests share.
constexpr int Potion = 2001, Elixir = 2002, Sword = 1001, Helmet = 1002, Horn = 3001, Stone = 4001;
constexpr int PotionCd = 5;

// Returned before Install, so a test can still add items or texts. Each message text repeats its
// own code, which lets a failed expectation show which code was looked up.
inline testing::ItemFixtureBuilder StandardItems() {
    testing::ItemFixtureBuilder items;
    items.Item({.id = Potion, .family = 2, .type = 301, .saleable = true, .price = 7, .cdId = PotionCd,
                .cdValue = 1500, .shortcut = true, .useSound = 44})
        .Item({.id = Elixir, .family = 2, .type = 301, .itemClass = 3, .saleable = true, .price = 1000000})
        .Item({.id = Sword, .family = 1, .type = 100, .itemClass = 2, .level = 10, .saleable = true,
               .occupations = "0110", .equipType = 1, .equipSlot = 1})
        .Item({.id = Helmet, .family = 1, .type = 100, .itemClass = 2, .level = 10, .equipType = 2, .equipSlot = 2})
        .Item({.id = Horn, .family = 3, .type = 607})
        .Item({.id = Stone, .family = 4, .type = 401, .clientType = 2, .gem = true})
        .MsgCode(-999, "code {0}")
        .MsgCode(-50506, "code -50506")
        .MsgCode(-50502, "code -50502")
        .MsgCode(-50503, "code -50503")
        .MsgCode(-50501, "code -50501 {0}")
        .MsgCode(-50507, "code -50507")
        .MsgCode(-50603, "code -50603")
        .MsgCode(-50605, "code -50605")
        .MsgCode(-50602, "code -50602")
        .MsgCode(7, "code 7");
    return items;
}

inline std::shared_ptr<const pb::PBPropsGrid> Grid(const testing::GridSpec& spec) {
    return std::make_shared<const pb::PBPropsGrid>(testing::MakeGrid(spec));
}

// One raised event: its id, the game time and its arguments as texts (a
// list argument shows as "list").
struct Raised {
    int id = 0;
    float time = 0;
    std::vector<std::string> args;
    // Compares the time exactly as well, so two records match only when raised at the same game
    // time.
    bool operator==(const Raised&) const = default;
};

class EventLog {
public:
    // The delegates capture this, so a log has to stay at its address while its events can still
    // be raised.
    explicit EventLog(std::vector<int> ids) {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : ids)
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      Raised r{e.eventId(), engine::Time::time(), {}};
                                      for (const runtime::Box& arm : e.arms()) r.args.push_back(Text(arm));
                                      log.push_back(std::move(r));
                                  }));
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Raised& r : log) ids.push_back(r.id);
        return ids;
    }
    std::vector<Raised> Of(int id) const {
        std::vector<Raised> found;
        for (const Raised& r : log)
            if (r.id == id) found.push_back(r);
        return found;
    }
    std::vector<Raised> log;

private:
    // Tries bool, int and string in turn. A box of some other type, a float for instance, also
    // comes out as "list".
    static std::string Text(const runtime::Box& arm) {
        if (const bool* b = arm.Get<bool>()) return *b ? "true" : "false";
        if (const int* i = arm.Get<int>()) return std::to_string(*i);
        if (const std::string* s = arm.Get<std::string>()) return *s;
        return "list";
    }
};

// A client connected to the loopback game server, with the bag handler
// registered and the manual clock.
class ConnectedBag : public testing::DataRootTest {
protected:
    void Connect() {
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the server and the stepper still
        // exist while the manager goes down.
        testing::DestroyNetManager();
    }
    // Sends a frame and pumps until `done` holds.
    bool Deliver(int id, const std::string& body, const std::function<bool()>& done) {
        // `done` should be false before the call; a condition that already holds says nothing
        // about this frame having been handled.
        if (!server.Send(id, body)) return false;
        return testing::PumpUntil(frames, done);
    }
    // Pumps until `atLeast` frames `id` reached the server, then settles: the
    // frames returned are every one of `id` sent before the call.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, std::size_t atLeast) {
        // The result of this wait is not checked: with too few frames the caller's own size check
        // fails. Settling afterwards also brings in surplus requests, so asking for 1 and
        // expecting exactly 1 catches a request sent twice.
        frames.StepUntil([&] { return server.ReceivedWithId(id).size() >= atLeast; }, testing::QuietFrames);
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

}  // namespace zt::bagtest
