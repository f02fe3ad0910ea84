/*
 * Runs the revive panel against a loopback server and checks its texts, its countdowns and the
 * requests it sends. A test hands revive records to ReviveMgr, opens the panel with a killer id,
 * then lets frames pass or taps buttons, and reads back the revive types that arrived at the
 * server. In those requests 1 is revival in place, 2 the entrance and 4 the town. Records, bag and
 * fight choices are set before the panel is opened, and the panel is closed and stepped once
 * before it is opened again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Box.h"
#include "platform/widgets/UICamera.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/ClientSettingManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/RevivePanelBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ReviveMgr.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/UIRevivePanel.h"

namespace zt {
namespace {

using Panel = UIRevivePanel;
constexpr int UserId = 1, Pill = 2101, Charm = 2102;
// Seconds: the entrance opens after 3, revives by itself 4 later; town after 6.
constexpr int EntranceEnable = 3, EntranceClick = 4, TownClick = 6, AutoReviveTime = 2;

// The panel shows what is left, max - cur, over max: Record(2, 3, 1) reads "2/3". A max of -1
// stands for no limit. The consume pairs are template and number needed.
pb::PBReviveInfo Record(int type, int max, int cur, std::vector<std::pair<int, int>> consume = {}) {
    pb::PBReviveInfo info;
    info.set_revive_type(type);
    info.set_max_revive(max);
    info.set_cur_revive(cur);
    for (auto [tpl, num] : consume) {
        auto* item = info.mutable_consume()->add_props_list();
        item->set_tpl_id(tpl);
        item->set_item_num(num);
    }
    return info;
}

// The player lies dead in a story scene, connected to the loopback server,
// with the revive panel's prefab, texts and countdown settings.
class RevivePanelTest : public testing::DataRootTest {
protected:
    // Settings, texts, the player and the panel's prefab are all in place before the manager is
    // initialised and the connection made. If the connection fails, the fatal assertion here keeps
    // the test body from running.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        items.Item({.id = Pill, .family = 2, .type = 301, .name = "Pill"})
            .Item({.id = Charm, .family = 2, .type = 301, .name = "Charm"})
            .Object(ClientSettingManager::ClientSettingName, "ConfClientSetting",
                    testing::RowMessage()
                        .Message(21, testing::RowMessage().Int32(1, EntranceEnable).Int32(2, EntranceClick).Int32(3, TownClick))
                        .Message(27, testing::RowMessage().Int32(5, AutoReviveTime))
                        .bytes())
            .Install();
        auto* texts = StaticStringMgr::GetInstance();
        // The expected strings in the tests are built from these templates. The red name format is
        // applied first and its result goes into the killer line, which gives "Killed by
        // <Bandit>".
        const std::pair<const char*, const char*> formats[] = {
            {Panel::TitleKey, "You died"},      {Panel::KillerKey, "Killed by {0}"},   {Panel::RedNameKey, "<{0}>"},
            {Panel::CountKey, "{0}/{1}"},       {Panel::ConsumeKey, "x{0}"},           {Panel::EntranceBtnKey, "Entrance {0}"},
            {Panel::TownBtnKey, "Town {0}"}};
        for (auto [key, text] : formats) texts->AddStaticString(Panel::TextKind, key, text);
        pb::PBEntity user = testing::UserRecord(UserId, 7);
        user.mutable_player_main_data()->set_name("Hero");
        entities->AddEntity(0, 0, user);
        // State 1 is what keeps the panel open: the test that sets it to 0 expects the panel to
        // close by itself.
        entities->get_userEntity()->SetEntityState(1);
        panels.Panel(Panel::PanelName, 1);
        panels.Prefab(Panel::PanelName, *testing::RevivePanelPrefab());
        panels.InitManager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // Runs before the fixture's members are destroyed, so the net manager goes while the server it
    // is connected to still exists.
    void TearDown() override { testing::DestroyNetManager(); }

    // The killer id travels as a boxed show argument. The panel may need several frames to load
    // and start, hence the wait of up to 30 frames; if it does not appear in that time the result
    // is null, which most callers assert on.
    Panel* Open(int killerId = 0) {
        UI()->ShowPanel(Panel::PanelName, true, {}, runtime::MakeBoxArray(killerId));
        frames.StepUntil([&] { return Shown() != nullptr; }, 30);
        // The countdowns' first ticks are due at once.
        frames.Step();
        return Shown();
    }
    // A panel counts as shown once it exists, is visible and has started. Without the last
    // condition Open could return one whose Start has not run yet. The result is also null after
    // closing, which the closing tests rely on.
    Panel* Shown() const {
        auto* panel = dynamic_cast<Panel*>(UI()->GetPanel(Panel::PanelName));
        return panel && UI()->IsPanelVisible(Panel::PanelName) && panel->isStarted() ? panel : nullptr;
    }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    static std::string Text(const engine::Ref<UILabel>& label) { return label ? label->text() : "<none>"; }
    // Each of the two layouts has its own countdown button. ReviveMgr decides which layout
    // applies, so the answer follows the current records and not only the panel passed in.
    static UIButton* Countdown(Panel* panel) {
        return SingleBase<ReviveMgr>::GetInstance()->IsPropRevive() ? panel->propLastBtn.get() : panel->singleLastBtn.get();
    }
    static std::string CountdownText(Panel* panel) {
        UILabel* label = Countdown(panel)->gameObject()->GetComponentInChildren<UILabel>(true);
        return label ? label->text() : "<none>";
    }
    // As a tap delivers it: a button whose collider is off gets nothing.
    static void Click(engine::GameObject* button) { UICamera::Notify(button, "OnClick"); }
    void Revives(std::vector<pb::PBReviveInfo> records) {
        SingleBase<ReviveMgr>::GetInstance()->ChangeReviveInfo(records);
    }
    // The whole bag: (template, count) in cells 1, 2, ...
    void Hold(const std::vector<std::pair<int, int>>& held) {
        std::vector<testing::GridSpec> grids;
        // The size is read before the new element is added, so the first item gets cell 0 + 1 = 1
        // and the next one cell 2.
        for (auto [tpl, count] : held) grids.push_back({.pos = static_cast<int>(grids.size()) + 1, .tpl = tpl, .num = count});
        auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
        bag->ParseFromString(testing::PackInitBody({testing::MakePack(1, 60, grids)}));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
    }
    // The revive types the server received: at least `count`, waited for
    // (bounded), and every one sent before the call.
    std::vector<int> Sent(std::size_t count) {
        server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_SCEEN_REVIVE_REQUEST).size() >= count; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        std::vector<int> types;
        for (const auto& request : server.ReceivedAs<pb::PBMsgC2SReviveRequest>(pb::ID_SCEEN_REVIVE_REQUEST))
            types.push_back(request.revive_type());
        return types;
    }
    // The countdown button's texts and enabled states, noted as they change.
    struct Shot {
        std::string text;
        bool enabled;
        bool operator==(const Shot&) const = default;
    };
    // Samples once a frame and keeps a sample only when it differs from the last one kept, so a
    // countdown yields one entry per number and state. Empty texts are skipped, and watching stops
    // early if the panel closes.
    std::vector<Shot> Watch(Panel* panel, float seconds) {
        std::vector<Shot> shots;
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && Shown()) {
            const Shot now{CountdownText(panel), Countdown(panel)->isEnabled()};
            if (!now.text.empty() && (shots.empty() || !(shots.back() == now))) shots.push_back(now);
            frames.Step();
        }
        return shots;
    }

    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    testing::FakeGameServer server;
    NetManager* net = nullptr;
};

TEST_F(RevivePanelTest, TheKillerIsNamedAndTheOwnNameStandsInForOneOutOfView) {
    entities->AddEntity(0, 1, testing::EntityRecord(50, 1));
    entities->GetEntity(50)->entityName = "Wolf";
    pb::PBEntity bandit = testing::EntityRecord(51, 1);
    bandit.mutable_player_main_data()->set_red_name(true);
    entities->AddEntity(0, 1, bandit);
    entities->GetEntity(51)->entityName = "Bandit";
    // Entity 50 is an ordinary name and 51 carries the red name flag. No entity 99 exists, so the
    // line falls back to the player's own name, "Hero".
    const struct {
        int killer;
        const char* line;
    } cases[] = {{50, "Killed by Wolf"}, {51, "Killed by <Bandit>"}, {99, "Killed by Hero"}};
    for (const auto& c : cases) {
        Panel* panel = Open(c.killer);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->killerLabel), c.line);
        EXPECT_EQ(Text(panel->titleLabel), "You died");
        // Closing and stepping a frame makes the next Open a fresh show with the next killer id.
        UI()->ShowPanel(Panel::PanelName, false);
        frames.Step();
    }
}

TEST_F(RevivePanelTest, TheCountdownWaitsForTheEntranceThenRevivesThereByItself) {
    // With only an entrance record the single layout is used. One of three revivals is spent, so 3
    // - 1 = 2 are left.
    Revives({Record(2, 3, 1)});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->singleStyleRoot->activeSelf());
    EXPECT_FALSE(panel->propStyleRoot->activeSelf());
    EXPECT_EQ(Text(panel->singleEntranceCountLabel), "2/3");
    // Tapped while the button is still shut. The check that nothing was sent comes after the
    // watch, so a late request would be caught too.
    Click(panel->singleLastBtn->gameObject());
    // Watches 3 + 4 - 0.5 = 6.5 seconds: three numbers while the entrance is closed, four while it
    // is open, ending half a second before the count runs out.
    const std::vector<Shot> shots = Watch(panel, EntranceEnable + EntranceClick - 0.5f);
    const std::vector<Shot> expected = {{"Entrance 3", false}, {"Entrance 2", false}, {"Entrance 1", false},
                                        {"Entrance 4", true},  {"Entrance 3", true},  {"Entrance 2", true},
                                        {"Entrance 1", true}};
    EXPECT_EQ(shots, expected);
    EXPECT_TRUE(Sent(0).empty()) << "the countdown button is shut while it waits";
    Click(panel->entranceBtn.get());
    EXPECT_EQ(Sent(1), std::vector<int>{2}) << "by hand while the entrance is open";
    // The tap on the entrance did not stop the countdown. Another second takes the time from 6.5
    // past 7, where the panel sends its own request.
    frames.Run(1.0f);
    EXPECT_EQ(Sent(2), (std::vector<int>{2, 2})) << "then by itself when its count ends";
    Click(panel->singleLastBtn->gameObject());
    EXPECT_EQ(Sent(3), (std::vector<int>{2, 2, 4})) << "without an in-place record the countdown button asks for the town";
}

TEST_F(RevivePanelTest, WithTheEntranceUsedUpOnlyTownRemainsAndComesByItself) {
    const struct {
        // Both cases leave no entrance to use: a record with 2 - 2 = 0 left, and no record at all.
        // The count label is blank in either case.
        std::vector<pb::PBReviveInfo> records;
        const char* entranceCount;
    } cases[] = {{{Record(2, 2, 2)}, ""}, {{}, ""}};
    std::vector<int> sent;
    for (const auto& c : cases) {
        Revives(c.records);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->singleEntranceCountLabel), c.entranceCount);
        // Runs half a second past the six-second count, so the town request has been triggered by
        // the time the shots are checked. Six shots from "Town 6" to "Town 1" mean that no zero is
        // displayed.
        const std::vector<Shot> shots = Watch(panel, TownClick + 0.5f);
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.front(), (Shot{"Town 6", true}));
        EXPECT_EQ(shots.back(), (Shot{"Town 1", true}));
        EXPECT_EQ(shots.size(), 6u);
        // Each case adds one town request to the server's cumulative list, so the expectation
        // grows from {4} to {4, 4}.
        sent.push_back(4);
        EXPECT_EQ(Sent(sent.size()), sent);
        UI()->ShowPanel(Panel::PanelName, false);
        frames.Step();
    }
}

TEST_F(RevivePanelTest, UnlimitedRecordsShowNoCountAndAnUnlimitedEntranceIsNeverUsedUp) {
    // The used counts are above the max here. Plain subtraction would give -1 - 5 = -6 for the
    // entrance, which would read as used up, so -1 has to be recognised before counting. The
    // in-place record with a cost brings up the prop layout.
    Revives({Record(1, -1, 3, {{Pill, 1}}), Record(2, -1, 5)});
    Hold({{Pill, 1}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->propStyleRoot->activeSelf());
    EXPECT_FALSE(panel->singleStyleRoot->activeSelf());
    EXPECT_EQ(Text(panel->yuandiCountLabel), "");
    EXPECT_EQ(Text(panel->entranceCountLabel), "");
    EXPECT_EQ(Text(panel->consumeCountLabel), "x1");
    EXPECT_EQ(panel->consumeCountLabel->color(), engine::Color::white());
    frames.Step();
    EXPECT_EQ(CountdownText(panel), "Entrance 3") << "waiting for the entrance, not the town";
    EXPECT_FALSE(Countdown(panel)->isEnabled());

    // Now limited: 5 - 2 = 3 are left, shown as "3/5". The cost rises to two pills while the bag
    // still holds one, which turns the cost label red.
    Revives({Record(1, 5, 2, {{Pill, 2}}), Record(2, -1, 5)});
    UI()->ShowPanel(Panel::PanelName, false);
    frames.Step();
    panel = Open();
    EXPECT_EQ(Text(panel->yuandiCountLabel), "3/5");
    EXPECT_EQ(panel->consumeCountLabel->color(), engine::Color::red()) << "one pill short";
}

TEST_F(RevivePanelTest, CountsOfExtremeServerRecordsAreCountedWide) {
    // The difference max - cur does not fit into 32 bits in any of these cases: 2147483647 - (-1)
    // is already 2147483648. It must be computed in a wider type, or the sign would flip and an
    // open entrance would look used up.
    constexpr int Lowest = std::numeric_limits<std::int32_t>::min(), Highest = std::numeric_limits<std::int32_t>::max();
    const struct {
        int max, cur;
        const char* inPlace;
        const char* entrance;
    } cases[] = {
        {Highest, -1, "2147483648/2147483647", "2147483648/2147483647"},
        {Highest, Lowest, "4294967295/2147483647", "4294967295/2147483647"},
        {Lowest, Highest, "-4294967295/-2147483648", ""},
        {100000, Lowest, "2147583648/100000", "2147583648/100000"},
    };
    Hold({{Pill, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.cur));
        Revives({Record(1, c.max, c.cur, {{Pill, 1}}), Record(2, c.max, c.cur)});
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->yuandiCountLabel), c.inPlace);
        EXPECT_EQ(Text(panel->entranceCountLabel), c.entrance);
        UI()->ShowPanel(Panel::PanelName, false);
        frames.Step();
    }
}

TEST_F(RevivePanelTest, InPlaceRevivalByHandChecksTheItemsButTheAutomaticOneDoesNot) {
    // Two items are needed and only the pills are held, so the check passes the first item and
    // stops at the second. The tips then show the charm, and no request goes out.
    Revives({Record(1, 5, 0, {{Pill, 1}, {Charm, 2}}), Record(2, 3, 0)});
    Hold({{Pill, 3}});  // no charm
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(panel->inSituBtn.get());
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->shownItems(), std::vector<int>{Charm})
        << "the first item short opens its tips";
    frames.Run(0.3f);
    EXPECT_TRUE(Sent(0).empty());

    // Automatic revival as the fight choices ask: after the configured time,
    // without the item check; the server decides.
    UI()->ShowPanel(Panel::PanelName, false);
    frames.Step();
    pb::PBAutoBattleData choices;
    choices.set_isautorevive(true);
    // Set before the panel is opened again, so that this showing runs with automatic revival
    // switched on.
    Singleton<AutoBattleDataManager>::GetInstance()->Init(&choices);
    panel = Open();
    // Brackets the two seconds: nothing after 1.8, one request after 2.1. The entrance opens only
    // at 3, so the type 1 request can only be the automatic one.
    frames.Run(AutoReviveTime - 0.2f);
    EXPECT_TRUE(Sent(0).empty());
    frames.Run(0.3f);
    EXPECT_EQ(Sent(1), std::vector<int>{1});

    Hold({{Pill, 3}, {Charm, 2}});
    Click(panel->inSituBtn.get());
    EXPECT_EQ(Sent(2), (std::vector<int>{1, 1})) << "with everything held the click sends too";
}

TEST_F(RevivePanelTest, AliveAgainItClosesWithinHalfASecondAndNoCountdownFiresAfterwards) {
    Revives({Record(2, 3, 0)});
    pb::PBAutoBattleData choices;
    choices.set_isautorevive(true);
    Singleton<AutoBattleDataManager>::GetInstance()->Init(&choices);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Stops one second in, before the automatic revival is due at 2, so that request is still
    // pending when the player comes back to life.
    frames.Run(1.0f);
    entities->get_userEntity()->SetEntityState(0);
    const float alive = engine::Time::time();
    ASSERT_TRUE(frames.StepUntil([&] { return Shown() == nullptr; }, 30));
    // The panel polls the player's state at this interval; the 0.05 leaves room for the frame in
    // which the check falls.
    EXPECT_LE(engine::Time::time() - alive, Panel::AliveCheckInterval + 0.05f);
    // Fourteen seconds, 3 + 4 + 6 + 1, outlast each of the countdowns even if they ran one after
    // another.
    frames.Run(EntranceEnable + EntranceClick + TownClick + 1.0f);
    EXPECT_TRUE(Sent(0).empty()) << "neither the automatic revival nor the entrance's";
}

TEST_F(RevivePanelTest, LeavingClosesThePanelAndAsksToLeaveTheDungeon) {
    Revives({Record(2, 3, 0)});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(panel->leaveBtn.get());
    // Checked without a frame step in between: the tap itself hides the panel and does not wait
    // for the server's answer.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty(); }));
    // Eight seconds go past the point at 3 + 4 = 7 where an open panel would have sent its
    // entrance request.
    frames.Run(EntranceEnable + EntranceClick + 1.0f);
    EXPECT_TRUE(Sent(0).empty()) << "the closed panel's entrance countdown never ends in a request";
}

}  // namespace
}  // namespace zt
