/*
 * Drives the item tips manager through its real tables, panels and events, and checks what a
 * player would see: button lists, obtain paths, notices, the small tips bubble and cost checks. A
 * shared fixture installs in-memory tables and UI prefabs, then fetches the manager singleton, so
 * table rows decide the expected results. Panels open over frames, so tests pump the UI fixture
 * and step a frame before they look at one. Notices and purchases are observed as client events,
 * jumps as the arguments of an opened panel, and failures as counted log errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfCommonTips.h"
#include "config/ConfJianHunConfig.h"
#include "config/records/common_tips.pb.h"
#include "core/ClientEventManager.h"
#include "features/items/CItemSmallTipsPanel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Prefab.h"
#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "shell/GameScripts.h"
#include "testing/ItemWindowFixture.h"
#include "testing/LogRecorder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::ItemWindowFixture;

// Ids of this test's own templates. SetUp gives the first three family 9 and a currency type; Herb
// gets family 2, so the bag count decides for it.
constexpr int Merit = 2601, Stronghold = 2602, Silver = 2603, Herb = 2604;
constexpr const char* JumpPanel = "UIJumpTarget";

// Flattens a button list into one comparable text, in list order. A null list gives "none", which
// keeps an unknown key apart from an empty list, whose text is "".
std::string DetailsText(const std::vector<const ConfButtonDetail*>* list) {
    if (!list) return "none";
    std::string text;
    for (const ConfButtonDetail* d : *list) text += d->desc() + ";";
    return text;
}

class ItemTipsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        auto items = StandardItems();
        items.Item({.id = Merit, .family = 9, .type = 210})
            .Item({.id = Stronghold, .family = 9, .type = 237})
            .Item({.id = Silver, .family = 9, .type = 202})
            .Item({.id = Herb, .family = 2, .type = 204})
            .MsgCode(-50610, "code -50610")
            .MsgCode(-50611, "code -50611")
            .MsgCode(40013, "code 40013")
            .MsgCode(-50504, "code -50504");
        // The first list maps a key to button types, the second holds the buttons by type.
        // "potion" appears twice and "Sell" has two buttons, so both duplicate keys and several
        // buttons per type are covered.
        ItemWindowFixture::TipsButtons(
            items,
            {{"potion", {"CommonUse", "Sell"}}, {"potion", {"Gem"}}, {"twice", {"CommonUse", "CommonUse"}}},
            {{"Sell", "Sell A"}, {"CommonUse", "Use"}, {"Sell", "Sell B"}});
        DropOuts(items);
        // Installing comes before the manager is fetched, so the tables are in place from its
        // first use in this test.
        items.Install();
        tips = Singleton<ItemTipsManager>::GetInstance();
        ui.Panel(JumpPanel, 2);
        ui.Prefab(JumpPanel, "UIPanelBase");
        ItemWindowFixture::Install(ui);
    }

    // Builds the obtain path table with two parts: rows keyed by item id, and rows matched by
    // class, type, equip type and level range. Potion gets two id rows on purpose, to show which
    // one a lookup returns.
    static void DropOuts(testing::ItemFixtureBuilder& items) {
        cfg::ConfComomDropOutTips paths;
        auto* list = paths.mutable_comomdropouttipslist();
        auto* first = list->add_dropouttips();
        first->set_itemid(Potion);
        first->add_dropouttipsdetail()->set_des("old");
        auto* second = list->add_dropouttips();
        second->set_itemid(Potion);
        second->set_dropoutdes("from the shop");
        second->add_dropouttipsdetail()->set_des("new");
        auto path = [&](int itemClass, int type, int equip, int minLv, int maxLv, const char* des) {
            auto* row = list->add_itempathtips();
            row->set_item_class(itemClass);
            row->set_item_type(type);
            row->set_equip_type(equip);
            row->set_min_lv(minLv);
            row->set_max_lv(maxLv);
            row->add_dropouttipsdetail()->set_des(des);
        };
        // Row order matters here. A requirement of levels 10 to 20 covers both the 10-20 and the
        // 12-18 row, and the earlier one is expected; the 5-25 row comes first but reaches outside
        // the requirement.
        path(2, 301, 0, 5, 25, "too wide");
        path(2, 301, 0, 10, 20, "potions 10-20");
        path(2, 301, 0, 12, 18, "potions 12-18");
        path(2, 100, 1, 10, 20, "weapons");
        items.Object(ItemTipsManager::DropOutTipsName, "ConfComomDropOutTips", paths.SerializeAsString());
    }

    // Makes one obtain path step. The parameters are texts whose meaning depends on the type, so
    // numbers such as map or NPC ids are passed as strings too.
    static ConfDropOutTipsDetail Path(const char* type, const char* p1, const char* p2, const char* p3) {
        ConfDropOutTipsDetail entry;
        entry.set_type(type);
        entry.set_param1(p1);
        entry.set_param2(p2);
        entry.set_param3(p3);
        return entry;
    }

    // The entry is often a temporary that ends with the calling statement, so the tests rely on
    // Execute finishing with the pointer before it returns.
    void Run(const ConfDropOutTipsDetail& entry) { tips->Execute(&entry); }

    // Creates the user entity and gives it a controller. The talk and attack steps leave their
    // targets on that controller, so this must run before them.
    static void Player() {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_XIANYI);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        Singleton<EntityManager>::GetInstance()->get_userEntity()->set_AIController(std::make_shared<AIController>());
    }

    // The jump target's open arguments once it has loaded, as texts.
    std::vector<std::string> JumpArguments() {
        ui.Pump();
        frames.Step();
        std::vector<std::string> texts;
        UIPanelBase* panel = SingleBase<ZtUIManager>::GetInstance()->GetPanel(JumpPanel);
        if (!panel) return {"not open"};
        // Integers and strings both become text, so the result shows order and value but not which
        // of the two types an argument had.
        for (const runtime::Box& arm : panel->args) {
            if (const int* i = arm.Get<int>()) texts.push_back(std::to_string(*i));
            if (const std::string* s = arm.Get<std::string>()) texts.push_back(*s);
        }
        // Hides the panel again so that the next jump has to open it anew and cannot pass on
        // arguments left from the previous one.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(JumpPanel, false);
        frames.Step();
        return texts;
    }

    testing::UiPanelFixture ui;
    testing::FrameStepper frames;
    ItemTipsManager* tips = nullptr;
};

// Buttons come out in the order of the key's types, and within a type in table order: CommonUse
// then Sell gives "Use", "Sell A", "Sell B", although "Sell A" stands first in the table.
TEST_F(ItemTipsTest, ButtonsFollowTheFirstRowOfTheKeyAndRepeatPerListedType) {
    EXPECT_EQ(DetailsText(tips->GetButtonList("potion")), "Use;Sell A;Sell B;") << "the key's second row is not read";
    EXPECT_EQ(DetailsText(tips->GetButtonList("twice")), "Use;Use;");
    EXPECT_EQ(DetailsText(tips->GetButtonList("Potion")), "none") << "keys are case-sensitive";
}

TEST_F(ItemTipsTest, ObtainPathsOfAnItemAndOfAHandInRequirement) {
    ASSERT_NE(tips->GetDropOutTips(Potion), nullptr);
    EXPECT_EQ(tips->GetDropOutTips(Potion)->dropoutdes(), "from the shop") << "the later row wins";
    EXPECT_EQ(tips->GetDropOutList(Elixir), nullptr);
    struct Case {
        int method, itemClass, type, equip, minLv, maxLv;
        const char* found;
    };
    // Method 1 looks up by item id and ignores the zero fields. Method 2 matches class and type,
    // while 3 and 0 match class and equip type. A row fits when its level range lies inside the
    // required one: 12 to 19 takes 12-18 but not 10-20, and 13 to 17 contains no row, hence
    // "none".
    for (const Case& c : {Case{1, 0, 0, 0, 0, 0, "new"}, Case{2, 2, 301, 0, 10, 20, "potions 10-20"},
                          Case{2, 2, 301, 0, 12, 19, "potions 12-18"}, Case{3, 2, 0, 1, 0, 99, "weapons"},
                          Case{0, 2, 0, 1, 0, 99, "weapons"}, Case{2, 2, 301, 0, 13, 17, "none"}}) {
        ConfCommitItem requirement;
        requirement.set_method(c.method);
        requirement.set_item_id(Potion);
        requirement.set_item_class(c.itemClass);
        requirement.set_item_type(c.type);
        requirement.set_equip_type(c.equip);
        requirement.set_min_lv(c.minLv);
        requirement.set_max_lv(c.maxLv);
        const auto* paths = tips->GetItemTipPaths(&requirement);
        EXPECT_EQ(paths && !paths->empty() ? paths->front().des() : std::string("none"), c.found) << c.method;
    }
}

TEST_F(ItemTipsTest, EachKindOfObtainPathRunsItsAction) {
    testing::LogRecorder log;
    Run(Path("JumpUI", JumpPanel, "", "7"));
    EXPECT_EQ(JumpArguments(), (std::vector<std::string>{"7"}));
    // A known child panel name puts its number, here 4, ahead of the third parameter. An empty
    // name or "None" adds nothing.
    Run(Path("JumpUI", JumpPanel, "panel_equip_baoshi", "7"));
    EXPECT_EQ(JumpArguments(), (std::vector<std::string>{"4", "7"}));
    Run(Path("JumpUI", JumpPanel, "None", "7"));
    EXPECT_EQ(JumpArguments(), (std::vector<std::string>{"7"}));
    // An unknown child name is logged as an error, yet the jump still opens the panel with the
    // remaining argument.
    Run(Path("JumpUI", JumpPanel, "panel_nowhere", "7"));
    EXPECT_EQ(JumpArguments(), (std::vector<std::string>{"7"}));
    EXPECT_EQ(log.Errors("panel_nowhere"), 1);

    Player();
    AIController* ai = Singleton<EntityManager>::GetInstance()->get_userEntity()->get_AIController().get();
    ASSERT_NE(ai, nullptr);
    // Both incomplete steps must leave the controller untouched, so they run before the valid one;
    // afterwards a nonzero NPC id could no longer prove it.
    Run(Path("DoTalk", "3", "0", ""));
    Run(Path("DoTalk", "x", "77", ""));
    EXPECT_EQ(ai->talkNpcId, 0) << "no NPC, or no map";
    Run(Path("DoTalk", "3", "77", ""));
    EXPECT_EQ(std::pair(ai->talkSceneId, ai->talkNpcId), std::pair(3, 77));
    Run(Path("DoAttack", "4", "88", ""));
    EXPECT_EQ(std::pair(ai->autoAttackSceneId, ai->autoAttackMonsterId), std::pair(4, 88));

    EventLog buy{{ItemUtils::ShortCutBuyEvent}};
    std::vector<std::string> split;
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // The third event argument is a list of strings, so a handler of its own fetches it with its
    // type instead of comparing the logged text.
    events->RegisterEvent(ItemUtils::ShortCutBuyEvent, EventDelegate([&](const ClientEvent& e) {
                              split = e.GetParameter<std::vector<std::string>>(2);
                          }));
    // The purchase event carries the manager's current template as its second argument, so it has
    // to be set before the step runs.
    tips->TplId = Potion;
    Run(Path("SendEvent", "9064", "shop", "a:b:"));
    ASSERT_EQ(buy.log.size(), 1u);
    EXPECT_EQ(buy.log[0].args[0], "shop");
    EXPECT_EQ(buy.log[0].args[1], std::to_string(Potion));
    // Splitting at the colons keeps the empty piece after the last one: "a:b:" gives three parts.
    EXPECT_EQ(split, (std::vector<std::string>{"a", "b", ""}));
    // 9065 is a valid number without a listener and logs one error. A trailing letter, a minus
    // sign and an empty text are each refused as an id, which makes the three errors counted
    // below.
    for (const char* id : {"9065", "9064x", "-9064", ""})
        Run(Path("SendEvent", id, "shop", ""));
    EXPECT_EQ(buy.log.size(), 1u) << "only a listened-for id given as a number is raised";
    EXPECT_EQ(log.Errors("nothing listens for the obtain path event 9065"), 1);
    EXPECT_EQ(log.Errors("is no event id"), 3);
    Run(Path("Teleport", "1", "2", ""));
    EXPECT_EQ(log.Errors("\"Teleport\" is not known"), 1);
}

// With nothing to recommend, event 107 carries the text of message code 40013. The fixture adds no
// show time of its own, so the default applies.
TEST_F(ItemTipsTest, NothingToRecommendShowsItsCodeAndTheShowTimeDefaultsToThreeSeconds) {
    EventLog notices{{107}};
    tips->ShowRecommendEquipPanel(1);
    ASSERT_EQ(notices.log.size(), 1u);
    EXPECT_EQ(notices.log[0].args[0], "code 40013");
    EXPECT_FLOAT_EQ(tips->GetPropShowTime(), 3.0f);
    EXPECT_EQ(tips->GetPropShowInfo(Potion), nullptr);
}

// The bubble's final world position for a click at `click`, offset `offsetY`.
struct Placement {
    const char* name;
    engine::Vector3 click;
    float offsetY;
    engine::Vector3 expected;
};

// Deriving from the item fixture reuses its tables and prefabs for each placement row.
class BubblePlacementTest : public ItemTipsTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(BubblePlacementTest, StaysInsideTheArea) {
    const Placement& row = GetParam();
    ui.InitManager();
    tips->Width = 60.0f;
    tips->OffsetY = row.offsetY;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::SmallTipsPanelName, true);
    ui.Pump();
    frames.Step();
    auto* panel = dynamic_cast<CItemSmallTipsPanel*>(
        SingleBase<ZtUIManager>::GetInstance()->GetPanel(ItemTipsManager::SmallTipsPanelName));
    ASSERT_NE(panel, nullptr);
    // A known panel position keeps the expected world coordinates independent of where opening
    // placed it.
    panel->transform()->SetPosition(engine::Vector3::zero());
    EXPECT_FLOAT_EQ(panel->halfHeight(), 50.0f);
    panel->SetTipsWindowPosition(row.click);
    const engine::Vector3 at = panel->window()->position();
    EXPECT_NEAR(at.x, row.expected.x, 1e-3) << row.name;
    EXPECT_NEAR(at.y, row.expected.y, 1e-3) << row.name;
}

// The bubble sits 130 beside the click, on the left unless that leaves the area: -400 goes to
// -270, not -530. With half height 50, a click at 340 reaches 390 and is pushed down 40 to 300, so
// the top edge is 350; likewise the bottom edge is -250. The offset is applied after this
// correction: 300 - 10 = 290, whereas applying it first would end at 300 again.
INSTANTIATE_TEST_SUITE_P(
    Bubble, BubblePlacementTest,
    ::testing::Values(Placement{"left of the slot", {0, 0, 0}, 0, {-130, 0, 0}},
                      Placement{"right of the slot near the left edge", {-400, 0, 0}, 0, {-270, 0, 0}},
                      Placement{"moved down by the top overshoot", {0, 340, 0}, 0, {-130, 300, 0}},
                      Placement{"moved up by the bottom overshoot", {0, -240, 0}, 0, {-130, -200, 0}},
                      Placement{"the offset goes up below the middle", {0, 0, 0}, 10, {-130, 10, 0}},
                      Placement{"and down above it", {0, 340, 0}, 10, {-130, 290, 0}}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(ItemTipsTest, AClickElsewhereClosesTheBubbleAClickOnTipsKeepsIt) {
    ui.InitManager();
    tips->OnShowSmallTipsPanel(Potion, false, 60.0f, 60.0f);
    ui.Pump();
    frames.Step();
    auto* manager = SingleBase<ZtUIManager>::GetInstance();
    ASSERT_TRUE(manager->IsPanelVisible(ItemTipsManager::SmallTipsPanelName));
    engine::GameObject* tagged = engine::GameObject::Create("TipsPart");
    // The tag merely contains the tips tag, which shows that a part of the tag text is enough to
    // keep the bubble open.
    tagged->SetTag(std::string("Item") + ItemTipsManager::TipsTag);
    UICamera::Notify(tagged, "OnClick");
    EXPECT_TRUE(manager->IsPanelVisible(ItemTipsManager::SmallTipsPanelName));
    UICamera::Notify(engine::GameObject::Create("Elsewhere"), "OnClick");
    frames.Step();
    EXPECT_FALSE(manager->IsPanelVisible(ItemTipsManager::SmallTipsPanelName));
    EXPECT_FALSE(tips->smallTipsShown);
    EXPECT_EQ(tips->SmallTipsClickPosition, engine::Vector3::zero());
}

// Covers the path from a slot's button to the manager: the click hands over the template, the
// slot's world position and the width of its picture.
TEST_F(ItemTipsTest, SlotClicksOpenTheBubbleThroughTheOneInstalledHandler) {
    ui.InitManager();
    testing::PrefabBuilder prefab("Slot");
    ItemWindowFixture::ItemSlot(prefab.root(), false, true);
    auto* slot = engine::Instantiate(prefab.Make())->GetComponent<UIItemNormalScr>();
    slot->SetID(0, Potion);
    // A position away from zero, because zero is also what the manager holds once the bubble has
    // closed.
    slot->transform()->SetPosition(engine::Vector3(12, 34, 0));
    UICamera::Notify(slot->m_button->gameObject(), "OnClick");
    EXPECT_EQ(tips->SmallTipsClickTplId, Potion);
    EXPECT_EQ(tips->SmallTipsClickPosition, engine::Vector3(12, 34, 0));
    EXPECT_FLOAT_EQ(tips->Width, 60.0f) << "the slot's quality picture";
    EXPECT_TRUE(tips->smallTipsShown);

    int earlier = 0;
    // Replaces the static handler and runs OnInit again. Had OnInit overwritten it, the click
    // would reach the manager and the counter would stay 0.
    UIItemNormalScr::showTipsHandler = [&](std::int32_t, UIItemNormalScr*, bool) { ++earlier; };
    tips->OnInit();
    UICamera::Notify(slot->m_button->gameObject(), "OnClick");
    EXPECT_EQ(earlier, 1) << "a handler already installed stays";
}

TEST_F(ItemTipsTest, CostsOfKindsTheCurrencyKeeperHoldsAreCheckedAsCurrencies) {
    // Stronghold's value comes in the numerical list under its item type 237, silver in a field of
    // its own. Merit is left out, so its balance counts as zero.
    pb::PBPlayerNumericalData data;
    auto* stronghold = data.add_numerical();
    stronghold->set_numerical_type(237);
    stronghold->set_numerical_value(30);
    data.set_silver(100);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    // The bag holds the templates too, which must not count.
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Stronghold, 1000);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Merit, 1000);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Herb, 2);
    EventLog notices{{107}};
    struct Case {
        int tpl, count;
        bool enough;
        const char* notice;
    };
    // Each boundary is tested from both sides where it matters: 30 held covers a cost of 30 but
    // not 31. Merit fails at 1 despite 1000 in the bag, and each kind of shortage has its own
    // message code.
    for (const Case& c : {Case{Stronghold, 30, true, nullptr}, Case{Stronghold, 31, false, "code -50611"},
                          Case{Merit, 1, false, "code -50610"}, Case{Silver, 100, true, nullptr},
                          Case{Herb, 2, true, nullptr}, Case{Herb, 3, false, "code -50504"}}) {
        // Cleared per row so that a row expecting no notice is not judged by the one before it.
        notices.log.clear();
        EXPECT_EQ(ItemUtils::IsConsumeEnough(c.tpl, c.count, true, false), c.enough) << c.tpl << " x" << c.count;
        EXPECT_EQ(notices.log.empty() ? std::string() : notices.log[0].args[0], c.notice ? c.notice : "") << c.tpl;
        // The second check takes the cost as text, for example "2602,31", and must agree with the
        // first for every row.
        const std::string text = std::to_string(c.tpl) + "," + std::to_string(c.count);
        EXPECT_EQ(ConsumeManager::IsConsumeItemFull(text, false, false), c.enough) << text;
    }
}

}  // namespace
}  // namespace zt
