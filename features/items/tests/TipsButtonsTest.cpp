/*
 * Drives PackHandleManager::ShortCutUse through a table of tips buttons and checks every trace
 * each press leaves. SetUp installs the config sheets, connects to a test server and delivers one
 * bag and one task; the test body turns a row into a button detail and presses it. Observe then
 * waits for the network to settle and gathers server frames, raised events, log lines and manager
 * state into one Seen. Whole Seen values are compared, so a row fails on an effect it does not
 * list as well as on one that is absent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfCommonTips.h"
#include "features/activities/ActivityManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/fashion/FashionManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/shop/ShopDataManager.h"
#include "testing/ShopFixture.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskManager.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "testing/LogRecorder.h"
#include "testing/TaskFixture.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::MakePack;
using Type = PackHandleManager::ButtonType;

constexpr int SlowPotion = 2101, OpenBox = 2201, KeyBox = 2202, TaskScroll = 2301, Ruby = 4101, Map = 2401;
// Ties three things together: the task scroll's taskId, the task's config row and the accepted
// task whose run counter Observe reads.
constexpr int ScrollTask = 77;

// Everything a tips button can set going, as the tests see it.
struct Seen {
    // One entry per use request in the order received, so using an item twice shows as a
    // duplicate.
    std::vector<int> used;              // positions of 1094
    std::vector<int> sold;              // positions of 1100
    bool quickUse = false;              // 7021 raised
    // Recovered from log lines, so showing and hiding a window look the same here.
    std::vector<std::string> panels;    // windows asked to show or hide
    int promoteTab = 0;                 // the promotion hub's tab
    // Holds -1 for a use that carried no item or did not come from the bag.
    std::vector<int> maps;              // positions of the treasure maps used
    std::vector<int> functions;
    bool randomTab = false;             // the colour window set to its random tab
    // Shop types, worked back from the list id in the opening event.
    std::vector<int> shops;
    int taskRuns = 0;
    // Compares all fields, so a new field joins the check by itself but also needs filling in
    // Observe and printing below.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints both values with this when a row fails. It is found through the argument's
// namespace, so it has to stay in the same one as Seen.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    auto list = [&](const char* name, const auto& values) {
        out << name << "[";
        for (const auto& v : values) out << v << " ";
        out << "] ";
    };
    list("used", s.used);
    list("sold", s.sold);
    out << "quickUse " << s.quickUse << " ";
    list("panels", s.panels);
    out << "promoteTab " << s.promoteTab << " ";
    list("maps", s.maps);
    list("functions", s.functions);
    out << "randomTab " << s.randomTab << " ";
    list("shops", s.shops);
    return out << "taskRuns " << s.taskRuns;
}

// One button press and its full outcome. The template and position must agree with the bag that
// SetUp delivers, since the item is fetched by position while the template id is passed
// separately.
struct ButtonRow {
    // Also becomes the test's name once everything but letters and digits is dropped, so two rows
    // must still differ after that.
    const char* name;
    // Without a value ShortCutUse gets a null detail, which is a different case from a detail
    // whose strings are empty.
    std::optional<std::array<const char*, 3>> detail;  // type, param1, param2
    int templateId, position;
    bool fromQuickUse;
    Seen expected;
};

class TipsButtonsTest : public ConnectedBag, public ::testing::WithParamInterface<ButtonRow> {
protected:
    // The order matters: sheets and message handlers are in place before the connection opens, and
    // the pack arrives before the bag's current type is set.
    void SetUp() override {
        auto items = StandardItems();
        // Each item differs in the property a button branches on: SlowPotion has a use time of 2
        // seconds, KeyBox names an item it consumes while OpenBox does not, and Ruby alone here
        // carries gem data.
        items.Item({.id = SlowPotion, .family = 2, .type = 301, .shortcut = true, .usingTime = 2.0f})
            .Item({.id = OpenBox, .family = 3, .type = 603, .function = true})
            .Item({.id = KeyBox, .family = 3, .type = 603, .useConsume = "2001,1"})
            .Item({.id = TaskScroll, .family = 4, .type = 402, .taskId = ScrollTask})
            .Item({.id = Map, .family = 3, .type = 604, .function = true})
            .Item({.id = Ruby, .family = 5, .type = 501, .gem = true, .gemType = 3});
        testing::AddTaskRows(items, {{.id = ScrollTask, .type = 1, .name = "Read the scroll"}});
        // Shop type t opens shop list 10 t.
        testing::ShopConfigBuilder shopTypes;
        // Types 1 to 20 get lists 10 to 200, which lets Observe divide a list id by 10 to get the
        // type back.
        for (int type = 1; type <= 20; ++type) shopTypes.Setting(type, 10 * type, 0);
        shopTypes.AddTo(items);
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        // The result is dropped; the call is there so that the manager exists before any message
        // arrives.
        Singleton<PackHandleManager>::GetInstance();
        // On the special colour tab, so a switch to the random tab shows.
        Singleton<FashionManager>::GetInstance()->SelectColorTab();
        Connect();
        // Positions 1 to 8 are the ones the rows and the test body refer to; moving an item here
        // means changing its rows too.
        const std::string body = testing::PackInitBody({MakePack(
            1, 20,
            {{.pos = 1, .tpl = Potion, .num = 3}, {.pos = 2, .tpl = SlowPotion, .num = 2}, {.pos = 3, .tpl = OpenBox},
             {.pos = 4, .tpl = KeyBox}, {.pos = 5, .tpl = TaskScroll}, {.pos = 6, .tpl = Map},
             {.pos = 7, .tpl = Ruby}, {.pos = 8, .tpl = Helmet, .bind = true}})});
        auto* bag = Singleton<PackDataManager>::GetInstance();
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on pack
        // 1 being there.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, body, [&] { return bag->GetPackData(1) != nullptr; }));
        bag->set_CurPackType(pb::E_PACK_MAIN);
        google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
        *tasks.Add() = testing::MakeTask(ScrollTask, 1);
        // Handed straight to the manager, without a server message. Observe dereferences this task
        // in every row, including those that have nothing to do with tasks.
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);
    }

    // Waits for the requests `expected` names, then settles, so any it does
    // not are in too.
    Seen Observe(const Seen& expected) {
        // A sale sends one request carrying a list of positions, so one frame is enough however
        // many are expected. A row that expects neither request passes this wait at once and
        // relies on the settling below.
        testing::PumpUntil(frames, [&] {
            return server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size() >= expected.used.size() &&
                   server.ReceivedWithId(pb::ID_ITEM_SELL_REQUEST).size() >= (expected.sold.empty() ? 0u : 1u);
        });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        Seen seen;
        for (const auto& frame : server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST)) {
            pb::PBMsgC2SItemUseRequest use;
            use.ParseFromString(frame.body);
            seen.used.push_back(use.pack_pos());
        }
        for (const auto& frame : server.ReceivedWithId(pb::ID_ITEM_SELL_REQUEST)) {
            pb::PBMsgC2SItemSellRequest sale;
            sale.ParseFromString(frame.body);
            // Replaces the earlier content, so with several sell requests the last one is what the
            // row sees.
            seen.sold.assign(sale.item_sell_list().begin(), sale.item_sell_list().end());
        }
        seen.quickUse = !quick.log.empty();
        // The windows have no configuration in these tests, so the UI manager's complaint is the
        // trace of a request. "ZtUIManager: panel UIPetPanel has no UI configuration" yields
        // "UIPetPanel".
        constexpr std::string_view Prefix = "ZtUIManager: panel ", Suffix = " has no UI configuration";
        for (const auto& line : log.lines)
            if (line.text.starts_with(Prefix) && line.text.ends_with(Suffix))
                seen.panels.push_back(line.text.substr(Prefix.size(), line.text.size() - Prefix.size() - Suffix.size()));
        auto* promote = SingleBase<EquipPromoteController>::GetInstance();
        seen.promoteTab = promote->get_PromoteType();
        for (const auto& use : Singleton<ActivityManager>::GetInstance()->usedMaps())
            seen.maps.push_back(use.item && use.fromBag ? use.item->get_Position() : -1);
        seen.functions = OpenFunctionManager::GetInstance()->openedFunctions();
        seen.randomTab = Singleton<FashionManager>::GetInstance()->IsColorTab == 0;
        for (const auto& texts : shopTexts) {
            EXPECT_EQ(texts.size(), 5u);
            // EXPECT_EQ records the failure but carries on, so this keeps the indexing below
            // within range.
            if (texts.size() != 5u) continue;
            EXPECT_EQ(texts[4], PackHandleManager::ItemTipsPanelName);
            // Text 1 is the list id: "80" gives shop type 8, the value the Silver_Shop row
            // expects.
            seen.shops.push_back(std::stoi(texts[1]) / 10);
        }
        seen.taskRuns = Singleton<TaskManager>::GetInstance()->GetTaskById(ScrollTask)->executeRequests;
        return seen;
    }

    // Listens from the fixture's construction, before SetUp runs.
    EventLog quick{{PackHandleManager::QuickUseEvent}};
    // The shop openings' texts: event, list, shop, goods, opener.
    std::vector<std::vector<std::string>> shopTexts = [this] {
        // Registration rides on the member's initialiser: the lambda subscribes first and then
        // returns the empty vector that shopTexts starts with. The handler only touches shopTexts
        // when an event fires later, by which time it is constructed.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            ShopDataManager::OpenShopEvent, EventDelegate([this](const ClientEvent& e) {
                shopTexts.push_back(e.GetParameter<std::vector<std::string>>(1));
            }));
        return std::vector<std::vector<std::string>>();
    }();
    testing::LogRecorder log;
};

TEST_P(TipsButtonsTest, EachButtonTypeRunsItsOwnAction) {
    const ButtonRow& row = GetParam();
    ConfButtonDetail detail;
    if (row.detail) {
        detail.set_type((*row.detail)[0]);
        detail.set_param1((*row.detail)[1]);
        detail.set_param2((*row.detail)[2]);
    }
    auto* handle = Singleton<PackHandleManager>::GetInstance();
    // The sell button sells the item the tips are open for.
    handle->Position = 8;
    auto* bag = Singleton<PackDataManager>::GetInstance();
    // The item comes from pack 1 at the row's position, whereas a sale goes by the Position set
    // above. The sell row uses position 8 for both.
    handle->ShortCutUse(bag->GetPackItem(1, row.position), row.detail ? &detail : nullptr, row.templateId, 1,
                        row.position, row.fromQuickUse);
    // The expectation goes into Observe only to tell it how many requests to wait for; what it
    // returns comes from what was seen.
    EXPECT_EQ(Observe(row.expected), row.expected);
}

// The first two rows cover the quick-use flag: an item without the shortcut flag is used even
// though its button says sell, while a shortcut item follows its button. The others press buttons
// from the tips, pairing many working cases with one that must leave Seen empty.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TipsButtonsTest,
    ::testing::Values(
        ButtonRow{"quick use of an item without the shortcut flag uses it whatever the button",
                  std::array{Type::Sell, "", ""}, Ruby, 7, true, {.used = {7}}},
        ButtonRow{"quick use of a shortcut item runs the button",
                  std::array{Type::CommonUse, "", ""}, Potion, 1, true, {.used = {1}}},
        ButtonRow{"no button does nothing", std::nullopt, Potion, 1, false, {}},
        ButtonRow{"common use of an item with a use time offers it for quick use",
                  std::array{Type::CommonUse, "", ""}, SlowPotion, 2, false, {.quickUse = true}},
        ButtonRow{"common use of a template without a function part does nothing",
                  std::array{Type::CommonUse, "", ""}, Helmet, 8, false, {}},
        ButtonRow{"sell sells the item the tips show", std::array{Type::Sell, "", ""}, Helmet, 8, false,
                  {.sold = {8}}},
        ButtonRow{"gem opens the gem tab of its gem type", std::array{Type::Gem, "", ""}, Ruby, 7, false,
                  {.panels = {EquipPromoteController::PromotePanelName}, .promoteTab = PROMOTE_GEM}},
        ButtonRow{"gem of a template that is no gem does nothing", std::array{Type::Gem, "", ""}, Potion, 1,
                  false, {}},
        ButtonRow{"a box without a key is used", std::array{Type::Box, "", ""}, OpenBox, 3, false, {.used = {3}}},
        ButtonRow{"a box that needs a key opens the shortcut shop", std::array{Type::Box, "", ""}, KeyBox, 4,
                  false, {.panels = {PackHandleManager::ShortcutShopPanelName}}},
        ButtonRow{"a treasure map is dug and the bag closes", std::array{Type::TreasureMap, "", ""}, Map, 6, false,
                  {.panels = {PackHandleManager::PackagePanelName}, .maps = {6}}},
        ButtonRow{"a war book opens its function", std::array{Type::WarBook, "42", ""}, Potion, 1, false,
                  {.functions = {42}}},
        ButtonRow{"a war book whose function is no number does nothing", std::array{Type::WarBook, "42x", ""},
                  Potion, 1, false, {}},
        ButtonRow{"colouring picks the random tab and opens the colouring window", std::array{Type::Colouring, "", ""},
                  Potion, 1, false, {.panels = {PackHandleManager::FashionColourPanelName}, .randomTab = true}},
        ButtonRow{"fashion opens the fashion window at the dress, its selection reset", std::array{Type::Fashion, "", ""},
                  Potion, 1, false, {.panels = {FashionManager::FashionPanelName}, .randomTab = true}},
        ButtonRow{"a task item runs its task", std::array{Type::Task, "", ""}, TaskScroll, 5, false,
                  {.panels = {PackHandleManager::PackagePanelName}, .taskRuns = 1}},
        ButtonRow{"the function window opens the named window", std::array{Type::FunctionPanel, "UIFuncPanel",
                  "panel_equip_baoshi"}, Potion, 1, false, {.panels = {"UIFuncPanel"}}},
        ButtonRow{"the function window with an unknown function does nothing",
                  std::array{Type::FunctionPanel, "UIFuncPanel", "panel_nothing"}, Potion, 1, false, {}},
        ButtonRow{"a shop button opens the shop its first parameter names",
                  std::array{"BuyInShop", "Silver_Shop", ""}, Potion, 1, false, {.shops = {8}}},
        ButtonRow{"the charge shop is never opened from a button", std::array{"BuyInShop", "Charge", ""}, Potion,
                  1, false, {}},
        ButtonRow{"any other type opens the window its first parameter names",
                  std::array{"PetTraining", "UIPetPanel", "panel_pet_peiyang"}, Potion, 1, false,
                  {.panels = {"UIPetPanel"}}},
        ButtonRow{"advance opens the advance tab", std::array{Type::Advance, "UIAny", "panel_pet_peiyang"}, Potion,
                  1, false, {.panels = {EquipPromoteController::PromotePanelName}, .promoteTab = PROMOTE_ADVANCE}}),
    [](const ::testing::TestParamInfo<ButtonRow>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "no button
        // does nothing" becomes "nobuttondoesnothing". The cast matters because isalnum is
        // undefined for negative char values.
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace zt
