/*
 * Checks how settlement statistics from the server become the data a settlement screen reads. The
 * fixture installs item, bonus and scene tables and a hero with role id 77; the tests then pass
 * statistics in directly, through the dungeon notice or through the Jianmen handler, and read the
 * result back from the same manager. That manager keeps its state between calls: statistics
 * without an own entry, or a notice without bonuses, leave the earlier values in place. The order
 * of calls within a test therefore matters.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/SettleFixture.h"
#include "world/scene/ZtSceneManager.h"

// The settlement data: the own entry of the statistics, the order of the
// won items, coins and trophies, the bonus tags, the countdown settings and
// the Jianmen stage result.
namespace zt {
namespace {

using namespace pvptest;
using testing::Addition;
using testing::Statics;

SettleMgr* Settle() { return Singleton<SettleMgr>::GetInstance(); }

// Copies the entries into the repeated field that the dungeon notice takes.
google::protobuf::RepeatedPtrField<pb::PBDungeonStatics> List(const std::vector<pb::PBDungeonStatics>& entries) {
    google::protobuf::RepeatedPtrField<pb::PBDungeonStatics> list;
    for (const auto& entry : entries) *list.Add() = entry;
    return list;
}

// Reduces the items to template and count, in their order, because protobuf messages have no
// equality operator to compare them with.
std::vector<std::pair<int, int>> Pairs(const std::vector<pb::PBPropsInfo>& items) {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : items) out.emplace_back(item.tpl_id(), item.item_num());
    return out;
}

class SettleMgrTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Ids and classes run against each other on purpose: template 9 has a lower class than 2
        // and 5, so sorting by id alone would give another order. Templates 1 and 3 are the two
        // coin types.
        testing::ItemFixtureBuilder items;
        items.Item({.id = 1, .type = SettleMgr::CoinType, .itemClass = 1, .name = "silver"})
            .Item({.id = 3, .type = SettleMgr::BindCoinType, .itemClass = 1, .name = "bound silver"})
            .Item({.id = 9, .type = 301, .itemClass = 3, .name = "Potion"})
            .Item({.id = 2, .type = 101, .itemClass = 5, .name = "Sword"})
            .Item({.id = 5, .type = 101, .itemClass = 5, .name = "Shield"});
        // The weights 3, 1, 2 differ from the order of the rows, so sorting by weight can be told
        // from table order. EExp_World gets no row and stands for an unconfigured type.
        testing::SettleConfigBuilder conf;
        conf.ExpAdd({.index = pb::EExp_Friend, .des = "friends x{0}", .des1 = "no friends", .weight = 3})
            .ExpAdd({.index = pb::EExp_TeamFull, .des = "team x{0}", .des1 = "no team", .weight = 1})
            .ExpAdd({.index = pb::EExp_Guild, .des = "guild x{0}", .des1 = "no guild", .weight = 2})
            .Countdowns(15, 10);
        conf.AddTo(items);
        // Field 1 is the scene id and field 37 the flag that is set for RuqinScene alone.
        for (auto [scene, ruqin] : {std::pair{OrdinaryScene, false}, std::pair{RuqinScene, true}, std::pair{XinmoScene, false}})
            items.SheetRow(scene, "ConfScene", testing::RowMessage().Int32(1, scene).Bool(37, ruqin).bytes(), ZtSceneManager::SceneSheetName);
        // One inner-demon boss fought in XinmoScene.
        items.Object("ConfXinmoConfig", "ConfXinmoConfig",
                     testing::RowMessage()
                         .String(1, "ConfXinmoConfig")
                         .Message(12, testing::RowMessage().Int32(1, 1).Message(4, testing::RowMessage().Int32(1, 11).Int32(6, XinmoScene)))
                         .bytes());
        // Has to follow the tables added above, which are only collected in the builder until now.
        items.Install();
        hero = AddHero();
    }
    static constexpr int OrdinaryScene = 9101, RuqinScene = 9102, XinmoScene = 9103;
    UserEntity* hero = nullptr;
};

TEST_F(SettleMgrTest, TheOwnEntryIsTheLastOneNamingThePlayerAndLeavesTheList) {
    struct Case {
        const char* name;
        std::vector<pb::PBDungeonStatics> statics;
        int exp;  // of myStatics afterwards; the earlier 99 when there is no own entry
        size_t left;
    };
    // In the second case the entries are 10, 20 and 30 with the player in the first and last: the
    // 30 is taken and two remain, so the earlier own entry stays in the list.
    const std::vector<Case> cases{
        {"own among others", {Statics(5, 20), Statics(77, 10), Statics(6, 30)}, 10, 2},
        {"own twice: the later", {Statics(77, 10), Statics(5, 20), Statics(77, 30)}, 30, 2},
        {"no own entry keeps the earlier", {Statics(5, 20)}, 99, 1},
        {"empty list keeps the earlier", {}, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets a known earlier result of 99, which the cases without an own entry must leave
        // alone.
        std::vector<pb::PBDungeonStatics> earlier{Statics(77, 99)};
        Settle()->GenerateSettleInfos(earlier);
        // A copy, since the call takes the own entry out of the list it is given.
        std::vector<pb::PBDungeonStatics> statics = c.statics;
        Settle()->GenerateSettleInfos(statics);
        EXPECT_EQ(Settle()->GetExp(), c.exp);
        EXPECT_EQ(statics.size(), c.left);
        // Works because the exp values within a case all differ.
        for (const auto& left : statics) EXPECT_NE(left.exp(), c.exp) << "the taken entry is removed";
    }
}

TEST_F(SettleMgrTest, ItemsComeByClassDescendingThenTemplateAscendingWithAbsentEntriesLast) {
    // Handed over as 9, 2, 5. Class 5 comes before class 3, and within class 5 template 2 before
    // 5.
    std::vector<pb::PBDungeonStatics> statics{Statics(77, 0, {{9, 1}, {2, 1}, {5, 1}})};
    Settle()->GenerateSettleInfos(statics);
    EXPECT_EQ(Pairs(Settle()->GetItems()), (std::vector<std::pair<int, int>>{{2, 1}, {5, 1}, {9, 1}}));
    // An unconfigured template counts as class 6, above class 5.
    statics = {Statics(77, 0, {{2, 1}, {4444, 1}})};
    Settle()->GenerateSettleInfos(statics);
    EXPECT_EQ(Pairs(Settle()->GetItems()), (std::vector<std::pair<int, int>>{{4444, 1}, {2, 1}}));

    // The order is strict: nothing before itself, an absent entry after every present one.
    pb::PBPropsInfo sword, potion;
    sword.set_tpl_id(2);
    potion.set_tpl_id(9);
    // A sort needs a strict order; a comparison that put an item before itself would make
    // std::sort undefined.
    EXPECT_FALSE(SettleMgr::ItemBefore(&sword, &sword));
    EXPECT_FALSE(SettleMgr::ItemBefore(nullptr, nullptr));
    EXPECT_TRUE(SettleMgr::ItemBefore(&potion, nullptr));
    EXPECT_FALSE(SettleMgr::ItemBefore(nullptr, &potion));
    EXPECT_TRUE(SettleMgr::ItemBefore(&sword, &potion));
    EXPECT_FALSE(SettleMgr::ItemBefore(&potion, &sword));
}

TEST_F(SettleMgrTest, CoinsAreTheSumOfBothCurrencyTypesAndTrophiesTheRest) {
    // Must come before the first settlement, and relies on the manager starting empty in this
    // test.
    EXPECT_EQ(Settle()->GetSC(), 0) << "no settlement yet";
    EXPECT_TRUE(Settle()->GetUserTrophy().empty());
    // 100 of template 1 and 50 of template 3 add up to 150. The sword is left as the only trophy,
    // while the full item list still holds all three.
    std::vector<pb::PBDungeonStatics> statics{Statics(77, 0, {{1, 100}, {2, 1}, {3, 50}})};
    Settle()->GenerateSettleInfos(statics);
    EXPECT_EQ(Settle()->GetSC(), 150);
    EXPECT_EQ(Pairs(Settle()->GetUserTrophy()), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(Settle()->GetItems().size(), 3u);
}

TEST_F(SettleMgrTest, BonusTagsFollowTheRowWeightsAndSkipUnconfiguredTypes) {
    // The unconfigured 500 is dropped. The two friend bonuses share weight 3 and keep the order
    // they came in, and the one worth 0 is kept as well.
    const std::vector<pb::PBAddition> additions{Addition(pb::EExp_Friend, 150), Addition(pb::EExp_World, 500),
                                                Addition(pb::EExp_TeamFull, 200), Addition(pb::EExp_Friend, 0)};
    std::vector<std::pair<int, int>> tags;
    for (const ExpAddItemSort& tag : Settle()->GetExpAddInfos(additions))
        tags.emplace_back(tag.sortWeight, tag.additionInfo.addition());
    EXPECT_EQ(tags, (std::vector<std::pair<int, int>>{{1, 200}, {3, 150}, {3, 0}}));
    // The text comes back with its {0} placeholder still unfilled.
    EXPECT_EQ(Settle()->GetExpAddString(pb::EExp_Guild), "guild x{0}");
    EXPECT_EQ(Settle()->GetUnactiveDes(Addition(pb::EExp_TeamFull, 0)), "no team");
    // A type without a row gives no value at all rather than an empty text.
    EXPECT_EQ(Settle()->GetExpAddString(pb::EExp_World), std::nullopt);
    EXPECT_EQ(Settle()->GetUnactiveDes(Addition(pb::EExp_World, 0)), std::nullopt);
}

TEST_F(SettleMgrTest, TheSettlementKindFollowsTheScene) {
    for (auto [scene, kind] : {std::pair{OrdinaryScene, SettleMgr::Common}, std::pair{RuqinScene, SettleMgr::Ruqin},
                               std::pair{XinmoScene, SettleMgr::Xinmo}}) {
        SCOPED_TRACE(scene);
        const int expected = kind;
        // The kind is taken from the current scene, so the scene has to be loaded before the
        // notice.
        Singleton<ZtSceneManager>::GetInstance()->LoadScene(scene);
        pb::PBDungeonAddition addition;
        *addition.add_addition_list() = Addition(1, 100);
        // The scene id doubles as the exp, which makes it different in each round and would expose
        // an entry left from the round before.
        Settle()->OnDungeonStaticsNotify(List({Statics(77, scene)}), &addition);
        EXPECT_EQ(Settle()->get_settleType(), expected);
        EXPECT_EQ(Settle()->GetExp(), scene);
    }
    // Without an addition record the earlier bonuses stay.
    Settle()->OnDungeonStaticsNotify(List({Statics(77, 1)}), nullptr);
    // One, not three: each round's bonuses replaced those before, and the last notice left them
    // untouched.
    EXPECT_EQ(Settle()->commonAdditions.size(), 1u);
}

TEST_F(SettleMgrTest, CountdownsComeFromTheSettleSetting) {
    // The fixture wrote the pair as 15, 10: kind 1 reads the first number, kind 0 the second, and
    // a kind outside the two gives 0.
    EXPECT_EQ(SettleMgr::GetCountdown(0), 10);
    EXPECT_EQ(SettleMgr::GetCountdown(1), 15);
    EXPECT_EQ(SettleMgr::GetCountdown(2), 0);
}

TEST_F(SettleMgrTest, AJianmenNoticeSetsTheStageResultAndKeepsBonusesWithoutAnAdditionRecord) {
    ActivityMsgHandler handler;
    struct Case {
        int index, maxIndex;
        bool withAddition;
        int finalResult;
        size_t bonuses;
    };
    // The result is 1 once the index reaches the maximum, also beyond it: 3 of 3 and 4 of 3 give
    // 1, 2 of 3 gives 0. The cases build on each other: two bonuses are stored, kept by the notice
    // without a record, then replaced by one.
    for (const Case& c : {Case{3, 3, true, 1, 2}, Case{2, 3, false, 0, 2}, Case{4, 3, true, 1, 1}}) {
        SCOPED_TRACE(c.index);
        auto notice = std::make_shared<pb::PBMsgS2CJianmenClearBonusNotify>();
        notice->set_index(c.index);
        notice->set_max_index(c.maxIndex);
        *notice->add_statics() = Statics(77, c.index * 10);
        // Calling mutable_addition would itself create the record, so it is left alone when the
        // case wants none.
        if (c.withAddition) {
            for (size_t i = 0; i < (c.index == 3 ? 2u : 1u); ++i) *notice->mutable_addition()->add_addition_list() = Addition(1, 100);
        }
        handler.OnJianmenChallengeClearBonusNotify(0, notice);
        EXPECT_EQ(Settle()->get_settleType(), SettleMgr::Jianmen);
        EXPECT_EQ(Settle()->get_finalResult(), c.finalResult);
        EXPECT_EQ(Settle()->GetExp(), c.index * 10);
        EXPECT_EQ(Settle()->jianmenAdditions.size(), c.bonuses);
        // Jianmen bonuses go to a list of their own and do not touch the common one.
        EXPECT_TRUE(Settle()->commonAdditions.empty());
    }
}

}  // namespace
}  // namespace zt
