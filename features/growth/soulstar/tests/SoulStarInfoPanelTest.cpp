/*
 * Gives the detail window a small map and chosen star states, and checks what its widgets show
 * after one frame. The tests keep one order: a configuration is installed, Init reports the stars,
 * then Open builds the window from its prefab, hands it the arguments and steps a frame. The star
 * states live in a manager outside the window, so they must be in place before it opens. Later
 * changes reach the open window through a tab click or through the red-point event. Expected
 * numbers are worked out from the configured points and experience.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "features/growth/soulstar/UISoulStarInfoPanel.h"
#include "features/growth/soulstar/tests/SoulStarTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The soul-star detail window: the point picture drawn from the map, the
// stage of the lower part and the tabs' red points.
namespace zt {
namespace {

using namespace soulstartest;
using testing::SoulStarSpec;

// Star 1's map: three points and two lines, and a third line naming a
// point the map lacks.
testing::SoulStarConfigSpec MapConfig() {
    // The first line runs 30 across and 40 up, so it is exactly 50 long; the second runs 40 left
    // and 40 down. Point 7 is not listed, yet its line still takes an object from the line pool.
    testing::SoulStarConfigSpec spec = Config();
    spec.maps = {{.id = 1, .points = {{0, 0, 0}, {1, 30, 40}, {2, -10, 0}}, .lines = {{0, 1}, {1, 2}, {2, 7}}}};
    return spec;
}

// Lit: the last thing asked of the point was to play its effect.
bool Lit(const UIParticleController* point) {
    // rfind from position 0 can match only at the start, so this is a prefix test. The empty check
    // must come first, because back() on an empty vector is undefined.
    return !point->calls.empty() && point->calls.back().rfind("Play ", 0) == 0;
}

// Brings an angle into the range from 0 up to 360, so equal directions compare equal. fmod keeps
// the sign, so -135 becomes 225 by the added turn; the second fmod takes that turn off again for
// angles that were already positive.
float Degrees(float z) { return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f); }

// Holds the root of the window opened last and the frame stepper. The test framework builds a new
// fixture for each test, so neither carries over.
class SoulStarInfoPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install(MapConfig());
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(UISoulStarInfoPanel::Texts, UISoulStarInfoPanel::ExpKey, "{0}/{1}");
        strings->AddStaticString(UISoulStarInfoPanel::Texts, UISoulStarInfoPanel::TrainKey, "train");
        strings->AddStaticString(UISoulStarInfoPanel::Texts, UISoulStarInfoPanel::UpgradeKey, "upgrade");
        strings->AddStaticString(UISoulStarInfoPanel::Texts, UISoulStarInfoPanel::UpgradableKey, "upgradable");
        strings->AddStaticString(UISoulStarInfoPanel::Texts, UISoulStarInfoPanel::TopLevelKey, "top");
    }
    // The arguments are stored before the first step, so the window already has them when its
    // first frame runs. A boxed 0 selects star sign 1, as tabs count from zero; with no argument
    // the window picks star sign 2.
    UISoulStarInfoPanel* Open(runtime::BoxArray args) {
        root = testing::SoulStarInfoPanelPrefab();
        auto* panel = root->AddComponent<UISoulStarInfoPanel>();
        panel->args = std::move(args);
        frames.Step();
        return panel;
    }
    // The pools keep hidden objects for reuse, so a pool's size does not tell how much is drawn.
    // This keeps just the objects that are switched on.
    static std::vector<UIParticleController*> Shown(const std::vector<UIParticleController*>& pool) {
        std::vector<UIParticleController*> out;
        for (auto* p : pool)
            if (p->gameObject()->activeSelf()) out.push_back(p);
        return out;
    }
    engine::GameObject* root = nullptr;
    testing::FrameStepper frames;
};

TEST_F(SoulStarInfoPanelTest, PictureDrawsPointsAndLinesAndRedrawsWithoutNewObjects) {
    // Index 1 with 5 of 20 experience puts the star in the middle: point 0 is passed, point 1 is
    // current and partly filled, and point 2 is not reached.
    Init({{.id = 1, .level = 1, .index = 1, .exp = 5}});
    UISoulStarInfoPanel* panel = Open(runtime::MakeBoxArray(0));
    ASSERT_EQ(panel->currentStarSignId, 1);
    ASSERT_EQ(panel->pointPool.size(), 3u);
    const engine::Vector3 expected[] = {{0, 0, 0}, {30, 40, 0}, {-10, 0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(panel->pointPool[i]->transform()->localPosition().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(panel->pointPool[i]->transform()->localPosition().y, expected[i].y) << i;
    }
    EXPECT_TRUE(Lit(panel->pointPool[0])) << "below the current point";
    EXPECT_EQ(panel->pointPool[0]->m_EffectName, "lit1");
    EXPECT_FALSE(Lit(panel->pointPool[1])) << "the current point is not full";
    EXPECT_FALSE(Lit(panel->pointPool[2]));
    EXPECT_FLOAT_EQ(panel->marker->transform()->localPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(panel->marker->transform()->localPosition().y, 40.0f);

    ASSERT_EQ(panel->linePool.size(), 3u);
    struct Line {
        float x, y, degrees;
        int width;
    };
    // From (0, 0) to (30, 40) the angle is atan2(40, 30), about 53.13 degrees, and the length 50.
    // From (30, 40) to (-10, 0) both steps are -40, giving 225 degrees and a length of about
    // 56.57, which becomes 56.
    const Line lines[] = {{0, 0, 53.130102f, 50}, {30, 40, 225.0f, 56}};
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Transform* t = panel->linePool[i]->transform();
        EXPECT_TRUE(panel->linePool[i]->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(t->localPosition().x, lines[i].x) << i;
        EXPECT_FLOAT_EQ(t->localPosition().y, lines[i].y) << i;
        EXPECT_NEAR(Degrees(t->localEulerAngles().z), lines[i].degrees, 0.01f) << i;
        EXPECT_EQ(panel->linePool[i]->width(), lines[i].width) << "cut toward zero";
    }
    EXPECT_FALSE(panel->linePool[2]->gameObject()->activeSelf()) << "a line to a missing point is hidden";

    // The children are counted before the same tab is clicked again, so an object created by the
    // redraw would show as a difference.
    engine::GameObject* map = testing::EnsureChild(root, "Map");
    const std::size_t objects = map->transform()->children().size();
    panel->OnClickSoulStarTypeTab(0);
    EXPECT_EQ(map->transform()->children().size(), objects) << "the pools are reused";
    EXPECT_EQ(panel->pointPool.size(), 3u);
    EXPECT_EQ(Shown(panel->pointPool).size(), 3u);
    EXPECT_TRUE(Lit(panel->pointPool[0]));
    EXPECT_FALSE(Lit(panel->pointPool[1]));

    // A star sign the server never reported: an empty picture.
    panel->OnClickSoulStarTypeTab(4);
    EXPECT_TRUE(Shown(panel->pointPool).empty());
    // Without a star the marker is moved far down, whereas at the top level its object is switched
    // off.
    EXPECT_FLOAT_EQ(panel->marker->transform()->localPosition().y, -1000.0f);
}

TEST_F(SoulStarInfoPanelTest, LowerPartFollowsTheStageOfTheStar) {
    // One star state and the look of the lower part that follows from it. The caption is compared
    // only where the button shows.
    struct Case {
        const char* what;
        SoulStarSpec star;
        bool trainMode, button, trainCost, upgradeCost;
        std::string state, caption, next;
        float exp;
    };
    // Training at point 0 (+4 a training of 3 out of 10) from 4 experience: 4 + 4 * (10/3 - 4/3) = 12.
    const Case cases[] = {
        {"training", {.id = 1, .level = 1, .index = 0, .exp = 4, .properties = {{Attack, 4}}}, true, true, true, false,
         "4/10", "train", "12", 0.4f},
        {"upgrade", {.id = 1, .level = 1, .index = 1, .exp = 20, .properties = {{Attack, 4}}}, false, true, false, true,
         "upgradable", "upgrade", "11", 1.0f},
        // The top level leaves the train mode as it was.
        {"top", {.id = 1, .level = 3, .index = 1, .exp = 20, .properties = {{Attack, 4}}}, true, false, false, false,
         "top", "upgrade", "4", 1.0f},
    };
    // A new window is opened for each case, so the top-level case sees the initial train mode and
    // not the false left by the upgrade case. In the training case both divisions are whole, 3 - 1
    // = 2 trainings of 4 each, so 4 becomes 12. In the upgrade case the next level adds 7 to the
    // current 4, giving 11.
    for (const Case& c : cases) {
        Init({c.star});
        UISoulStarInfoPanel* panel = Open(runtime::MakeBoxArray(0));
        EXPECT_EQ(panel->trainMode, c.trainMode) << c.what;
        EXPECT_EQ(panel->upButton->activeSelf(), c.button) << c.what;
        EXPECT_EQ(panel->trainCost->activeSelf(), c.trainCost) << c.what;
        EXPECT_EQ(panel->trainCostBg->activeSelf(), c.trainCost) << c.what;
        EXPECT_EQ(panel->upgradeCost->gameObject()->activeSelf(), c.upgradeCost) << c.what;
        EXPECT_EQ(panel->stateLabel->text(), c.state) << c.what;
        if (c.button) {
            EXPECT_EQ(panel->upCaption->text(), c.caption) << c.what;
        }
        EXPECT_EQ(panel->curValueLabel->text(), "4") << c.what;
        EXPECT_EQ(panel->nextValueLabel->text(), c.next) << c.what;
        EXPECT_FLOAT_EQ(panel->expBar->value(), c.exp) << c.what;
    }
}

// 10 minus the lowest int is 2147483658, already 11 above the highest int. Times 4 plus 4 it gives
// 8589934636, so both the difference and the product need more than 32 bits.
TEST_F(SoulStarInfoPanelTest, TheNextValueOfTheServersLowestExperienceIsCountedWide) {
    // One experience a training: 4 + 4 * (10 - the lowest int).
    testing::SoulStarConfigSpec spec = MapConfig();
    // The gain is changed before the second Install, which takes the place of the configuration
    // from SetUp, and Init follows so that the star is read against it.
    spec.stars[0].levels[0].points[0].expDelta = 1;
    Install(spec);
    Init({{.id = 1, .level = 1, .index = 0, .exp = std::numeric_limits<std::int32_t>::min(), .properties = {{Attack, 4}}}});
    UISoulStarInfoPanel* panel = Open(runtime::MakeBoxArray(0));
    EXPECT_TRUE(panel->trainMode);
    EXPECT_EQ(panel->nextValueLabel->text(), "8589934636");
}

// Index 0 and experience 0 would light no point at a lower level, so the lit points here come from
// the level alone.
TEST_F(SoulStarInfoPanelTest, TopLevelLightsEveryPointAndHidesTheMarker) {
    Init({{.id = 1, .level = 3, .index = 0, .exp = 0}});
    UISoulStarInfoPanel* panel = Open(runtime::MakeBoxArray(0));
    for (auto* point : panel->pointPool) {
        EXPECT_TRUE(Lit(point));
        EXPECT_EQ(point->m_EffectName, "lit3");
    }
    EXPECT_FALSE(panel->marker->gameObject()->activeSelf());
}

TEST_F(SoulStarInfoPanelTest, OpensStarSignTwoWithoutArgumentAndFollowsRedPoints) {
    SetCurrencies({{2, 1}});
    Init({{.id = 1, .level = 1}, {.id = 2, .level = 1}});
    // The full check sets the flag of both stars before the window reads them. Star 1 trains for 5
    // of currency 1 and star 2 for 1 of currency 2, so at first star 2 alone is affordable.
    Stars()->CheckAllSoulStarIndicator();
    UISoulStarInfoPanel* panel = Open({});
    EXPECT_EQ(panel->currentStarSignId, 2);
    EXPECT_FALSE(panel->tabRedPoints[0]->activeSelf());
    EXPECT_TRUE(panel->tabRedPoints[1]->activeSelf());

    // Both costs flip in one call while the window is open, so the two red points must change
    // places without another frame step.
    SetCurrencies({{1, 5}, {2, 0}});  // raises 8611 for stars 1 and 2
    EXPECT_TRUE(panel->tabRedPoints[0]->activeSelf());
    EXPECT_FALSE(panel->tabRedPoints[1]->activeSelf());
}

}  // namespace
}  // namespace zt
