/*
 * Common ground for the shop tests: fixed item and shop ids, builders that turn them into
 * configuration, readable texts, an event recorder and a fixture with a live loopback connection.
 * ShopItems and ShopLists describe the same small world, so expected values in the tests can be
 * worked out from the constants. Tests without a server use the builders and InstallTexts alone;
 * ShopTest adds the handlers, the scripted server and the waiting helpers. Its set-up order
 * matters: configuration and texts come first, then the managers and handlers, and the connection
 * last.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/cutscene/NPCManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopPredefine.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ShopFixture.h"
#include "testing/TempDataRoot.h"

namespace zt::shoptest {

inline ShopDataManager* Shops() { return Singleton<ShopDataManager>::GetInstance(); }
inline ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Items of the fixtures: the four moneys, a points currency and plain items.
constexpr int Silver = 1, YuanBao = 2, SilverBind = 3, YuanBaoBind = 4, Points = 5;
// Unconfigured has no row in ShopItems but is still listed as a gift and used as a cost, to test
// how a missing item is passed over.
constexpr int Potion = 2001, Gem = 2002, Token = 2003, Unconfigured = 2999;
// Shop types and lists: type 1 opens list 1 at shop 101; type 13 the
// exchange list 13 at shop 131; type 18 the charge list.
constexpr int MallType = 1, MallList = 1, MallShop = 101, MallShop2 = 102, MallShop3 = 103;
constexpr int ExchangeType = 13, ExchangeList = 13, ExchangeShop = 131;
constexpr int ChargeList = 18, ChargeShop = 181;

inline testing::ItemFixtureBuilder ShopItems() {
    testing::ItemFixtureBuilder items;
    items.Item({.id = Silver, .family = 2, .type = 202, .name = "silver", .iconAtlas = "silver_icon"})
        .Item({.id = YuanBao, .family = 2, .type = 203, .name = "yuanbao", .iconAtlas = "yb_icon"})
        .Item({.id = SilverBind, .family = 2, .type = 206, .name = "bound silver"})
        .Item({.id = YuanBaoBind, .family = 2, .type = 207, .name = "bound yuanbao"})
        .Item({.id = Points, .family = 2, .type = 210, .name = "points", .iconAtlas = "points_icon"})
        .Item({.id = Potion, .family = 3, .type = 301, .itemClass = 1, .name = "Potion", .iconAtlas = "potion_icon"})
        .Item({.id = Gem, .family = 5, .type = 501, .itemClass = 2, .name = "Gem"})
        .Item({.id = Token, .family = 4, .type = 401, .name = "Token"});
    // The text repeats the code, so a notice in a test shows directly which code was presented.
    for (int code : {-52004, -50810, 52003, 52004, 50507, 52022}) items.MsgCode(code, "code " + std::to_string(code));
    for (int code : {52000, 52001}) items.MsgCode(code, "code " + std::to_string(code) + " {0}");
    // Two places to fill, used by the present test for the item and the friend's name.
    items.MsgCode(51854, "code 51854 {0} {1}");
    return items;
}

// The order of entries carries meaning. The potion's first offer is goods 11 in shop 101, which a
// shortcut purchase takes when no shop is named. The gifts run gem, unconfigured, potion, so the
// gem decides the shop of the gift request and the middle one has to be skipped.
inline testing::ShopConfigBuilder ShopLists() {
    testing::ShopConfigBuilder shops;
    shops.List({.id = MallList,
                .name = "Mall",
                .sendGift = true,
                .shops = {{MallShop, "Daily"}, {MallShop2, "Weekly"}, {MallShop3, "Special"}},
                .bottom = {{.name = "Mall", .handleType = 1, .param = MallList},
                           {.name = "Charge", .handleType = 2, .param = ChargeList}}})
        .List({.id = ExchangeList, .name = "Exchange", .shops = {{ExchangeShop, "Tokens"}}})
        .List({.id = ChargeList, .name = "Charge", .shops = {{ChargeShop, "Gems"}},
               .bottom = {{.name = "Charge", .handleType = 2, .param = ChargeList},
                          {.name = "Mall", .handleType = 1, .param = MallList}}})
        .Setting(MallType, MallList, MallShop)
        .Setting(ExchangeType, ExchangeList, ExchangeShop)
        .Setting(18, ChargeList, ChargeShop)
        .Sold(Potion, {{MallShop, 11}, {MallShop2, 21}})
        .Sold(Token, {{ExchangeShop, 31}})
        .Sold(Gem, {{MallShop2, 22}})
        .Gift(Gem)
        .Gift(Unconfigured)
        .Gift(Potion);
    return shops;
}

// Texts of group 7 and the condition texts of group 12.
inline void InstallTexts() {
    StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
    // Walks the static text kinds by number and uses the kind's name as both key and text. A
    // result such as "ShopCloseCountDown(01:02:03.5000000)" thus shows which text was chosen and
    // what was filled in. Value 16 is given two places, the others one.
    for (int value = 3; value <= 18; ++value) {
        const char* name = ShopPredefine::Name(static_cast<ShopStaticType>(value));
        texts->AddStaticString(ShopPredefine::TextGroup, name, std::string(name) + (value == 16 ? "({0},{1})" : "({0})"));
    }
    texts->AddStaticString(ShopPredefine::TextGroup, ShopPredefine::SoldOutKey, "sold out");
    texts->AddStaticString(ShopPredefine::TextGroup, ShopPredefine::LimitLeftKey, "{0} left");
    texts->AddStaticString(ShopPredefine::TextGroup, ShopPredefine::PresentConfirmKey, "give to {0}?");
    texts->AddStaticString(ShopPredefine::ConditionTextGroup, "ROLE_LV_CHECKER", "level {0}");
}

// Every delivery of the listed client events with its arguments.
class EventRecorder {
public:
    explicit EventRecorder(std::vector<int> listened) {
        for (int id : listened)
            Events()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                        // Ids and arguments are appended together, so the same
                                        // index in both lists describes one delivery; clear()
                                        // empties both to keep them paired.
                                        ids.push_back(e.eventId());
                                        args.push_back(e.arms());
                                    }));
    }
    int Count(int id) const {
        int n = 0;
        for (int seen : ids) n += seen == id;
        return n;
    }
    // The texts of the notices (event 107) shown.
    std::vector<std::string> Notices() const {
        // A notice without arguments, or whose first argument is not a text, is left out, so this
        // list can be shorter than Count(107).
        std::vector<std::string> texts;
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == 107 && !args[i].empty())
                if (const auto* text = args[i][0].Get<std::string>()) texts.push_back(*text);
        return texts;
    }
    void clear() {
        ids.clear();
        args.clear();
    }
    std::vector<int> ids;
    std::vector<runtime::BoxArray> args;
};

// The shops' configuration, the return-code presenter, every handler, and
// the connection to a loopback server scripted by `script`.
class ShopTest : public testing::DataRootTest {
protected:
    // A test's own objects have to be added before Install, which is why AddConfig is called
    // between the builders and it.
    void SetUp() override {
        testing::ItemFixtureBuilder items = ShopItems();
        ShopLists().AddTo(items);
        AddConfig(items);
        items.Install();
        InstallTexts();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<NPCManager>::GetInstance()->Init();
        // The result is dropped; the call makes sure the shop manager exists before handlers are
        // registered and answers can arrive.
        Shops();
        NetHandlerRegister::RegisterAllHandler();
        // The script is installed before the connection is made, so the first request already
        // finds its answers.
        script.Install(server);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }
    // Further configuration objects of a test's own.
    virtual void AddConfig(testing::ItemFixtureBuilder&) {}

    // The requests of `id` the server decoded, once `count` arrived (or the wait ran out).
    template <class T>
    std::vector<T> Await(int id, size_t count = 1) {
        // Running out of time is not reported here: the returned list is then shorter than asked
        // for, so callers check its size before they read the last request.
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        return server.ReceivedAs<T>(id);
    }
    // False means the condition did not come true in time; callers assert on it.
    bool PumpUntil(const std::function<bool()>& done) { return testing::PumpUntil(frames, done); }
    // Before a check that nothing (more) was sent or that an answer changed
    // nothing: what the server sent is handled and what the client sent is
    // at the server (testing::SettleExchange).
    void Settle() { EXPECT_TRUE(testing::SettleExchange(server, frames)) << "the marker behind the frames never came back"; }

    // Tests go on changing the script after it is installed, for example a new list or refusal
    // code for each row, and later requests are answered accordingly.
    testing::ShopServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

}  // namespace zt::shoptest
