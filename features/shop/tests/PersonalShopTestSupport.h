#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace zt::personalshoptest {

inline PersonalShopManager* Manager() { return Singleton<PersonalShopManager>::GetInstance(); }
inline ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Templates: one listed under two trade types, one hot only, one with a
// non-Latin name, one spelt in lower case, one in no list, one listed
// without a row.
constexpr int Sword = 3001, Shield = 3002, Herb = 3003, HotOnly = 3004, Jian = 3005, Ring = 3006, Untraded = 3007, NoRow = 2999;
constexpr int WeaponType = 11, ArmourType = 12;
// Category tree: main 1 holds leaves 11 (type 11, filters on) and 12
// (type 12, filters off), sub-category 2 and a missing id; main 3 holds the
// hot leaf 13.
constexpr int MainNode = 1, SubNode = 2, HotMain = 3, WeaponLeaf = 11, ArmourLeaf = 12, HotLeaf = 13;

inline testing::RowMessage Node(int id, int level, std::vector<int> children, int serverType = -1, int filt = 0) {
    testing::RowMessage node;
    node.Int32(1, id).String(2, "node" + std::to_string(id)).Int32(4, level);
    if (serverType >= 0) node.Message(5, testing::RowMessage().Int32(1, serverType).Int32(2, filt));
    for (int child : children) node.Int32(6, child);
    return node;
}

inline testing::RowMessage Details(int field, const std::vector<int>& tplIds) {
    testing::RowMessage list;
    for (int id : tplIds) list.Message(field, testing::RowMessage().Int32(1, id).Int32(2, 1).Int32(3, 99));
    return list;
}

inline void AddTradeTypes(testing::ItemFixtureBuilder& items,
                          const std::vector<std::pair<int, std::vector<int>>>& types, const std::vector<int>& hot) {
    testing::RowMessage info;
    for (const auto& [type, ids] : types) {
        testing::RowMessage entry = Details(3, ids);
        entry.Int32(1, type);
        info.Message(1, entry);
    }
    testing::RowMessage config;
    config.String(1, "ConfTradeConfig").Message(12, info).Message(13, Details(1, hot));
    items.Object("ConfTradeConfig", "ConfTradeConfig", config.bytes());
}

inline testing::ItemFixtureBuilder PersonalShopItems() {
    testing::ItemFixtureBuilder items;
    items.Item({.id = Sword, .family = 1, .itemClass = 3, .level = 20, .occupations = "10", .name = "Iron Sword"})
        .Item({.id = Shield, .family = 1, .itemClass = 3, .level = 30, .name = "Iron Shield"})
        .Item({.id = Herb, .family = 3, .itemClass = 1, .level = 1, .name = "Herb"})
        .Item({.id = HotOnly, .family = 3, .name = "Iron Hot"})
        .Item({.id = Jian, .family = 1, .name = "\xE9\x93\x81\xE5\x89\x91"})  // two CJK characters
        .Item({.id = Ring, .family = 1, .name = "iron ring"})
        .Item({.id = Untraded, .family = 1, .name = "Iron Untraded"});
    for (int code : {-7170, 7172}) items.MsgCode(code, "code " + std::to_string(code));

    testing::RowMessage sift;
    sift.Message(1, testing::RowMessage().Int32(1, 0).Message(4, testing::RowMessage().Int32(1, 0).String(2, "all").String(3, "0")));
    sift.Message(1, testing::RowMessage().Int32(1, 2).Message(4, testing::RowMessage().Int32(1, 0).String(2, "1-20").String(3, "1,20")));
    testing::RowMessage tree;
    tree.String(1, "ConfPersonalShopList_UI")
        .Message(11, Node(MainNode, 1, {WeaponLeaf, SubNode, 99, ArmourLeaf}))
        .Message(11, Node(WeaponLeaf, 3, {}, WeaponType, 1))
        .Message(11, Node(SubNode, 2, {}, 0, 0))
        .Message(11, Node(ArmourLeaf, 3, {}, ArmourType, 0))
        .Message(11, Node(HotMain, 1, {HotLeaf}))
        .Message(11, Node(HotLeaf, 3, {}, 0, 0))
        .Message(12, sift);
    items.Object("ConfPersonalShopList_UI", "ConfPersonalShopList_UI", tree.bytes());
    AddTradeTypes(items, {{WeaponType, {Sword, Herb, Jian, NoRow}}, {ArmourType, {Sword, Shield, Ring}}}, {HotOnly, Sword});
    return items;
}

// Every delivery of the listed client events with its arguments.
class EventRecorder {
public:
    explicit EventRecorder(std::vector<int> listened) {
        for (int id : listened)
            Events()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                        ids.push_back(e.eventId());
                                        args.push_back(e.arms());
                                    }));
    }
    std::vector<int> ids;
    std::vector<runtime::BoxArray> args;
};

// The personal shop's configuration, its message handler and a connection
// to the loopback server.
class PersonalShopTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Items().Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Manager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        handler.RegisterMessageHandler();
    }
    void TearDown() override { testing::DestroyNetManager(); }
    // The configuration installed; fixtures that need more items extend it.
    virtual testing::ItemFixtureBuilder Items() const { return PersonalShopItems(); }

    template <class T>
    std::vector<T> Await(int id, size_t count = 1) {
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        return server.ReceivedAs<T>(id);
    }
    bool PumpUntil(const std::function<bool()>& done) { return testing::PumpUntil(frames, done); }
    // Before a check that nothing (more) was sent or that an answer changed
    // nothing: what the server sent is handled and what the client sent is
    // at the server (testing::SettleExchange).
    void Settle() { EXPECT_TRUE(testing::SettleExchange(server, frames)) << "the marker behind the frames never came back"; }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    PersonalShopMsgHandler handler;
};

}  // namespace zt::personalshoptest
