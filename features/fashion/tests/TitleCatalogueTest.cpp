/*
 * Checks how TitleManager turns the title lists into a catalogue and answers questions from it. A
 * title listed under several types has one entry per type, so ownership, node and new flag are set
 * on entries, while totals count by title. An entry's current node decides which node ids can be
 * found and which name is shown. The manager is shared between the steps of a test, so later
 * checks build on earlier changes. Tests of the fixture start from an installed catalogue, and one
 * test runs without title lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/tests/TitleTestSupport.h"
#include "features/social/MarryManager.h"
#include "testing/TempDataRoot.h"

// The title catalogue built from the title lists: one entry per (title,
// type) in configuration order, node look-ups by current node, coloured
// names, attribute totals and the new flags.
namespace zt {
namespace {

using namespace titletest;
using Pairs = std::vector<std::pair<int, int>>;

class TitleCatalogueTest : public testing::DataRootTest {
protected:
    void SetUp() override { InstallCatalogue(); }
    // The marriage manager is a shared instance, so an id set by one test would otherwise reach
    // the next.
    void TearDown() override { MarryManager::GetInstance()->marryTitleId = 0; }
    // Marks the title as owned in each of its entries, whatever their type. A node id of 0 leaves
    // the current nodes as they are. The title must be in the catalogue, since the list is
    // dereferenced unchecked.
    static void Own(int titleId, int nodeId = 0) {
        for (TitleInfo& info : *Titles()->GetTitleInfoListById(titleId)) {
            info.set_HasGot(true);
            if (nodeId != 0) info.set_NodeId(nodeId);
        }
    }
};

TEST_F(TitleCatalogueTest, EntriesArePerTitleAndTypeInConfigurationOrderWithTabsByFirstAppearance) {
    EXPECT_EQ(Entries(), (Pairs{{10, 1}, {11, 1}, {20, 3}, {10, 3}, {30, 1}, {99, 1}}))
        << "the repeated (11, 1) keeps its first entry";
    std::vector<std::pair<int, std::string>> tabs;
    for (const TitleTabInfo& tab : Titles()->get_TitleTabDict()) tabs.emplace_back(tab.get_Type(), tab.get_TypeName());
    EXPECT_EQ(tabs, (std::vector<std::pair<int, std::string>>{{1, "Honour"}, {3, "Battle"}}));
    EXPECT_EQ(Titles()->GetTitleTabInfo(1)->get_TitleNameItemConf(), Titles()->GetConfTitleNameItemByType(1));
    EXPECT_EQ(Titles()->GetConfTitleNameItemByType(1)->name(), "Honour") << "the first item of the type";
    EXPECT_EQ(Titles()->GetConfTitleNameItemByType(7), nullptr);

    // data() points at the title's first entry, type 1 for title 10, whereas GetFstTitleInfoById
    // answers with its last, type 3.
    const TitleInfo* brave = Titles()->GetTitleInfoListById(10)->data();
    EXPECT_EQ(brave->get_NodeId(), 101) << "the first node";
    EXPECT_EQ(brave->get_TypeName(), "Honour");
    ASSERT_NE(brave->get_TitleConf(), nullptr);
    EXPECT_EQ(brave->get_SpecialTitleConf()->title_id(), 10);
    // Title 99 is listed but has no title row. It still gets an entry, with a null row, node 0 and
    // no node list.
    const TitleInfo* rowless = Titles()->GetFstTitleInfoById(99);
    ASSERT_NE(rowless, nullptr);
    EXPECT_EQ(rowless->get_TitleConf(), nullptr);
    EXPECT_EQ(rowless->get_NodeId(), 0);
    EXPECT_EQ(rowless->get_GetTitleNodeList(), nullptr);

    EXPECT_EQ(Titles()->GetTitleInfoListById(10)->size(), 2u);
    EXPECT_EQ(Titles()->GetFstTitleInfoById(10)->get_Type(), 3) << "the last entry of the title answers";
    auto typeOne = Titles()->GetTitleInfoDictByType(1);
    ASSERT_TRUE(typeOne);
    std::vector<std::string> keys;
    for (const auto& [key, info] : *typeOne) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{TitleManager::GetKeyStr(10, 1), TitleManager::GetKeyStr(11, 1),
                                              TitleManager::GetKeyStr(30, 1), TitleManager::GetKeyStr(99, 1)}));
    // Ids and types must stay apart in the key: simply joined, both pairs would read 123.
    EXPECT_NE(TitleManager::GetKeyStr(1, 23), TitleManager::GetKeyStr(12, 3));
    // With title lists present, a type without titles gives an empty dictionary, not a null one.
    EXPECT_TRUE(Titles()->GetTitleInfoDictByType(5)->empty());
}

TEST_F(TitleCatalogueTest, ClearKeepsTheRoleDataAndARebuildReplacesIt) {
    Own(10);
    Titles()->UpdateTitleNewByTitleId(10);
    // Clear leaves the owned flag in place; rebuilding from the configuration is what drops it,
    // along with the tab flag set just above.
    Titles()->Clear();
    EXPECT_TRUE(Titles()->GetFstTitleInfoById(10)->get_HasGot());
    Titles()->InitTitleDictByConf();
    EXPECT_FALSE(Titles()->GetFstTitleInfoById(10)->get_HasGot());
    EXPECT_FALSE(Titles()->GetTitleTabInfo(1)->get_IsNew()) << "fresh tabs";
    // Six entries, not twelve: the rebuild replaces the old ones instead of adding to them.
    EXPECT_EQ(Entries().size(), 6u);
}

// Stands outside the fixture because its SetUp would install the title lists. Totals, type
// dictionary and name list come back null here, which differs from the empty results given when
// lists exist.
TEST(TitleCatalogueWithoutListsTest, QueriesAnswerNothingAndARebuildKeepsWhatIsThere) {
    testing::TempDataRoot root;
    testing::ItemFixtureBuilder().Install();
    TitleManager* titles = Titles();
    EXPECT_TRUE(titles->GetCatalogue().empty());
    EXPECT_FALSE(titles->GetTitleTotalProperty());
    EXPECT_FALSE(titles->GetTitleInfoDictByType(1));
    EXPECT_EQ(titles->GetConfChildTitleNode(5), nullptr);
    EXPECT_EQ(titles->GetConfChildTitleNodeName(5), "");
    EXPECT_EQ(titles->get_ConfTitleNameItemList(), nullptr);
    // The hand-made entry has title 7 and the default type 0. It must survive the rebuild, since
    // there is nothing to build from.
    titles->get_TitleDict()[7].emplace_back(7);
    titles->InitTitleDictByConf();
    EXPECT_EQ(Entries(), (Pairs{{7, 0}}));
    EXPECT_EQ(titles->GetConfTitleId(0), 0);
    EXPECT_EQ(titles->GetConfTitleId(42), 0) << "without title lists no node is found";
}

TEST_F(TitleCatalogueTest, NodesAreFoundOnlyWhileTheyAreSomeEntrysCurrentNode) {
    struct Case {
        int node, titleId;
        std::string name, coloured;
    };
    // Runs the same cases through the direct look-ups and their ByScan counterparts, so the two
    // ways cannot drift apart unnoticed.
    auto check = [](const std::vector<Case>& cases, const std::string& when) {
        for (const Case& c : cases) {
            EXPECT_EQ(Titles()->GetConfTitleId(c.node), c.titleId) << when << " node " << c.node;
            EXPECT_EQ(Titles()->GetConfTitleIdByScan(c.node), c.titleId) << when << " node " << c.node;
            EXPECT_EQ(Titles()->GetConfChildTitleNodeName(c.node), c.name) << when << " node " << c.node;
            EXPECT_EQ(TitleManager::GetQualityColorTitleNodeName(c.node), c.coloured) << when << " node " << c.node;
            EXPECT_EQ(Titles()->GetQualityColorTitleNodeNameByScan(c.node), c.coloured) << when << " node " << c.node;
        }
    };
    // Node 102 belongs to title 10, but that title currently stands at 101, so 102 finds nothing
    // yet.
    check({{0, 0, "", ""},
           {101, 10, "Brave", "[a020f0]Brave[-]"},
           {102, 0, "", ""},
           {201, 20, "Warlord", "[ff8000]Warlord[-]"},
           {301, 30, "Star", "[ffffff]Star[-]"},
           {999, 0, "", ""}},
          "as built");
    // Moving title 10 to node 102 swaps the answers: 101 is no longer found and 102 is.
    Own(10, 102);
    check({{101, 0, "", ""}, {102, 10, "Braver", "[a020f0]Braver[-]"}}, "after the role owns node 102");

    // A node current in two entries is the earlier entry's (20 before 30).
    Titles()->GetTitleInfoListById(30)->front().set_NodeId(201);
    check({{201, 20, "Warlord", "[ff8000]Warlord[-]"}, {301, 0, "", ""}}, "node 201 shared");
    // Title 30 is now the one entry standing at node 201, but its own row has no such node, so
    // neither an id nor a name comes back.
    Titles()->GetTitleInfoListById(20)->front().set_NodeId(0);
    check({{201, 0, "", ""}}, "node 201 left to a title whose row lacks it");
}

TEST_F(TitleCatalogueTest, ColouredNamesFollowTheCurrentNodeAndTheMarriageTitleOnlyForMarriedPlayers) {
    const TitleInfo* brave = Titles()->GetTitleInfoListById(10)->data();
    EXPECT_EQ(brave->ColoredTitleName(nullptr), "[a020f0]Brave[-]");
    // This query looks through the nodes of the title's own row, current or not: 102 is found
    // while the title stands at 101, and 201 belongs to title 20.
    EXPECT_EQ(brave->GetConfTitleIdByNodeId(102), 10);
    EXPECT_EQ(brave->GetConfTitleIdByNodeId(201), 0);
    Own(10, 102);
    EXPECT_EQ(brave->ColoredTitleName(nullptr), "[a020f0]Braver[-]");
    // Title 10 becomes the marriage title, yet its special name also needs a player entity, and
    // null is passed.
    MarryManager::GetInstance()->marryTitleId = 10;
    EXPECT_EQ(brave->ColoredTitleName(nullptr), "[a020f0]Braver[-]") << "no player entity: the ordinary name";
    EXPECT_EQ(Titles()->GetFstTitleInfoById(99)->ColoredTitleName(nullptr), "") << "no row, no node";
}

TEST_F(TitleCatalogueTest, TotalsSumTheOwnedTitlesOnceEachUnderTheirDisplayNames) {
    using Totals = TitleManager::PropertyTotals;
    ASSERT_TRUE(Titles()->GetTitleTotalProperty());
    EXPECT_TRUE(Titles()->GetTitleTotalProperty()->empty()) << "nothing owned: empty, not null";
    // Own marks both entries of title 10. Counting entries instead of titles would give an attack
    // of 700 rather than 350. HP stays in the result although its sum is 0.
    Own(10);
    EXPECT_EQ(*Titles()->GetTitleTotalProperty(), (Totals{{"Attack", 350}, {"HP", 0}}))
        << "title 10 is listed under two types but counts once";
    // Title 11 adds 5 to the attack total: 350 + 5 = 355.
    Own(11);
    EXPECT_EQ(*Titles()->GetTitleTotalProperty(), (Totals{{"Attack", 355}, {"HP", 0}}));
}

TEST_F(TitleCatalogueTest, NewFlagsMarkEveryEntryOfTheTitleAndTheirTabs) {
    // The tab flag is worked out from the entries of its type, so with no new entry the update
    // leaves it off.
    Titles()->UpdateTitleTabNewByType(1);
    EXPECT_FALSE(Titles()->GetTitleTabInfo(1)->get_IsNew()) << "nothing new yet";
    Titles()->UpdateTitleNewByTitleId(10);
    for (const TitleInfo& info : *Titles()->GetTitleInfoListById(10)) EXPECT_TRUE(info.get_IsNew());
    EXPECT_FALSE(Titles()->GetFstTitleInfoById(11)->get_IsNew());
    // Title 10 has entries of types 1 and 3, so marking it new reaches both tabs without a
    // separate tab update.
    EXPECT_TRUE(Titles()->GetTitleTabInfo(1)->get_IsNew());
    EXPECT_TRUE(Titles()->GetTitleTabInfo(3)->get_IsNew());
    // No tab has type 7; the update must cope with that and must not create one.
    Titles()->UpdateTitleTabNewByType(7);
    EXPECT_EQ(Titles()->GetTitleTabInfo(7), nullptr);
}

// The key alone decides: the word may follow a prefix or stand by itself, and an empty key is not
// a percentage.
TEST(TitlePropertyKeyTest, PercentagesAreMarkedInTheirKey) {
    for (const auto& [key, percentage] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"PROPERTY_ATTACK", false}, {"PROPERTY_HP_PERCENTAGE", true}, {"PERCENTAGE", true}})
        EXPECT_EQ(TitleManager::IsPercentageProperty(key), percentage) << key;
}

}  // namespace
}  // namespace zt
