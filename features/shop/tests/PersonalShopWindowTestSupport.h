/*
 * Sets up the shop's buy side for window tests: a small item and category configuration, three
 * windows built by code, a player and a loopback connection. The configuration goes in first, then
 * the managers, the panels, the network with its message handlers, and the player last. A test
 * opens a window, waits for the request it sends, replies with a record and pumps frames until the
 * client has handled it. The waits advance the frames with a time step of zero, so waiting for the
 * network does not move the game clock.
 */
#pragma once

#include <string>
#include <vector>

#include "features/items/PackMsgHandler.h"
#include "features/shop/CPersonalBuyShopPanel.h"
#include "features/shop/UIPersonalShopBuyItemPanel.h"
#include "features/shop/UIPersonalShopPanel.h"
#include "features/shop/UIPersonalShopSearchPanel.h"
#include "features/shop/tests/PersonalShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/records/entity.pb.h"
#include "shell/GameScripts.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PersonalShopPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt::personalshopwindowtest {

using personalshoptest::AddTradeTypes;
using personalshoptest::EventRecorder;
using personalshoptest::Events;
using personalshoptest::Manager;
using personalshoptest::Node;
using Ids = std::vector<std::int32_t>;

// Templates of the buy view's fixture (see BuyViewItems).
constexpr int Herb = 3103, Sword = 3101, Bow = 3102, Staff = 3105, Gem = 3104, Missing = 3199;
constexpr int GearType = 21, OtherType = 22;
// Main 1 "Gear" holds sub-categories 11 (type 21, filters on) and 12 (type
// 22, filters off); main 2 "Hot" holds 21 (the hot list).
constexpr int GearMain = 1, GearSub = 11, OtherSub = 12, HotMain = 2, HotSub = 21;
constexpr int PlayerOccupation = 3;

// Occupation masks as base-2 texts: Sword 1000 (occupation 3), Bow 100
// (occupation 2), Staff 1110 (1 to 3). In stock once the goods say so; the
// configured order is Herb, Sword, Bow, Staff, Missing (no row).
inline testing::ItemFixtureBuilder BuyViewItems() {
    testing::ItemFixtureBuilder items;
    items.Item({.id = Herb, .family = 3, .itemClass = 1, .level = 1, .name = "Herb"})
        .Item({.id = Sword, .family = 1, .itemClass = 3, .level = 20, .occupations = "1000", .name = "Iron Sword"})
        .Item({.id = Bow, .family = 1, .itemClass = 3, .level = 20, .occupations = "100", .name = "Iron Bow"})
        .Item({.id = Staff, .family = 1, .itemClass = 2, .level = 40, .occupations = "1110", .name = "Oak Staff"})
        .Item({.id = Gem, .family = 5, .itemClass = 4, .name = "Gem"});
    testing::ItemWindowFixture::ItemClasses(items);

    // Builds one filter group: field 1 is the group's type, and each choice becomes a field 4
    // entry with its label in field 2 and its value in field 3. The choices keep the order of the
    // list.
    const auto entries = [](int type, std::vector<std::pair<const char*, const char*>> list) {
        testing::RowMessage sift;
        sift.Int32(1, type);
        for (const auto& [key, value] : list) sift.Message(4, testing::RowMessage().String(2, key).String(3, value));
        return sift;
    };
    testing::RowMessage sifts;
    // Group 2 holds level ranges as "from,to" texts. The fixture's items spread over them: Herb
    // with level 1 falls in 1,10, Sword and Bow with 20 in 11,30, and Staff with 40 in 31,50.
    sifts.Message(1, entries(0, {{"any", "0"}, {"occ1", "1"}, {"occ2", "2"}, {"occ3", "3"}}))
        .Message(1, entries(1, {{"all classes", "7"}, {"white", "1"}, {"green", "2"}, {"blue", "3"}}))
        .Message(1, entries(2, {{"all levels", "0,1000"}, {"1-10", "1,10"}, {"11-30", "11,30"}, {"31-50", "31,50"}}));
    testing::RowMessage tree;
    // The main nodes pass no server type, so Node leaves out their type record. The hot
    // sub-category passes 0, which is still written, because only negative values are skipped.
    tree.String(1, "ConfPersonalShopList_UI")
        .Message(11, Node(GearMain, 1, {GearSub, OtherSub}))
        .Message(11, Node(GearSub, 2, {}, GearType, 1))
        .Message(11, Node(OtherSub, 2, {}, OtherType, 0))
        .Message(11, Node(HotMain, 1, {HotSub}))
        .Message(11, Node(HotSub, 2, {}, 0, 0))
        .Message(12, sifts);
    items.Object("ConfPersonalShopList_UI", "ConfPersonalShopList_UI", tree.bytes());
    // Sword stands under both trade types, and Gem both under type 22 and in the hot list, so the
    // same template can be reached through two sub-categories.
    AddTradeTypes(items, {{GearType, {Herb, Sword, Bow, Staff, Missing}}, {OtherType, {Gem, Sword}}}, {Gem});
    return items;
}

// A listing as the server would report it, always with the status for being on sale. Fields not
// set here, such as a sale time, keep their protobuf defaults.
inline pb::PBAuctionItemInfo Listing(int id, int tplId, int count, int price) {
    pb::PBAuctionItemInfo info;
    info.set_auction_id(id);
    info.set_sale_price(price);
    info.set_item_status(pb::EStatus_Sale);
    info.mutable_props_info()->mutable_item_base()->set_tpl_id(tplId);
    info.mutable_props_info()->mutable_item_base()->set_item_num(count);
    return info;
}

// The personal shop's three buy-side windows built by code, the UI manager,
// the personal shop's and the bag's handlers, a player of occupation 3 and a
// connection to the loopback server.
class PersonalShopWindowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The item slots are prefabs of kit and game scripts.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // The configuration has to be installed before the managers below are first used.
        BuyViewItems().Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        // The result is dropped on purpose: the call is there to create the manager while the
        // fixture's configuration is in place.
        Manager();
        // All three panels are registered before the UI manager is initialised. The shop lies on
        // layer 1, and both dialogs on layer 2.
        shop = AddPanel<UIPersonalShopPanel>(UIPersonalShopPanel::PanelName, 1, &testing::PersonalShopPanelBuilder::ShopPanel);
        buyDialog = AddPanel<UIPersonalShopBuyItemPanel>(UIPersonalShopBuyItemPanel::PanelName, 2,
                                                         &testing::PersonalShopPanelBuilder::BuyDialog);
        search = AddPanel<UIPersonalShopSearchPanel>(UIPersonalShopSearchPanel::PanelName, 2,
                                                     &testing::PersonalShopPanelBuilder::SearchPanel);
        panels.InitManager();
        // If the connection fails, SetUp ends here and googletest skips the test body, but
        // TearDown still runs.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        handler.RegisterMessageHandler();
        bag.RegisterMessageHandler();
        AddPlayer();
    }
    void TearDown() override { testing::DestroyNetManager(); }

    template <class T>
    engine::GameObject* AddPanel(const std::string& name, int layer, void (*build)(engine::GameObject*)) {
        return panels.CodePanel<T>(name, layer, build);
    }
    static void AddPlayer() {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.set_entity_type(0);
        // Calling the mutable accessor marks the position as present in the record, even though
        // its coordinates stay at zero.
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(77);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(PlayerOccupation));
        // The id 1 and type 0 repeat what the record holds and have to be changed together with
        // it. The role id 77 is a separate number from the entity id.
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    }

    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Pumps twice, so that work the first pump leaves for the next one is also done when the call
    // returns.
    void Open(const std::string& name, runtime::BoxArray args = {}) {
        UI()->ShowPanel(name, true, "", std::move(args));
        panels.Pump();
        panels.Pump();
    }
    UIPersonalShopPanel* Shop() const { return shop->GetComponent<UIPersonalShopPanel>(); }
    // Null when the shop object has no shop script, so callers should check the result before
    // using it.
    CPersonalBuyShopPanel* BuyView() const { return Shop() ? Shop()->buyView() : nullptr; }

    template <class T>
    std::vector<T> Await(int id, size_t count = 1) {
        // The outcome of the wait is dropped: after a timeout the list is shorter than asked for,
        // so callers must check its size. It can also be longer, as it holds everything received
        // under this id.
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; }, testing::LoopbackWait, 0.0f);
        return server.ReceivedAs<T>(id);
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f);
    }
    // Before a check that nothing (more) was sent or that an answer changed
    // nothing: what the server sent is handled and what the client sent is
    // at the server (testing::SettleExchange), on the held clock.
    void Settle() {
        EXPECT_TRUE(testing::SettleExchange(server, frames, 0.0f)) << "the marker behind the frames never came back";
    }
    template <class T>
    void Answer(int id, const T& record) {
        // This only hands the frame to the server for sending. The client handles it during later
        // pumping, so a test has to wait before it checks the effect. A failed send ends this
        // helper, not the calling test.
        ASSERT_TRUE(server.Send(id, record.SerializeAsString()));
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    PersonalShopMsgHandler handler;
    PackMsgHandler bag;
    testing::UiPanelFixture panels;
    // The window objects returned by AddPanel, null until SetUp has run.
    engine::GameObject* shop = nullptr;
    engine::GameObject* buyDialog = nullptr;
    engine::GameObject* search = nullptr;
};

}  // namespace zt::personalshopwindowtest
