/*
 * Opens the two building windows in a scripted guild session and checks what their labels, buttons
 * and rows show. The fixture registers both prefabs, adds a building to the shared configuration
 * and waits for the hall's level before a test opens a window. Tests then click, edit that
 * configuration or deliver a response, and read widgets by path. A configuration change reaches a
 * window when it is next opened, or through an event that makes it redraw.
 */
#include "config/ConfGuildActivity.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/AddtionProItem.h"
#include "features/guild/panels/UIGuildJiJianTaiPanel.h"
#include "features/guild/panels/UIGuildJunTianDianPanel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Color.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UITable.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/widgets/UILabel.h"

// The buildings' upgrade window by tab, and the JiJianTai window's slot
// rows, stage rows and where the stages sit.
namespace zt::guildsidetest {
namespace {

using J = UIGuildJunTianDianPanel;
using A = UIGuildJiJianTaiPanel;

class GuildBuildingWindowsTest : public GuildSidePanelTest {
public:
    // Set in the constructor because GoogleTest runs it before SetUp, so the title is in place
    // when the base SetUp starts.
    GuildBuildingWindowsTest() { ownTitle = 1; }
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        AddText(AddtionProItem::LevelTextGroup, AddtionProItem::LevelTextKey, " ({0})");
        AddPanel(J::PanelName, *testing::GuildJunTianDianPanelPrefab());
        // The prefab gets the same row height that the stage position test multiplies by its grid
        // lines, so the two must stay one constant.
        AddPanel(A::PanelName, *testing::GuildJiJianTaiPanelPrefab(RowHeight));
        // The treasury (type 3) at level 0 needs the hall at level 2 and costs 30.
        auto* config = const_cast<ConfGuildBuilding*>(guilds()->get_ConfGuildBuilding());
        // Appended to the object the controller hands out, so the windows read it through their
        // usual accessor. Finish with this reference before adding another building, since growing
        // the list may move its entries.
        ConfGuildBuildingList& treasury = config->mutable_juntiandian()->mutable_building()->emplace_back();
        treasury.set_type(3);
        treasury.set_name("Treasury");
        ConfGuildBuildingDetail& level0 = treasury.mutable_upgrade()->emplace_back();
        level0.set_level(0);
        level0.set_need_jtd_level(2);
        level0.set_consume(30);
        GuildMsgHandler::SendShowHomeRequest();
        // The answer to the request arrives later. Without this wait a test could open the window
        // before the hall's level 1 is known, and the requirement and cost checks depend on it.
        Until([] { return guilds()->GetBuildingLv(1) == 1; });
    }
    static engine::GameObject* Child(UIPanelBase* panel, const char* path) {
        return ObjectCommon::GetChild(panel->gameObject(), path);
    }
    static UILabel* Label(UIPanelBase* panel, const char* path) {
        return ObjectCommon::GetChildUILabel(panel->gameObject(), path);
    }
    // A missing child counts as inactive, so a false result does not tell a hidden object from a
    // wrong path.
    static bool Active(UIPanelBase* panel, const char* path) {
        engine::GameObject* object = Child(panel, path);
        return object && object->activeSelf();
    }
    static bool Red(UILabel* label) { return label->color() == engine::Color::red(); }

    static constexpr int RowHeight = 40;
};

TEST_F(GuildBuildingWindowsTest, TheUpgradeWindowShowsEachTabsBuildingAndItsRequirement) {
    // The boxed argument picks the tab on opening; this one leads to building type 3, the treasury
    // added in SetUp.
    J* panel = Open<J>(J::PanelName, {runtime::Box(J::TabQiBaoYuan)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buildingType(), 3);
    EXPECT_EQ(Label(panel, J::NamePath)->text(), "Treasury");
    EXPECT_EQ(Label(panel, J::LevelPath)->text(), "Lv 0");
    EXPECT_TRUE(Active(panel, J::NeedGroupPath));
    EXPECT_FALSE(Active(panel, J::ExpBarPath));
    EXPECT_EQ(Label(panel, J::NeedLabelPath)->text(), "2");
    // The need of 2 is above the hall's level 1, so the label turns red.
    EXPECT_TRUE(Red(Label(panel, J::NeedLabelPath))) << "the hall is at level 1";
    EXPECT_EQ(Label(panel, J::CostLabelPath)->text(), "30");
    EXPECT_TRUE(Active(panel, J::UpgradeButtonPath));
    EXPECT_FALSE(Active(panel, J::TopLevelPath));

    // The hall: its experience against the need; the cost coloured by the assets.
    Click(panel->gameObject(), J::TabPaths[0]);
    EXPECT_EQ(panel->buildingType(), 1);
    EXPECT_TRUE(Active(panel, J::ExpBarPath));
    EXPECT_FALSE(Active(panel, J::NeedGroupPath));
    // Experience 100 against a need of 100 fills the bar exactly, hence the value 1.0 below.
    EXPECT_EQ(Label(panel, J::ExpLabelPath)->text(), "100/100");
    EXPECT_FLOAT_EQ(ObjectCommon::GetChildComponent<UIProgressBar>(panel->gameObject(), J::ExpBarPath)->value(), 1.0f);
    // Both sides of the limit for a cost of 10: assets of 10 still cover it, 9 do not. Show is
    // called again because the label is coloured when the window draws.
    for (auto [assets, red] : {std::pair{10, false}, std::pair{9, true}}) {
        guilds()->SetGuildAssets(assets);
        panel->Show();
        EXPECT_EQ(Label(panel, J::CostLabelPath)->text(), "10");
        EXPECT_EQ(Red(Label(panel, J::CostLabelPath)), red) << assets;
    }

    // A building without configuration: nothing to pay, the top-level mark.
    Click(panel->gameObject(), J::TabPaths[3]);
    // Type 4 has no entry in the configuration, so level and cost fall back to 0 and neither the
    // button nor the requirement is shown.
    EXPECT_EQ(panel->buildingType(), 4);
    EXPECT_EQ(Label(panel, J::LevelPath)->text(), "Lv 0");
    EXPECT_EQ(Label(panel, J::CostLabelPath)->text(), "0");
    EXPECT_FALSE(Active(panel, J::UpgradeButtonPath));
    EXPECT_FALSE(Active(panel, J::NeedGroupPath));
    EXPECT_TRUE(Active(panel, J::TopLevelPath));

    // Closed and reopened without arguments: the last tab.
    guildpanel::ShowPanel(J::PanelName, false);
    panel = Open<J>(J::PanelName);
    ASSERT_NE(panel, nullptr);
    // The tab clicked last, TabPaths[3], survives the closing; an open without arguments does not
    // go back to the hall.
    EXPECT_EQ(panel->selectedTab(), J::TabXuanLingGuan);
}

TEST_F(GuildBuildingWindowsTest, UpgradingTheHallRedrawsFromTheAnswer) {
    J* panel = Open<J>(J::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label(panel, J::LevelPath)->text(), "Lv 1");
    // Created after the window is open, so that the exact comparison below sees just the events of
    // the upgrade.
    guildtest::EventLog log;
    Click(panel->gameObject(), J::UpgradeButtonPath);
    const auto asked = Sent<pb::PBMsgC2SGuildBuildingUpgradeRequest>(pb::ID_C2S_GUILD_BUILDING_UPGRADE_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].building_type(), 1);
    // The level changes with the server's answer, not with the click, so the text has to be waited
    // for.
    Held([&] { return Label(panel, J::LevelPath)->text() == "Lv 2"; });
    EXPECT_EQ(log.Ids(), std::vector<int>{6924});
    EXPECT_EQ(Label(panel, J::CostLabelPath)->text(), "20") << "the next level's cost";
    // The need grows from 100 to 200 while the experience stays at 100: the upgrade does not use
    // it up.
    EXPECT_EQ(Label(panel, J::ExpLabelPath)->text(), "100/200");
}

TEST_F(GuildBuildingWindowsTest, TheStagesSitBelowAsManyRowsAsTheBaseGridHas) {
    auto* base = const_cast<ConfJiJianTaiBase*>(guilds()->get_ConfJiJianTaiBase());
    ConfJiJianTaiBaseList& stage0 = base->mutable_jijiantaibase()->front();
    // Two slots share a line of the grid and an odd one takes a line of its own: 5 slots fill 3
    // lines, 4 fill 2 and 2 fill 1.
    struct Case {
        int slots, rows;
    } cases[] = {{5, 3}, {4, 2}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        // Resized before the window opens, then numbered from 11, so 5 slots get the ids 11 to 15.
        // Slot 11 exists in each case and is the one the response below reports.
        stage0.mutable_basedetail()->resize(static_cast<std::size_t>(c.slots));
        for (int i = 0; i < c.slots; ++i) (*stage0.mutable_basedetail())[i].set_slot_id(11 + i);
        // Earlier rounds have already sent this request, so the count is taken first and exactly
        // one more is expected.
        const std::size_t asked = SentCount(pb::ID_C2S_GUILD_BUILDING_SHOW_JJT_REQUEST);
        A* panel = Open<A>(A::PanelName);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Sent<pb::PBMsgC2SGuildBuildingShowJJTRequest>(pb::ID_C2S_GUILD_BUILDING_SHOW_JJT_REQUEST, asked + 1)
                      .size(),
                  asked + 1);
        pb::PBMsgS2CGuildBuildingShowJJTResponse learned;
        learned.add_jjt_slot()->set_slot_id(11);
        learned.mutable_jjt_slot(0)->set_slot_level(1);
        Deliver(pb::ID_S2C_GUILD_BUILDING_SHOW_JJT_RESPONSE, learned);
        // Counts one row per slot, not the lines of the grid: 5 here where the grid has 3 lines.
        EXPECT_EQ(panel->baseRowCount(), c.slots);
        const engine::Vector3 at = panel->stagesGroup()->localPosition();
        EXPECT_FLOAT_EQ(at.x, -581.0f);
        // The stages move down by one row height per grid line: with 5 slots 244 - 3 * 40 = 124,
        // with 2 slots 204.
        EXPECT_FLOAT_EQ(at.y, 244.0f - static_cast<float>(c.rows * RowHeight));
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        auto* grid = ObjectCommon::GetChildComponent<UIGrid>(panel->gameObject(), A::BaseGridPath);
        EXPECT_EQ(static_cast<int>(grid->GetChildList().size()), c.slots);
        // Compares pointers: the row must hold the configuration's own entry for slot 11 at the
        // level 1 just delivered.
        EXPECT_EQ(grid->GetChildList().front()->gameObject()->GetComponent<PropertyItem>()->slotDetail,
                  guilds()->GetConfJiJianTaiSlotDetail(11, 1));
        // Closed so that the next round's open asks the server again and builds the grid from the
        // new slot count.
        guildpanel::ShowPanel(A::PanelName, false);
    }
}

TEST_F(GuildBuildingWindowsTest, EachFurtherStageGetsARowAndTheContributionButtonShowsTheItem) {
    auto* base = const_cast<ConfJiJianTaiBase*>(guilds()->get_ConfJiJianTaiBase());
    A* panel = Open<A>(A::PanelName);
    ASSERT_NE(panel, nullptr);
    pb::PBMsgS2CGuildBuildingShowJJTResponse learned;
    learned.add_jjt_slot()->set_slot_id(12);
    learned.mutable_jjt_slot(0)->set_slot_level(1);
    Deliver(pb::ID_S2C_GUILD_BUILDING_SHOW_JJT_RESPONSE, learned);
    auto* table = ObjectCommon::GetChildUITable(panel->gameObject(), A::StagesTablePath);
    EXPECT_TRUE(table->GetChildList().empty()) << "a single stage: the base grid only";

    // Added while the window is open. The reference is taken anew in each round because the next
    // append may move the entries.
    for (int level : {3, 5}) {
        ConfJiJianTaiBaseList& stage = base->mutable_jijiantaibase()->emplace_back();
        stage.set_jijiantai_level(level);
        stage.set_des("stage");
        stage.mutable_basedetail()->emplace_back().set_slot_id(12);
    }
    // Editing the configuration tells the window nothing; this event makes it draw the table
    // again.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(GuildController::EventJJTLearned, true, 0.0f);
    // Three stages give two rows, as the first one is shown by the base grid. This is an ASSERT
    // because the first row is indexed next.
    ASSERT_EQ(table->GetChildList().size(), 2u);
    // The description is followed by the level text from SetUp, \" ({0})\", filled with the
    // stage's level 3.
    EXPECT_EQ(ObjectCommon::GetChildUILabel(table->GetChildList()[0]->gameObject(), AddtionProItem::LabelPath)->text(),
              "stage (3)");

    std::vector<std::string> shown;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        MsgCodeManager::ShowItemTipsEvent, EventDelegate([&](const ClientEvent& e) {
            shown.push_back(e.GetParameter<std::string>(0));
        }));
    Click(panel->gameObject(), A::DonateButtonPath);
    // Comparing the whole list also proves that one click asks for the tips only once.
    EXPECT_EQ(shown, std::vector<std::string>{A::ContributionItemId});
}

}  // namespace
}  // namespace zt::guildsidetest
