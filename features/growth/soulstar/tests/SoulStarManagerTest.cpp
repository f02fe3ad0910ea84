/*
 * Drives the manager with notifies and answers and checks the state it derives: property totals,
 * resonance, notices and red-point flags. A test first sets the currencies if costs matter, then
 * calls Init, which replaces the stars held before, and then feeds answers or further currency
 * changes. Raised collects the events as text in the order they come, and Take hands them over and
 * empties the list, so it is also used to drop what the setup raised. The expected lists fix the
 * order of events as well as their content.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "features/growth/soulstar/tests/SoulStarTestSupport.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "net/tests/LoopbackPump.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"
#include "platform/engine/GameObject.h"

// The soul stars as the manager mirrors them: totals, resonance, the train
// prompts and the red points.
namespace zt {
namespace {

using namespace soulstartest;
using testing::SoulStarSpec;

// Uses the default configuration, in which a gain of 5 or more counts as lucky.
class SoulStarManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
    }
};

// Star 1 counts with its last entry, so attack is 20 + 5 = 25; adding both entries would give 35.
// Property 99 is not among the base properties and is dropped, and star sign 13 lies outside 1 to
// 12, so neither its 500 attack nor its level 0 counts.
TEST_F(SoulStarManagerTest, TotalsCountARepeatedStarSignOnceWithItsLastEntry) {
    Init({{.id = 1, .level = 1, .properties = {{Attack, 10}}},
          {.id = 2, .level = 2, .properties = {{Attack, 5}, {Defence, 3}, {99, 1000}}},
          {.id = 1, .level = 3, .properties = {{Attack, 20}}},
          {.id = 13, .level = 0, .properties = {{Attack, 500}}}});
    EXPECT_EQ(Values(Stars()->basePropertyList()), (std::vector<std::pair<int, int>>{{Attack, 25}, {Defence, 3}}));
    ASSERT_NE(Stars()->GetSoulStarInfo(1), nullptr);
    EXPECT_EQ(Stars()->GetSoulStarInfo(1)->level, 3);
    // The lowest level is that of star 2, since star 1 now stands at 3. If the replaced level 1
    // were still counted, the result would be 1.
    EXPECT_EQ(Stars()->resonanceLevel, 2) << "the replaced entry's level is gone too";
    EXPECT_EQ(Stars()->GetSoulStarInfo(13), nullptr);
    EXPECT_EQ(Stars()->GetSoulStarInfo(3), nullptr);
    // The totals are added up in a list apart from the configured one. If they were written into
    // the configuration, the next Init would start from 25 instead of 0.
    EXPECT_EQ(Values(&Stars()->soulStarConfig()->base_property()->property()),
              (std::vector<std::pair<int, int>>{{Attack, 0}, {Defence, 0}}))
        << "the configuration keeps its own values";

    // The next notify replaces the whole state.
    Init({});
    EXPECT_EQ(Values(Stars()->basePropertyList()), (std::vector<std::pair<int, int>>{{Attack, 0}, {Defence, 0}}));
    EXPECT_EQ(Stars()->GetSoulStarInfo(1), nullptr);
    EXPECT_EQ(Stars()->resonanceLevel, 0);
}

// Star signs outside 1 to 12 are dropped before they can be used as a position, while levels are
// kept whatever their value. A level at the highest int has no successor in 32 bits, so looking
// for the next level must not overflow.
TEST_F(SoulStarManagerTest, ExtremeStarSignsAndLevelsFromTheServerAreTakenWithoutOverflow) {
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        SoulStarSpec star;
        bool kept;
    };
    const Case cases[] = {
        {{.id = Lowest, .level = 1}, false}, {{.id = -1, .level = 1}, false},     {{.id = 0, .level = 1}, false},
        {{.id = 13, .level = 1}, false},     {{.id = 100000, .level = 1}, false}, {{.id = Highest, .level = 1}, false},
        {{.id = 12, .level = 1}, true},      {{.id = 1, .level = Highest}, true}, {{.id = 1, .level = Lowest}, true},
        {{.id = 2, .level = -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.star.id) + " at level " + std::to_string(c.star.level));
        Init({c.star});
        int held = 0;
        // The held stars are counted over the whole range, so a rejected id that landed in another
        // star's place would be noticed too. Each comparison adds 0 or 1.
        for (std::int32_t id = 1; id <= SoulStarManager::StarCount; ++id) held += Stars()->GetSoulStarInfo(id) != nullptr;
        EXPECT_EQ(held, c.kept ? 1 : 0);
        // The checks below need a held star, and a rejected id has none.
        if (!c.kept) continue;
        const SoulStarInfo* info = Stars()->GetSoulStarInfo(c.star.id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->level, c.star.level);
        EXPECT_TRUE(info->isMaxLevel) << "no configured level follows";
        EXPECT_EQ(Stars()->resonanceLevel, c.star.level);
        // A level is the highest resonance when no configured one follows it. Level 1 is followed
        // by 2, but -1 would be followed by 0, which is not configured, so it counts as the
        // highest like the two extremes.
        EXPECT_EQ(Stars()->isMaxResonanceLevel(), c.star.level != 1) << "resonance levels 1 to 3 are configured";
    }
}

// The configured rows add 10 attack, then 20 attack and 5 defence, then 40 attack, and a level
// gets the sum of the rows up to it: level 2 has 10 + 20 = 30 attack and 5 defence. Stars that
// were not reported do not pull the level down, so star 1 alone at level 1 gives resonance 1.
TEST_F(SoulStarManagerTest, ResonanceIsCumulativeOverTheLowestLevelPresent) {
    using List = std::vector<std::pair<int, int>>;
    // The next list is empty at the highest resonance. The progress counts the stars already above
    // the lowest level: with levels 3, 2 and 3 it is 2, and it falls back to 0 once all are at 3.
    struct Case {
        std::vector<int> levels;  // of stars 1, 2, ...
        int resonance;
        List current;
        std::optional<List> next;
        int progress;
    };
    const Case cases[] = {
        {{0, 0}, 0, {{Attack, 0}, {Defence, 0}}, List{{Attack, 10}, {Defence, 0}}, 0},
        {{1}, 1, {{Attack, 10}, {Defence, 0}}, List{{Attack, 30}, {Defence, 5}}, 0},
        {{3, 2, 3}, 2, {{Attack, 30}, {Defence, 5}}, List{{Attack, 70}, {Defence, 5}}, 2},
        {{3, 3}, 3, {{Attack, 70}, {Defence, 5}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::vector<SoulStarSpec> stars;
        // Star signs start at 1 and positions in the list at 0.
        for (std::size_t i = 0; i < c.levels.size(); ++i) stars.push_back({.id = int(i) + 1, .level = c.levels[i]});
        Init(stars);
        EXPECT_EQ(Stars()->resonanceLevel, c.resonance);
        EXPECT_EQ(Values(Stars()->resonancePropertyList()), c.current) << c.resonance;
        const auto next = Stars()->GetNextResonanceProperty();
        EXPECT_EQ(next.has_value(), c.next.has_value()) << c.resonance;
        // The comparison above does not end the test when it fails, so both values are checked
        // again before they are read.
        if (next && c.next) {
            EXPECT_EQ(Values(&*next), *c.next) << c.resonance;
        }
        EXPECT_EQ(Stars()->isMaxResonanceLevel(), !c.next.has_value());
        EXPECT_EQ(Stars()->nextResonanceProgress, c.progress) << c.resonance;
    }
    // The first row must still read 10 after all the cases. Summing into the rows themselves would
    // raise the values with each Init.
    EXPECT_EQ(Values(&Stars()->soulStarConfig()->soul_star_resonance()[0].property()),
              (std::vector<std::pair<int, int>>{{Attack, 10}}));
}

// The point and experience before and after one train answer, and the notices expected from the
// change. The notice texts are written without their event number, which the check adds.
struct TrainCase {
    int index, exp;        // stored
    int newIndex, newExp;  // answered
    std::vector<std::string> notices;
};

// Trains star 1 at level 2 from each stored state and compares the notices
// and events raised.
void CheckTrainAnswers(const std::vector<TrainCase>& cases) {
    // One listener serves all cases and takes three kinds of event, so the lists compared below
    // also prove that the notice comes before the two star events.
    Raised raised({Notice, SoulStarManager::ChangedEvent, SoulStarManager::RedPointEvent});
    for (const TrainCase& c : cases) {
        Init({{.id = 1, .level = 2, .index = c.index, .exp = c.exp}});
        // Drops what Init raised, so that the next Take holds just the effects of the answer.
        raised.Take();
        const pb::PBSoulStar answer = testing::MakeSoulStar(
            {.id = 1, .level = 2, .index = c.newIndex, .exp = c.newExp, .power = 33, .properties = {{Attack, 8}}});
        // The last argument is the new total power, apart from the star's own 33. Init gave the
        // star no properties, so the attack total of 8 can only come from the answer.
        Stars()->OnSoulStarTrainResponse(1, &answer, 900);
        std::vector<std::string> expected;
        for (const std::string& n : c.notices) expected.push_back("107:" + n);
        expected.push_back("8609:1");
        expected.push_back("8611:1");
        EXPECT_EQ(raised.Take(), expected) << c.index << "/" << c.exp << " -> " << c.newIndex << "/" << c.newExp;
        const SoulStarInfo* info = Stars()->GetSoulStarInfo(1);
        EXPECT_EQ(info->curIndex, c.newIndex);
        EXPECT_EQ(info->curExp, c.newExp);
        EXPECT_EQ(info->power, 33);
        EXPECT_EQ(Stars()->totalPower, 900);
        EXPECT_EQ(Values(Stars()->basePropertyList()), (std::vector<std::pair<int, int>>{{Attack, 8}, {Defence, 0}}));
    }
}

// Filling a point goes before luck, and luck before an ordinary gain. From 2 to 9 the gain is 7,
// which is lucky, but not if the point moved on; from 15 to 20 at the last point the gain of 5
// would be lucky too, yet the full notice wins. A gain of zero or less gives no notice, but the
// star events still follow.
TEST_F(SoulStarManagerTest, TrainAnswerChoosesOnePromptAndAlwaysRaisesTheStarEvents) {
    // Lucky from a gain of 5.
    CheckTrainAnswers({
        {0, 5, 1, 0, {"full"}},    // moved on to the next point
        {0, 2, 1, 9, {"full"}},    // moved on, even with a lucky gain
        {1, 15, 1, 20, {"full"}},  // the last point filled
        {0, 2, 0, 9, {"lucky 7"}},
        {0, 2, 0, 6, {"gain 4"}},
        {0, 5, 0, 5, {}},
        {0, 5, 0, 3, {}},
    });
}

// Installs a luck threshold of 0, which switches luck off.
class SoulStarWithoutLuckTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install(Config(0));
        SingleBase<MsgCodeManager>::GetInstance()->Init();
    }
};

// A gain of 9 would pass a plain comparison with a threshold of 0, so the manager has to treat 0
// as no luck at all.
TEST_F(SoulStarWithoutLuckTest, ALargeGainIsAnOrdinaryTraining) {
    CheckTrainAnswers({{0, 0, 0, 9, {"gain 9"}}});
}

// Covers three ways an answer can lack a star: one that was not reported, one outside the range,
// and a known one whose answer is null. Each call brings a different power, so a call that failed
// to store it would show. No event is raised and star 1 stays as it was.
TEST_F(SoulStarManagerTest, AnswersForAnUnknownStarOnlyTakeThePower) {
    Init({{.id = 1, .level = 1}});
    Raised raised({Notice, SoulStarManager::ChangedEvent, SoulStarManager::RedPointEvent});
    const pb::PBSoulStar answer = testing::MakeSoulStar({.id = 2, .level = 2});
    Stars()->OnSoulStarTrainResponse(2, &answer, 5);
    EXPECT_EQ(Stars()->totalPower, 5);
    Stars()->OnSoulStarUpgradeResponse(13, &answer, 6);
    EXPECT_EQ(Stars()->totalPower, 6);
    Stars()->OnSoulStarUpgradeResponse(1, nullptr, 7);
    EXPECT_EQ(Stars()->totalPower, 7);
    EXPECT_TRUE(raised.Take().empty());
    EXPECT_EQ(Stars()->GetSoulStarInfo(1)->level, 1);
}

TEST_F(SoulStarManagerTest, UpgradeRereadsTheLevelAndTheTopLevelHasNoRedPoint) {
    // With 1000 held every cost here is covered, so the missing red point at the end cannot come
    // from a lack of currency.
    SetCurrencies({{1, 1000}});
    Init({{.id = 1, .level = 1, .index = 1, .exp = 20}, {.id = 2, .level = 1}});
    // This pointer is read again after both upgrades, so the manager must update the star in
    // place; an answer that replaced the object would leave it stale.
    SoulStarInfo* info = Stars()->GetSoulStarInfo(1);
    EXPECT_EQ(info->upgradeConsume, "9201,50");
    ASSERT_NE(info->nextLevelProperty, nullptr);
    EXPECT_EQ(info->nextLevelProperty->property_value(), 7);

    Raised raised({Notice, SoulStarManager::ChangedEvent, SoulStarManager::RedPointEvent});
    const pb::PBSoulStar two = testing::MakeSoulStar({.id = 1, .level = 2});
    // The cost and the next property belong to the level, so they are read anew: the cost goes
    // from 50 to 80, and the property becomes null instead of keeping the old 7.
    Stars()->OnSoulStarUpgradeResponse(1, &two, 10);
    EXPECT_EQ(raised.Take(), (std::vector<std::string>{"107:level 2", "8609:1", "8611:1"}));
    EXPECT_EQ(info->upgradeConsume, "9201,80");
    EXPECT_EQ(info->nextLevelProperty, nullptr) << "level 3 lists no property";
    EXPECT_EQ(info->GetPointActiveEffect(), "lit2");
    EXPECT_EQ(Stars()->resonanceLevel, 1) << "star 2 is still at level 1";

    // A full last point is the state that asks for an upgrade at lower levels, so this shows that
    // the top level is tested before the experience.
    const pb::PBSoulStar top = testing::MakeSoulStar({.id = 1, .level = 3, .index = 1, .exp = 20});
    Stars()->OnSoulStarUpgradeResponse(1, &top, 10);
    EXPECT_TRUE(info->isMaxLevel);
    EXPECT_EQ(info->upgradeConsume, "");
    EXPECT_FALSE(Stars()->CheckSoulStarIndicator(info)) << "a full last point at the top level";
}

// The cost limit is inclusive: 50 pays an upgrade of 50 and 49 does not, and a training costs 5. A
// cost that cannot be read counts as paid even with nothing held, while a missing point or an
// unknown level gives no red point.
TEST_F(SoulStarManagerTest, RedPointFollowsTheStageAndItsCost) {
    struct Case {
        const char* what;
        SoulStarSpec star;
        std::int64_t owned;
        bool red;
    };
    const Case cases[] = {
        {"top level", {.id = 1, .level = 3, .index = 1, .exp = 20}, 1000, false},
        {"upgrade affordable", {.id = 1, .level = 1, .index = 1, .exp = 20}, 50, true},
        {"upgrade short", {.id = 1, .level = 1, .index = 1, .exp = 20}, 49, false},
        {"training affordable", {.id = 1, .level = 1, .index = 0, .exp = 9}, 5, true},
        {"training short", {.id = 1, .level = 1, .index = 1, .exp = 3}, 4, false},
        {"no point", {.id = 2, .level = 1, .index = 1, .exp = 0}, 1000, false},
        {"unreadable cost", {.id = 3, .level = 1, .index = 0, .exp = 0}, 0, true},
        {"unknown level", {.id = 1, .level = 9, .index = 0, .exp = 0}, 0, false},
    };
    for (const Case& c : cases) {
        // The currencies are set before Init because the notify itself checks the tab, and that
        // result is compared below. Both get the same amount, so the cost in either one meets the
        // same limit.
        SetCurrencies({{1, c.owned}, {2, c.owned}});
        Init({c.star});
        SoulStarInfo* info = Stars()->GetSoulStarInfo(c.star.id);
        // The check returns its result and also stores it in the star, where the tabs read it.
        EXPECT_EQ(Stars()->CheckSoulStarIndicator(info), c.red) << c.what;
        EXPECT_EQ(info->showRedPoint, c.red) << c.what;
        EXPECT_EQ(Stars()->showSoulStaTabRedReminder, c.red) << c.what << ": the notify checks the tab";
    }
    EXPECT_FALSE(Stars()->CheckSoulStarIndicator(nullptr));
}

// The tab only needs to know whether some star is red, so its check walks the stars in order and
// leaves at the first. Flags of later stars can therefore be out of date until the full check
// runs.
TEST_F(SoulStarManagerTest, TabCheckStopsAtTheFirstRedStarAndTheFullCheckReachesAll) {
    SetCurrencies({{1, 0}});
    // Star 3's unreadable cost is red; star 1 is short at first.
    Init({{.id = 1, .level = 1}, {.id = 3, .level = 1}});
    EXPECT_TRUE(Stars()->showSoulStaTabRedReminder);
    EXPECT_TRUE(Stars()->GetSoulStarInfo(3)->showRedPoint);

    SetCurrencies({{1, 5}});
    EXPECT_TRUE(Stars()->CheckSoulStarTabIndicator());
    EXPECT_TRUE(Stars()->GetSoulStarInfo(1)->showRedPoint);

    SetCurrencies({{1, 0}});
    // The flag is cleared by hand to see whether the check reaches star 3. This comes after the
    // currency change, since that change runs a check of its own. Star 1 is short now, so the walk
    // goes on and sets the flag again.
    Stars()->GetSoulStarInfo(3)->showRedPoint = false;
    EXPECT_TRUE(Stars()->CheckSoulStarTabIndicator());
    EXPECT_FALSE(Stars()->GetSoulStarInfo(1)->showRedPoint);
    EXPECT_TRUE(Stars()->GetSoulStarInfo(3)->showRedPoint);

    SetCurrencies({{1, 5}});
    // Star 1 can pay its 5 now, so the walk ends there and the cleared flag stays false.
    Stars()->GetSoulStarInfo(3)->showRedPoint = false;
    EXPECT_TRUE(Stars()->CheckSoulStarTabIndicator());
    EXPECT_FALSE(Stars()->GetSoulStarInfo(3)->showRedPoint) << "left as it was after the first red star";
    Stars()->CheckAllSoulStarIndicator();
    EXPECT_TRUE(Stars()->GetSoulStarInfo(3)->showRedPoint);
}

// Follows one flag from the currency store through the manager to the star-sign window's tab,
// first with the detail window hidden, then open, then hidden again.
TEST_F(SoulStarManagerTest, CurrencyChangeRechecksTheTabOnlyWhileBothPanelsAreHidden) {
    auto* constellation = Singleton<ConstellationManager>::GetInstance();
    Raised raised({ConstellationManager::TabFlagEvent});
    Init({{.id = 1, .level = 1}, {.id = 2, .level = 1}});
    EXPECT_FALSE(Stars()->showSoulStaTabRedReminder);
    EXPECT_FALSE(constellation->GetConstellationFuncIndicator(2));

    // The currency store raises 8611 for the changed star sign; the soul-star
    // tab of the star-sign window follows.
    SetCurrencies({{1, 5}});
    EXPECT_TRUE(Stars()->showSoulStaTabRedReminder);
    EXPECT_TRUE(constellation->GetConstellationFuncIndicator(2));
    EXPECT_EQ(raised.Take(), std::vector<std::string>{"8607:2"});
    // Star 2 becomes affordable as well, but the tab was already red, and the flag event marks a
    // change of the tab rather than each check.
    SetCurrencies({{2, 1}});
    EXPECT_TRUE(raised.Take().empty()) << "no change, no flag event";

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    // The window's object is switched off before it gets its component, and it is registered under
    // its name before the manager is set up, so that ShowPanel can find it.
    engine::GameObject* panel = engine::GameObject::Create(SoulStarManager::DetailPanelName);
    panel->SetActive(false);
    panel->AddComponent<UIPanelBase>();
    panels.Panel(SoulStarManager::DetailPanelName, 1);
    panels.Object(SoulStarManager::DetailPanelName, panel);
    panels.InitManager();
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    ui->ShowPanel(SoulStarManager::DetailPanelName, true);
    // Showing takes some frames, so the test waits until the manager reports the window visible; a
    // currency change before that would still recheck the tab.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return ui->IsPanelVisible(SoulStarManager::DetailPanelName); }));
    SetCurrencies({{1, 0}, {2, 0}});
    EXPECT_TRUE(Stars()->showSoulStaTabRedReminder) << "the open panel redraws its own red points";
    EXPECT_TRUE(constellation->GetConstellationFuncIndicator(2));

    ui->ShowPanel(SoulStarManager::DetailPanelName, false);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !ui->IsPanelVisible(SoulStarManager::DetailPanelName); }));
    // 1 is still less than the 5 that star 1 needs. The change serves to start a check, which now
    // runs and clears the flag kept while the window was open.
    SetCurrencies({{1, 1}});
    EXPECT_FALSE(Stars()->showSoulStaTabRedReminder);
    EXPECT_FALSE(constellation->GetConstellationFuncIndicator(2));
}

}  // namespace
}  // namespace zt
