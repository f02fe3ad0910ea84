/*
 * Exercises the guide's manager against configurations built in memory. Start installs the
 * configuration, makes the player and calls Init, in that order, and the one test without a
 * configuration does these steps by hand. The manager reads the player's level at each query, so a
 * test moves the level with SetLevel and asks again without a new Init. Events go in through Push,
 * and their effects are read from the manager, from a log of raised events or from the list of
 * opened functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/evolution/tests/EvolutionTestSupport.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/OpenFunctionManager.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "world/scene/ZtSceneManager.h"

// The become-stronger model: level bands, grades, progress and tags, the
// group and item orders, the pushed functions and the guide after a death.
namespace zt {
namespace {

using namespace evolutiontest;

class EvolutionManagerTest : public testing::DataRootTest {
protected:
    // The configuration has to be installed before Init. The player is made once per test: power
    // goes only into a new player, while the level is set on a second call as well.
    void Start(const cfg::ConfEvolutionConfig& config, int level, int power = 0) {
        testing::ItemFixtureBuilder items;
        items.Object(EvolutionManager::ConfigName, "ConfEvolutionConfig", ConfigBytes(config));
        items.Install();
        if (!user) user = AddPlayer(level, power);
        ASSERT_NE(user, nullptr);
        SetLevel(level);
        Guide()->Init();
    }
    void SetLevel(int level) { user->get_Attributes()->set_level(level); }
    // The tests read the outcome straight after this call, so they rely on the handlers having run
    // by the time it returns.
    static void Push(int id, runtime::BoxArray args) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEventArray(id, true, 0.0f, std::move(args));
    }
    // Keeps the order the manager returns, since that order is what the tests compare.
    static std::vector<int> GroupIds() {
        std::vector<int> ids;
        for (const ConfEvolutionGroup* group : Guide()->evolutionGroup()) ids.push_back(group->group_id());
        return ids;
    }
    // The description stands in for the item, so the descriptions within one group must differ for
    // an order to be provable.
    static std::vector<std::string> ItemNames(int groupId) {
        std::vector<std::string> names;
        for (const ConfEvolutionItem* item : Guide()->GetEvolutionItemById(groupId)) names.push_back(item->_desc());
        return names;
    }

    UserEntity* user = nullptr;
};

TEST_F(EvolutionManagerTest, LevelBandsAndGradesAreTheLastThresholdReached) {
    Start(Config({}), 45);
    // Level 45 lies between the bands at 30 and 60 and gets 30; level 29 still gets 1, and 99
    // stays in the last band. Level 0 is below the first band, so the manager returns null, which
    // the check turns into -1.
    struct Band {
        int level;
        int targetLv;  // -1: none
    } bands[] = {{45, 30}, {0, -1}, {1, 1}, {29, 1}, {60, 60}, {99, 60}};
    for (const Band& b : bands) {
        SetLevel(b.level);
        const ConfEvolutionLevel* band = Guide()->GetEvolutionLevel();
        EXPECT_EQ(band ? band->target_lv() : -1, b.targetLv) << "level " << b.level;
    }
    // The grade is the last percentage reached, without rounding up: 1000 of 4000 is exactly 25
    // percent and gives "s25", while 999 of 4000 is 24.975 percent and stays at "s0".
    struct Grade {
        int power, target;
        std::string icon;
    } grades[] = {
        {1000, 4000, "s25"}, {0, 4000, "s0"}, {1000, 0, "s50"},  // no target: infinitely far above it
        {999, 4000, "s0"},   {2000, 4000, "s50"}, {-5, 4000, ""},  // below the first grade
    };
    for (const Grade& g : grades) EXPECT_EQ(Guide()->GetEvolutionScore(g.power, g.target), g.icon) << g.power;
}

// The player exists with a level and a power, so the empty answers come from the absent
// configuration alone. Look-ups must answer null, an empty text or an empty list here.
TEST_F(EvolutionManagerTest, WithoutConfigurationEveryLookUpIsEmpty) {
    testing::ItemFixtureBuilder().Install();
    ASSERT_NE(AddPlayer(45, 1000), nullptr);
    Guide()->Init();
    EXPECT_EQ(Guide()->GetEvolutionLevel(), nullptr);
    EXPECT_EQ(Guide()->GetEvolutionScore(1000, 4000), "");
    EXPECT_EQ(Guide()->GetEvolutionTag(7), "");
    EXPECT_TRUE(Guide()->evolutionGroup().empty());
    EXPECT_TRUE(Guide()->GetEvolutionItemById(1).empty());
}

TEST_F(EvolutionManagerTest, ProgressIsTheReceivedValueOverTheTargetOfThePlayersLevel) {
    // Each target gives its id, its type and its target values by level. The type is a position in
    // the received values, so target 7 with type 2 reads the third one.
    Start(Config({}, {{7, 2, {{1, 100.0f}, {40, 200.0f}}}, {8, 9, {{1, 100.0f}}}, {9, 0, {{1, 0.0f}}},
                      {10, 1, {{20, 50.0f}}}}),
          45);
    EXPECT_EQ(Guide()->GetEvolutionProgress(7), 0.0f) << "no data yet";
    // Type 0 is now 50, type 1 is 30 and type 2 is 400. For target 7 at level 45 that gives 400 /
    // 200 = 2.0, for target 10 it gives 30 / 50 = 0.6.
    Guide()->SetEvolutionData({50, 30, 400});
    struct Case {
        int level, evolutionId;
        float progress;
        std::string tag;
    } cases[] = {
        {45, 7, 2.0f, "full"},  // twice the level-40 target, not clamped
        {10, 7, 4.0f, "full"},  // the level-1 target
        {45, 8, 0.0f, "low"},   // type beyond the received values
        {45, 9, 0.0f, "low"},   // a target value of 0
        {45, 99, 0.0f, "low"},  // no such target
        {10, 10, 0.0f, "low"},  // below the first target level
        {45, 10, 0.6f, "low"},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        EXPECT_FLOAT_EQ(Guide()->GetEvolutionProgress(c.evolutionId), c.progress) << c.evolutionId << "@" << c.level;
        // The tag follows from the same progress: 2.0 counts as 200 percent and reaches the tag at
        // 100, while 0.6 is 60 percent and stays at the one for 0.
        EXPECT_EQ(Guide()->GetEvolutionTag(c.evolutionId), c.tag) << c.evolutionId << "@" << c.level;
    }
    // A negative type must be answered with 0 and not be used as an index.
    EXPECT_EQ(Guide()->GetEvolutionDataByType(-1), 0);
    EXPECT_EQ(Guide()->GetEvolutionDataByType(2), 400);
}

// At level 10 only groups 2 and 5 are open and stand first by id, then 1, 3 and 4 follow by their
// levels 50, 60 and 70. At level 65 groups 1 and 3 have opened and move in among the others by id,
// which shows that the order depends on the level at the time of the call.
TEST_F(EvolutionManagerTest, GroupsListUnlockedByIdThenLockedByLevel) {
    Start(Config({{.id = 5, .minLv = 1}, {.id = 2, .minLv = 1}, {.id = 1, .minLv = 50}, {.id = 4, .minLv = 70},
                  {.id = 3, .minLv = 60}}),
          10);
    EXPECT_EQ(GroupIds(), (std::vector<int>{2, 5, 1, 3, 4}));
    SetLevel(65);
    EXPECT_EQ(GroupIds(), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_EQ(Guide()->GetEvolutionGroupById(4)->min_lv(), 70);
    EXPECT_EQ(Guide()->GetEvolutionGroupById(6), nullptr);
}

TEST_F(EvolutionManagerTest, ItemsListInTheGuidesOrderWhateverTheirConfiguredOrder) {
    // Progress values: type 0 → 80 of 100, type 1 → 20 of 100, type 2 → 20 of 100.
    const std::vector<TargetSpec> targets = {{1, 0, {{1, 100.0f}}}, {2, 1, {{1, 100.0f}}}, {3, 2, {{1, 100.0f}}}};
    // The items of a case are both the input and the expected result, so their order here matters.
    // In the custom case two items stand at 20 percent and the weight decides between them, while
    // the one at 80 percent comes last although its weight is 0.
    struct Case {
        const char* what;
        std::vector<ItemSpec> items;  // in the expected order
    } cases[] = {
        {"more stars first", {{.stars = 5, .weight = 9, .desc = "five"}, {.stars = 3, .weight = 1, .desc = "three"}}},
        {"equal stars by weight", {{.stars = 4, .weight = 2, .desc = "w2"}, {.stars = 4, .weight = 9, .desc = "w9"}}},
        {"custom by ascending progress, then weight",
         {{.custom = true, .evolutionId = 3, .weight = 1, .desc = "20% w1"},
          {.custom = true, .evolutionId = 2, .weight = 4, .desc = "20% w4"},
          {.custom = true, .evolutionId = 1, .weight = 0, .desc = "80%"}}},
        {"locked last by level, then weight",
         {{.stars = 1, .weight = 50, .desc = "open"},
          {.minLv = 20, .stars = 5, .weight = 3, .desc = "20 w3"},
          {.minLv = 20, .stars = 1, .weight = 5, .desc = "20 w5"},
          {.minLv = 30, .stars = 5, .weight = 1, .desc = "30"}}},
        // A custom and a star item give each other no order of their own:
        // the custom ones come first, so every input order gives one list.
        {"custom before stars",
         {{.custom = true, .evolutionId = 2, .weight = 7, .desc = "custom 20%"},
          {.custom = true, .evolutionId = 1, .weight = 1, .desc = "custom 80%"},
          {.stars = 5, .weight = 9, .desc = "five"},
          {.stars = 2, .weight = 0, .desc = "two"},
          {.minLv = 11, .custom = true, .evolutionId = 3, .desc = "locked"}}},
    };
    // Group k + 1 holds case k's items.
    std::vector<GroupSpec> groups;
    for (const Case& c : cases)
        groups.push_back({.id = static_cast<int>(groups.size()) + 1, .minLv = 1, .items = c.items});
    // Level 10 is what makes the items with minLv 11, 20 and 30 locked.
    Start(Config(groups, targets), 10);
    Guide()->SetEvolutionData({80, 20, 20});
    // Every configured order of the same items, on a copy of the configuration.
    ConfEvolutionConfig local = *Guide()->evolutionConfig;
    // From here the manager reads the local copy, whose items can be rearranged without touching
    // the installed configuration.
    Guide()->evolutionConfig = &local;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        std::vector<std::string> expected;
        for (const ItemSpec& item : cases[k].items) expected.push_back(item.desc);
        std::vector<ConfEvolutionItem>& items = *(*local.mutable_group())[k].mutable_item();
        const std::vector<ConfEvolutionItem> listed = items;
        std::vector<std::size_t> order(listed.size());
        std::iota(order.begin(), order.end(), 0);
        // Starting from the descending order, prev_permutation steps through all orders and
        // returns false after the ascending one. Five items are thus checked in 120 orders.
        std::reverse(order.begin(), order.end());
        do {
            items.clear();
            for (std::size_t i : order) items.push_back(listed[i]);
            ASSERT_EQ(ItemNames(static_cast<int>(k) + 1), expected) << cases[k].what;
        } while (std::prev_permutation(order.begin(), order.end()));
    }
    // The copy ends with this test, so the manager must not keep pointing at it.
    Guide()->evolutionConfig = nullptr;
}

TEST_F(EvolutionManagerTest, PushedFunctionsAreKeptOnceAndAnnounced) {
    Start(Config({}), 10);
    bagtest::EventLog raised({EvolutionManager::EventFunctionPushChange});
    for (int i = 0; i < 2; ++i) Push(EvolutionManager::EventAddFunction, runtime::MakeBoxArray(7));
    // The second push of 7 adds nothing. The 1 is in the list without having been pushed here, and
    // it is still there after the removals below.
    EXPECT_EQ(Guide()->pushFunctionIds(), (std::vector<int>{1, 7}));
    Push(EvolutionManager::EventRemoveFunction, runtime::MakeBoxArray(7));
    Push(EvolutionManager::EventRemoveFunction, runtime::MakeBoxArray(3));  // not there: still the one entry
    Push(EvolutionManager::EventAddFunction, {});                         // no id: ignored
    EXPECT_EQ(Guide()->pushFunctionIds(), (std::vector<int>{1}));
    std::vector<std::string> states;
    for (const bagtest::Raised& r : raised.log) states.push_back(r.args.at(0));
    // Four of the five pushes raise the change event: both adds of 7 give "true", even though the
    // second changes nothing, and the removals of 7 and 3 give "false". The push without an id
    // raises none.
    EXPECT_EQ(states, (std::vector<std::string>{"true", "true", "false", "false"}));
}

TEST_F(EvolutionManagerTest, ADeathInADungeonOpensTheGuideAtTheNextCityLoadOnly) {
    Start(Config({}), 10);
    auto* scenes = Singleton<ZtSceneManager>::GetInstance();
    // A reference to the live list, so each check below sees what the loads before it have opened.
    const std::vector<int>& opened = SingletonBase<OpenFunctionManager>::GetInstance()->openedFunctions();
    // The scene type is set before the ready event, because the outcome depends on the type of the
    // scene that has just loaded.
    auto load = [&](int sceneType) {
        scenes->set_scene_type(sceneType);
        Push(ZtSceneManager::EventSceneReady, runtime::MakeBoxArray(100 + sceneType));
    };
    scenes->set_scene_type(2);
    user->DoEventNotify(4, 0);  // a death outside a dungeon
    load(EvolutionManager::CitySceneType);
    EXPECT_TRUE(opened.empty());

    scenes->set_scene_type(EvolutionManager::DungeonSceneType);
    user->DoEventNotify(4, 0);
    load(EvolutionManager::DungeonSceneType);
    EXPECT_TRUE(opened.empty()) << "not in the city";
    load(EvolutionManager::CitySceneType);
    // The second city load shows that the first one used up the remembered death: the list still
    // has a single entry.
    load(EvolutionManager::CitySceneType);
    EXPECT_EQ(opened, (std::vector<int>{EvolutionManager::GuideFunctionId}));
    EXPECT_FALSE(Guide()->get_popEvolution());

    // Sets the mark directly in place of another death; Clear has to drop it, so the following
    // city load opens nothing more.
    Guide()->set_popEvolution(true);
    Guide()->Clear();
    load(EvolutionManager::CitySceneType);
    EXPECT_EQ(opened.size(), 1u) << "a return to the login screen forgets the death";
}

}  // namespace
}  // namespace zt
