/*
 * Builds the treasure windows on object trees of their own, without a server, and checks the texts
 * and rows they show. Start installs the tables and the player and has to come first, since the
 * windows read both. A test then puts the controller in the wanted state, adds the panel component
 * to a root, sets its arguments and steps one frame, in which the panel starts and fills itself.
 * State or arguments set after that step show up only when the panel is told to refresh.
 */
#include <gtest/gtest.h>

#include "features/growth/treasure/UITreasureJinjiePanel.h"
#include "features/growth/treasure/UITreasurePrivewPanel.h"
#include "features/growth/treasure/UITreasureResonancePanel.h"
#include "features/growth/treasure/UITreasureStoryPanel.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TreasurePanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The treasure preview, resonance and story windows on their own object trees.
namespace zt {
namespace {

using namespace treasuretest;

constexpr int Attack = 1, Defence = 2;

class TreasurePanelsTest : public testing::DataRootTest {
protected:
    // Treasures passed in are added to the four standard ones. Items 9001 and 7002 join the tables
    // before Install so that the advance test can use them in a price.
    void Start(testing::TreasureConfigBuilder treasures = {}) {
        testing::CombatConfigBuilder tables = Tables(std::move(treasures));
        tables.Item({.id = 9001, .itemType = 202, .icon = "silver"}).Item(7002, 100);
        tables.Install();
        AddPlayerWithSkills();
    }
    // Keeps the list's order and drops items of another row type or with an inactive object, so
    // the result holds just the rows a player would see.
    template <class Row>
    static std::vector<Row*> Rows(UIListView* list) {
        std::vector<Row*> rows;
        for (UIListItem* item : list->items())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    testing::FrameStepper frames;
};

// Rows are paired by attribute, not by position: level 2 lists attack first while level 3 lists
// defence first. At level 2, attack goes from 100 to 150 and shows +50, and defence goes from 50
// to 80 and shows +30. An attribute that the next level lacks gets no row.
TEST_F(TreasurePanelsTest, ResonanceRowsPairEachBonusWithItsNextLevelIncrease) {
    testing::TreasureConfigBuilder treasures;
    treasures.Resonance({{1, {{Attack, 50}}},
                         {2, {{Attack, 100}, {Defence, 50}}},
                         {3, {{Defence, 80}, {Attack, 150}}},
                         {4, {{Attack, 200}}},
                         {5, {{Attack, 260}, {Defence, 120}}}});
    Start(treasures);
    // No static texts are configured, so the attribute names are empty.
    struct Case {
        int level;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {2, {" 100 (+50)", " 50 (+30)"}},
        {3, {" 150 (+50)"}},  // defence has no match at level 4
        {5, {" 260 (+0)", " 120 (+0)"}},  // the top compares with itself
        {0, {}},  // no record for level 0
    };
    for (const Case& c : cases) {
        const auto enter = EnterGame({{B, 2}, {D, 1}}, c.level, D);
        // The notify replaces the controller's state before the window for this case starts, so
        // the new level is the one it reads.
        Treasures()->EnterGameNotify(&enter);
        engine::GameObject* root = testing::TreasurePanelBuilder::Resonance();
        auto* window = root->AddComponent<UITreasureResonancePanel>();
        frames.Step();
        std::vector<std::string> shown;
        for (auto* row : Rows<TreasureResonancePropListviewItem>(window->listView)) shown.push_back(row->label->text());
        EXPECT_EQ(shown, c.rows) << c.level;
        EXPECT_EQ(window->level->text(), std::to_string(c.level));
        // Two treasures are held, B and D, out of the four in the group.
        EXPECT_EQ(window->count->text(), "2/4");
        EXPECT_EQ(window->levelName->text(), "L1") << "the fight treasure D";
        EXPECT_TRUE(window->namePlate.layout(4)->activeSelf());
    }
}

TEST_F(TreasurePanelsTest, PreviewListsEveryLevelAndFollowsItsRowClicksThroughTheEvent) {
    testing::TreasureConfigBuilder treasures;
    // Treasure 9 is never added to the player, so the preview has to work from the tables alone.
    // It borrows A's skill, which Tables already defines.
    treasures.UnlistedTreasure({.id = 9, .name = "Nine", .maxLevel = 5, .levels = Levels(5, ""), .skillId = SkillOf(A)});
    Start(treasures);
    Raised clicks({UITreasurePrivewPanel::LevelClickedEvent});
    engine::GameObject* root = testing::TreasurePanelBuilder::Preview();
    auto* window = root->AddComponent<UITreasurePrivewPanel>();
    // The treasure id must be in args before the frame step, because the panel reads it when it
    // starts.
    window->args = runtime::MakeBoxArray(9);
    frames.Step();
    auto rows = Rows<TreasurePreviewListviewItem>(window->listView);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3]->label->text(), "L4");
    EXPECT_TRUE(rows[0]->select->gameObject()->activeSelf());
    EXPECT_FALSE(rows[3]->select->gameObject()->activeSelf());

    // The click raises the event with the level and then the row index: row 3 shows level 4, hence
    // "6951:4:3". The selection moves from row 0 in answer to it.
    rows[3]->OnItemClicked();
    EXPECT_EQ(clicks.Take(), std::vector<std::string>{"6951:4:3"});
    EXPECT_TRUE(rows[3]->select->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->select->gameObject()->activeSelf());
}

TEST_F(TreasurePanelsTest, AdvanceShowsTheNextPriceWithTheCurrencyOnItsLabelAndItemsAsSlots) {
    testing::TreasureConfigBuilder treasures;
    // A price is a list of "item,count" entries separated by semicolons, stored with the level it
    // leads to. Holding the treasure at level 1 therefore makes the window show level 2's price:
    // 500 of item 9001 on the label, and one slot each for 7001 and 7002.
    treasures.UnlistedTreasure({.id = 9, .name = "Nine", .maxLevel = 3,
                                .levels = {{1, "L1"}, {2, "L2", "9001,500;7001,1;7002,2"}, {3, "L3"}},
                                .skillId = SkillOf(A)});
    Start(treasures);
    Treasures()->AddTreasure(9, 1);
    engine::GameObject* root = testing::TreasurePanelBuilder::Advance();
    auto* window = root->AddComponent<UITreasureJinjiePanel>();
    window->args = runtime::MakeBoxArray(9);
    frames.Step();
    EXPECT_EQ(window->level->text(), "1");
    EXPECT_EQ(window->currency->text(), "500");
    EXPECT_FALSE(window->placeholder->activeSelf());
    int slots = 0;
    // Inactive children are skipped, so a hidden object under the grid does not count as a slot.
    for (engine::Transform* child : window->costGrid->transform()->children())
        if (child->gameObject()->activeSelf()) ++slots;
    EXPECT_EQ(slots, 2) << "one per item, none for the currency";
}

TEST_F(TreasurePanelsTest, StoryShowsItsTextAndKeepsItForAnEmptyOne) {
    Start();
    engine::GameObject* root = engine::GameObject::Create("UITreasureStoryPanel");
    // The label has to exist under the name "Story" before the panel starts, as that is when the
    // panel looks it up.
    testing::EnsureChild(root, "Story")->AddComponent<UILabel>();
    auto* window = root->AddComponent<UITreasureStoryPanel>();
    window->args = runtime::MakeBoxArray(std::string("Once upon a time"));
    frames.Step();
    ASSERT_NE(window->story, nullptr);
    EXPECT_EQ(window->story->text(), "Once upon a time");
    window->args = runtime::MakeBoxArray(std::string());
    // The panel has already started, so OnShow is called directly to make it read the new
    // argument. An empty string leaves the earlier text in place.
    window->OnShow();
    EXPECT_EQ(window->story->text(), "Once upon a time");
}

}  // namespace
}  // namespace zt
