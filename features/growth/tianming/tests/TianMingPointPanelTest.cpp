/*
 * Checks what the star detail panel shows and allows for a given star. The fixture builds the
 * panel's object tree by hand, fixes the clock, and feeds star states straight into the controller
 * without a network. A test calls Init with the states, then ShowStar, and reads the labels, icons
 * and active flags from the tree. Since the tests share one panel object per fixture, showing a
 * second star also reveals whatever the first one left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingConsumeInfo.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "features/growth/tianming/UITianMingPointPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/player_data.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/TianMingFixture.h"
#include "ui/widgets/UILabel.h"

// The star detail: which action group a star's state and predecessors allow,
// its bonuses or skill, the rent time left and the cost rows.
namespace zt {
namespace {

using Panel = UITianMingPointPanel;
[[maybe_unused]] constexpr int Off = 1, On = 2, Rent = 3;
// A fixed moment in Unix seconds; rent ends are given relative to it, so the time left is exact.
constexpr std::int64_t ServerNow = 1600000000;

class TianMingPointPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The local clock and the server time are set to the same second. The provider must return
        // ticks, so the seconds are scaled and shifted by the Unix epoch.
        runtime::DateTime::SetNowProviderForTest(
            [] { return runtime::DateTime::UnixEpochTicks + ServerNow * runtime::TimeSpan::TicksPerSecond; });
        TimeManager::setServerTime(static_cast<std::int32_t>(ServerNow));
        testing::ItemFixtureBuilder items;
        items.Item({.id = 5001, .family = 4, .type = 401, .name = "Jade", .icon = "jade_icon"})
            .Item({.id = 5002, .family = 4, .type = 402, .name = "Seal", .icon = "seal_icon"});
        // 1 leads to 2 (a skill star) and 3; 4 needs 2 or 3.
        testing::AddTianMingConfig(
            items, {{.type = 1,
                     .stars = {{.id = 1, .activate = "5001,2;5002,7", .inactivate = "5002,1", .rent = "5001,1",
                                .properties = {{0, 100}, {2, 50}}},
                               {.id = 2, .activate = "5001,1", .skillId = 7001, .pre = "1"},
                               {.id = 3, .pre = "1", .properties = {{2, 5}}},
                               {.id = 4, .pre = "2,3"}}}});
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        const int g = TianMingController::StringGroup;
        strings->AddStaticString(1, "PROPERTY_VITALITY_FIXED", "Vitality");
        strings->AddStaticString(1, "PROPERTY_ENERGY_FIXED", "Energy");
        strings->AddStaticString(g, Panel::PropValueKey, "+{0}");
        strings->AddStaticString(g, Panel::PropSeparatorKey, ", ");
        strings->AddStaticString(g, Panel::RentLeftKey, "left {0}");
        // D2 pads to two digits, so five minutes read "05" after the hours.
        strings->AddStaticString(g, UITianMingPoint::HoursMinutesKey, "{0}h{1:D2}m");
        strings->AddStaticString(g, UITianMingPoint::MinutesSecondsKey, "{0}m{1:D2}s");
        Tm()->Init();
        // The panel works on the selected branch, so predecessors can only be found after this
        // switch.
        Tm()->SwitchTianMingType(1);

        root = engine::GameObject::Create("PointPanel");
        for (const char* path : {Panel::TitlePath, Panel::FixedLabelPath, Panel::SkillNamePath, Panel::SkillDesPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        testing::EnsureChild(root, Panel::PropsLabelPath)->AddComponent<ExUIRichLabel>();
        testing::EnsureChild(root, Panel::SkillIconPath)->AddComponent<UIRenderTextureAtlasIcon>();
        // Builds one cost row, a count label and an icon, below the given group.
        const auto cost = [&](const std::string& group, const char* name) {
            engine::GameObject* row = testing::EnsureChild(root, group + "/" + name);
            testing::EnsureChild(row, UITianMingConsumeInfo::CountPath)->AddComponent<UILabel>();
            testing::EnsureChild(row, UITianMingConsumeInfo::IconPath)->AddComponent<UIRenderTextureAtlasIcon>();
        };
        cost(Panel::InactiveGroupPath, Panel::ActiveCostPath);
        cost(Panel::InactiveGroupPath, Panel::RentCostPath);
        cost(Panel::ActiveGroupPath, Panel::InactiveCostPath);
        cost(Panel::RentGroupPath, Panel::ActiveCostPath);
        cost(Panel::RentGroupPath, Panel::InactiveCostPath);
        // Added last, when the widgets it works with are already in the tree.
        panel = root->AddComponent<Panel>();
    }
    // The provider is global and would otherwise still be fixed for tests that run later.
    void TearDown() override { runtime::DateTime::SetNowProviderForTest(nullptr); }

    static TianMingController* Tm() { return SingleBase<TianMingController>::GetInstance(); }
    // Parses the message and calls the handler directly, so the new states are in place on return
    // and no frames need to be pumped.
    static void Init(const std::vector<testing::TianMingStateSpec>& states) {
        pb::PBMsgS2CTianmingInit message;
        message.ParseFromString(testing::TianMingInitBody({{1, states}}, 1));
        Tm()->TianMingInitResponse(&message);
    }
    // EnsureChild returns the child that SetUp or the panel already uses. activeSelf is the
    // object's own flag, so a hidden parent does not affect the result.
    bool Active(const char* path) const { return testing::EnsureChild(root, path)->activeSelf(); }
    // The shown groups among inactive, active and rented.
    std::string Groups() const {
        // One letter per visible group, so a wrongly visible second group shows up as an extra
        // letter.
        std::string shown;
        if (Active(Panel::InactiveGroupPath)) shown += "I";
        if (Active(Panel::ActiveGroupPath)) shown += "A";
        if (Active(Panel::RentGroupPath)) shown += "R";
        return shown;
    }
    std::string Count(const std::string& group, const char* row) const {
        return testing::EnsureChild(root, group + "/" + row + "/" + UITianMingConsumeInfo::CountPath)
            ->GetComponent<UILabel>()
            ->text();
    }
    std::string Props() const {
        return testing::EnsureChild(root, Panel::PropsLabelPath)->GetComponent<ExUIRichLabel>()->text();
    }
    void ShowStar(int id) { panel->Show(Tm()->GetTianMingStar(1, id)); }

    engine::GameObject* root = nullptr;
    Panel* panel = nullptr;
};

// Star 4 lists 2 and 3 as predecessors, and one activated of them would be enough. Star 2 is only
// rented, which does not count, so no group appears at all.
TEST_F(TianMingPointPanelTest, GroupsFollowStateAndActivatedPredecessors) {
    Init({{.id = 1, .state = On}, {.id = 2, .state = Rent, .rentEnd = ServerNow + 60}});
    struct Case {
        int star;
        const char* groups;
    } cases[] = {
        {1, "A"},  // activated
        {2, "R"},  // rented
        {3, "I"},  // its predecessor is activated
        {4, ""},   // one predecessor rented, the other inactivated
    };
    for (const Case& c : cases) {
        ShowStar(c.star);
        EXPECT_EQ(Groups(), c.groups) << c.star;
        // CanActive looks at the predecessors, not at the star's own state: it holds for star 1,
        // already activated, and for star 2, already rented.
        EXPECT_EQ(panel->CanActive(Tm()->GetTianMingStar(1, c.star).get()), c.star != 4) << c.star;
    }
    // A star without predecessors may always be bought.
    Init({});
    // The empty message before this has put star 1 back to inactivated, so its purchase group
    // appears.
    ShowStar(1);
    EXPECT_EQ(Groups(), "I");
}

TEST_F(TianMingPointPanelTest, SkillStarsShowTheirSkillOthersTheirBonusesWithTheRentLeft) {
    Init({{.id = 1, .state = Rent, .rentEnd = ServerNow + 3900}, {.id = 4, .state = Rent, .rentEnd = ServerNow + 60}});
    // Star 2 carries a skill, so the skill group replaces the bonus group even though the star is
    // not activated.
    ShowStar(2);
    EXPECT_TRUE(Active(Panel::SkillGroupPath));
    EXPECT_FALSE(Active(Panel::PropsGroupPath));

    ShowStar(1);
    EXPECT_FALSE(Active(Panel::SkillGroupPath));
    EXPECT_TRUE(Active(Panel::PropsGroupPath));
    // The 3900 seconds left are one hour and five minutes. The rent time follows the bonuses as
    // one more part with the same separator.
    EXPECT_EQ(Props(), "Vitality+100, Energy+50, left 1h05m");

    ShowStar(3);
    // Star 3 is not rented, so no time follows, and nothing of star 1's text remains.
    EXPECT_EQ(Props(), "Energy+5");
    ShowStar(4);  // rented without bonuses: no time either
    EXPECT_EQ(Props(), "");
}

// Does not use the fixture, so it sets the clock and the two formats itself and restores the clock
// at the end.
TEST(TianMingRentLeft, HoursAndMinutesOrMinutesAndSecondsOnTheServerClock) {
    runtime::DateTime::SetNowProviderForTest(
        [] { return runtime::DateTime::UnixEpochTicks + ServerNow * runtime::TimeSpan::TicksPerSecond; });
    TimeManager::setServerTime(static_cast<std::int32_t>(ServerNow));
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    strings->AddStaticString(TianMingController::StringGroup, UITianMingPoint::HoursMinutesKey, "{0} {1}");
    strings->AddStaticString(TianMingController::StringGroup, UITianMingPoint::MinutesSecondsKey, "{0} {1}");
    struct Case {
        // Seconds left. 3570 is below an hour and gives 59 minutes 30 seconds; a rent ended ten
        // seconds ago gives zeros, not negative numbers. One day and two minutes reads "2 0": the
        // day is not shown, and with no hours beside it the minutes form is used.
        std::int64_t left;
        const char* text;
    } cases[] = {{3900, "1 5"}, {3570, "59 30"}, {-10, "0 0"}, {86400 + 120, "2 0"}};
    for (const Case& c : cases) EXPECT_EQ(UITianMingPoint::RentLeftText(ServerNow + c.left), c.text) << c.left;
    runtime::DateTime::SetNowProviderForTest(nullptr);
}

TEST_F(TianMingPointPanelTest, CostRowsShowTheFirstEntryAndClearWithoutACost) {
    Init({});
    ShowStar(1);
    // The first entry "5001,2" gives the 2; the second entry's 7 appears nowhere.
    EXPECT_EQ(Count(Panel::InactiveGroupPath, Panel::ActiveCostPath), "2");
    EXPECT_EQ(Count(Panel::InactiveGroupPath, Panel::RentCostPath), "1");
    // This row is filled although its group is hidden for an inactivated star, so costs do not
    // depend on which group is visible.
    EXPECT_EQ(Count(Panel::ActiveGroupPath, Panel::InactiveCostPath), "1");
    const auto icon = [&](const char* group, const char* row) {
        return testing::EnsureChild(root, std::string(group) + "/" + row + "/" + UITianMingConsumeInfo::IconPath);
    };
    EXPECT_TRUE(icon(Panel::InactiveGroupPath, Panel::ActiveCostPath)->activeSelf());

    // Star 3 has no costs: nothing of star 1's stays on its rows.
    ShowStar(3);
    // A missing cost has to empty the label and hide the icon, and the icon must come back once a
    // star with a cost is shown again.
    EXPECT_EQ(Count(Panel::InactiveGroupPath, Panel::ActiveCostPath), "");
    EXPECT_EQ(Count(Panel::InactiveGroupPath, Panel::RentCostPath), "");
    EXPECT_FALSE(icon(Panel::InactiveGroupPath, Panel::ActiveCostPath)->activeSelf());
    ShowStar(1);
    EXPECT_TRUE(icon(Panel::InactiveGroupPath, Panel::ActiveCostPath)->activeSelf());
}

// A visible root after a click means the click was refused, because an accepted one hides the
// panel.
TEST_F(TianMingPointPanelTest, ButtonsActOnlyWhereAllowedAndHideThePanel) {
    Init({{.id = 1, .state = On}});
    ShowStar(4);  // neither predecessor activated
    panel->OnClickActiveBtn();
    panel->OnClickRentBtn();
    EXPECT_TRUE(root->activeSelf());
    ShowStar(3);
    panel->OnClickRestBtn();  // inactivated: nothing to reset, still hidden
    EXPECT_FALSE(root->activeSelf());
    // Shown again by hand, so that the close button has something to hide.
    root->SetActive(true);
    panel->OnClosePanelBtn();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace zt
