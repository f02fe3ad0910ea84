/*
 * Drives the window through a fake scene, a fake device clock and a one-branch configuration, then
 * checks what a player would see. SetUp feeds the server's init message to the controller before
 * the panel is shown, so each test starts on the overview with star 1 activated and star 2 rented.
 * The tests then switch branch through the window or the controller and read the result from scene
 * objects and the window's points. Time moves when a test changes deviceTicks and steps a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "features/growth/tianming/UITianMingPointPanel.h"
#include "features/growth/tianming/UItianming_panel.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/player_data.pb.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/TianMingFixture.h"
#include "testing/TianMingWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The tianming window: the overview or a branch's star map, its points on
// the slots, the lines between lit stars and the rent countdown.
namespace zt {
namespace {

using Window = UItianming_panel;
// Star states as the init message carries them. Both count as lit: they give the "2/4" on the
// overview and light the line between stars 1 and 2.
constexpr int On = 2, Rent = 3;
// Rent ends are written relative to this second. It has to fit the 32-bit value that setServerTime
// takes.
constexpr std::int64_t ServerNow = 1600000000;

// The scene has three slots for a branch of four stars, so the case of a star without a slot is
// part of the common setup.
class TianMingWindowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The lambda reads deviceTicks at each call, so changing the member later moves the clock
        // without a new provider.
        runtime::DateTime::SetNowProviderForTest([this] { return deviceTicks; });
        TimeManager::setServerTime(static_cast<std::int32_t>(ServerNow));
        testing::ItemFixtureBuilder items;
        // Star 1 leads to 2 and 3, and star 3 leads to 4. The three line names used for the window
        // follow these same links.
        testing::AddTianMingConfig(items, {{.type = 1,
                                            .sprite = "xuanwu",
                                            .stars = {{.id = 1, .latter = "2,3"},
                                                      {.id = 2, .skillId = 7001, .pre = "1"},
                                                      {.id = 3, .pre = "1"},
                                                      {.id = 4, .pre = "3"}}}});
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        const int g = TianMingController::StringGroup;
        strings->AddStaticString(g, TianMingController::BranchInfoKey, "{0}/{1}");
        strings->AddStaticString(g, Window::CurrencyKey, "coins {0}");
        // D2 pads the second number to two digits, so 1 hour 5 minutes reads "1h05m".
        strings->AddStaticString(g, UITianMingPoint::HoursMinutesKey, "{0}h{1:D2}m");
        strings->AddStaticString(g, UITianMingPoint::MinutesSecondsKey, "{0}m{1:D2}s");
        SingleBase<TianMingController>::GetInstance()->Init();
        // Three slots for four stars; lines of branch 1 (XuanWu).
        root = testing::BuildTianMingWindow(3, {{1, {"line_1_2", "line_1_3", "line_3_4"}}});
        root->AddComponent<Window>();
        panels.Panel(Window::PanelName, 1);
        panels.Object(Window::PanelName, root);
        panels.InitManager();

        // Stars 3 and 4 are left out of the message and so stay unlit. The rent of star 2 ends
        // 3900 seconds after ServerNow, which is 1h05m.
        pb::PBMsgS2CTianmingInit message;
        message.ParseFromString(testing::TianMingInitBody(
            {{1, {{.id = 1, .state = On}, {.id = 2, .state = Rent, .rentEnd = static_cast<int>(ServerNow + 3900)}}}}, 50));
        Tm()->TianMingInitResponse(&message);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Window::PanelName, true);
        for (int i = 0; i < 3; ++i) frames.Step();
        // A fatal check, because the window pointer and the tests that use it rely on the panel
        // being up.
        ASSERT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Window::PanelName));
        window = root->GetComponent<Window>();
    }
    // The provider captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { runtime::DateTime::SetNowProviderForTest(nullptr); }

    static TianMingController* Tm() { return SingleBase<TianMingController>::GetInstance(); }
    bool Active(const std::string& path) const { return testing::EnsureChild(root, path)->activeSelf(); }
    std::string Label(const std::string& path) const { return testing::EnsureChild(root, path)->GetComponent<UILabel>()->text(); }
    bool LineLit(const std::string& name) const {
        return Active(std::string(Window::LinesPath) + "/XuanWu/" + name + "/Lit");
    }
    // Takes a zero-based index into the window's points, so 1 means star 2. An empty entry gives
    // "<gone>" and fails the comparison with a readable text instead of crashing.
    std::string TimeOf(std::size_t point) const {
        UITianMingPoint* p = window->points().at(point).get();
        return p ? p->timeLabel.get()->text() : "<gone>";
    }
    // Moves the device clock alone; the server time set in SetUp is not sent again. The frame step
    // lets the window update its countdown before the test reads it.
    void Advance(double seconds) {
        deviceTicks += static_cast<std::int64_t>(seconds * runtime::TimeSpan::TicksPerSecond);
        frames.Step();
    }

    // Starts on the same second as the server time, so the countdown begins at exactly 3900
    // seconds.
    std::int64_t deviceTicks = runtime::DateTime::UnixEpochTicks + ServerNow * runtime::TimeSpan::TicksPerSecond;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    engine::GameObject* root = nullptr;
    Window* window = nullptr;
};

TEST_F(TianMingWindowTest, OverviewHidesTheMapAndItsParts) {
    EXPECT_TRUE(Active(Window::OverviewPath));
    for (const char* path : {Window::MapPath, Window::TitlesPath, Window::LinesPath, Window::CurrencyPath,
                             Window::AddItemBtnPath, Window::ResetAllBtnPath})
        EXPECT_FALSE(Active(path)) << path;
    EXPECT_TRUE(window->points().empty());
    EXPECT_EQ(Label(Window::PowerPath), "50");
    // Two lit stars, one activated and one rented, out of the four configured.
    EXPECT_EQ(Label("Overview/XuanWu/Label"), "2/4");
    EXPECT_EQ(Label("Overview/QingLong/Label"), "") << "a branch without configuration";

    // A currency change while the overview is up must not bring the currency label back.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CurrencyDataMgr::CurrencyChangedEvent, true, 0.0f);
    EXPECT_FALSE(Active(Window::CurrencyPath));
}

TEST_F(TianMingWindowTest, BranchMapPlacesPointsOnSlotsAndLightsLinesBetweenLitStars) {
    window->OnTianMingXuanWuBntClick();
    EXPECT_FALSE(Active(Window::OverviewPath));
    EXPECT_TRUE(Active(Window::MapPath));
    EXPECT_TRUE(Active("Titles/XuanWu"));
    EXPECT_FALSE(Active("Titles/QingLong"));
    EXPECT_TRUE(Active(Window::CurrencyPath));
    EXPECT_EQ(testing::EnsureChild(root, Window::CurrencyPath)->GetComponent<ExUIRichLabel>()->text(), "coins 0");

    // Fatal because the loop below indexes three points.
    ASSERT_EQ(window->points().size(), 3u) << "the fourth star has no slot";
    for (std::size_t i = 0; i < 3; ++i) {
        UITianMingPoint* point = window->points()[i].get();
        ASSERT_TRUE(point);
        // Points take the stars in configuration order: slot 0 holds star 1 and slot 2 holds star
        // 3.
        EXPECT_EQ(point->shownStar()->ID(), static_cast<int>(i + 1));
        EXPECT_EQ(point->transform()->parent()->gameObject()->name(), "Slot" + std::to_string(i));
    }
    // Index 1 is the rented star 2 and index 2 is the unlit star 3.
    EXPECT_TRUE(window->points()[1]->mark.get()->activeSelf());
    EXPECT_FALSE(window->points()[2]->mark.get()->activeSelf());

    EXPECT_TRUE(LineLit("line_1_2")) << "a rented star after an activated one";
    // Star 3 is unlit, so one lit end is not enough for a line; line_3_4 has no lit end.
    EXPECT_FALSE(LineLit("line_1_3"));
    EXPECT_FALSE(LineLit("line_3_4"));

    // A redraw replaces the points; close goes back to the overview, then shuts.
    window->OnTianMingCloseBtn();
    // Type 0 stands for no branch chosen, the state in which the overview shows.
    EXPECT_EQ(Tm()->TianMingType(), 0);
    EXPECT_TRUE(window->points().empty());
    EXPECT_TRUE(Active(Window::OverviewPath));
    window->OnTianMingCloseBtn();
    frames.Step();
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Window::PanelName));
}

TEST_F(TianMingWindowTest, RentedPointCountsDownOnTheServerClock) {
    // The switch goes through the controller rather than a window button, so this also checks that
    // the window follows the controller.
    Tm()->SwitchTianMingType(1);
    EXPECT_EQ(TimeOf(1), "1h05m");
    // Star 1 is activated without a rent end, so its time label stays hidden.
    EXPECT_FALSE(window->points()[0]->timeLabel.get()->gameObject()->activeSelf());
    Advance(330);
    // 3900 - 330 leaves 3570 seconds, which is 59m30s; below one hour the text changes to minutes
    // and seconds.
    EXPECT_EQ(TimeOf(1), "59m30s");
    Advance(3600);
    // 3930 seconds have now passed, 30 more than the rent lasted, and the text stops at zero
    // instead of going negative.
    EXPECT_EQ(TimeOf(1), "0m00s") << "past the end the point keeps its rented look";
}

TEST_F(TianMingWindowTest, ClickingAPointOpensItsDetail) {
    Tm()->SwitchTianMingType(1);
    UITianMingPointPanel* detail = window->pointPanel();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // Index 2 is star 3, which is not lit; its detail opens all the same.
    window->points()[2]->OnClickTianMingStar();
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_TRUE(detail->shownStar());
    EXPECT_EQ(detail->shownStar()->ID(), 3);
}

}  // namespace
}  // namespace zt
