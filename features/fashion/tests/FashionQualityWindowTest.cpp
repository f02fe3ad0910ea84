/*
 * Opens the wardrobe quality window on the loopback client and compares its labels, buttons and
 * property rows with the grade the server reported. Level and power arrive through an upgrade
 * answer and the points through the currency data; the window joins them with the configured
 * grades when it is filled. The first test reopens the window for each grade, and the second
 * changes the grade while the window stays open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/fashion/UIfashion_quailty_panel.h"
#include "features/fashion/tests/FashionWindowTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The wardrobe quality window opened through the UI manager from its
// prefab: the grade's cost, power, properties with their rise, the top
// grade, the refresh on an upgrade and the buttons.
namespace zt {
namespace {

using namespace fashiontest;
using Panel = UIfashion_quailty_panel;

class FashionQualityWindowTest : public FashionWindowTest {
public:
    testing::CompanionConfigBuilder Config() override {
        testing::CompanionConfigBuilder config = FashionConfig();
        // Grade 2 lists fewer properties than grade 1; there is no grade 3.
        config.FashionSystem(
            {.randomColorCost = "9001,1",
             .randomColors = {5, 6, 7, 8},
             .grades = {{1, "9002,10"}, {2, "9002,20"}},
             .gradeProperties = {{1, {{pb::PROPERTY_STRENGTH_FIXED, 10}, {pb::PROPERTY_VITALITY_FIXED, 20}}},
                                 {2, {{pb::PROPERTY_STRENGTH_FIXED, 15}}}}});
        return config;
    }
    // The texts have to be registered before a window opens, as its labels are built from them. In
    // the power text {0} takes the current power and {1} the gain.
    void SetUp() override {
        FashionTest::SetUp();
        StaticStringMgr* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(13, Panel::PowerKey, "power {0} gain {1}");
        texts->AddStaticString(13, Panel::CaptionKey, "wardrobe");
        texts->AddStaticString(1, "PROPERTY_STRENGTH_FIXED", "Strength");
        texts->AddStaticString(1, "PROPERTY_VITALITY_FIXED", "Vitality");
        Init();
    }
    // The window takes the points from CurrencyDataMgr, so they are put there directly and no
    // server answer is needed.
    static void Quality(int points) {
        pb::PBPlayerNumericalData data;
        data.set_fashion_quality(points);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    void Upgrade(int level, int cur, int next) {
        pb::PBMsgS2CUpgradeWardrobeResponse up;
        up.set_wardrobe_level(level);
        up.set_cur_power(cur);
        up.set_next_power(next);
        Deliver(pb::ID_S2C_UPGRADE_WARDROBE_RESPONSE, up);
    }
    // Declaring Open here hides the base class template of the same name, hence the qualified
    // call.
    Panel* Open() { return FashionWindowTest::Open<Panel>(FashionManager::QualityPanelName); }
    // The shown rows under the grid as "name value", once destroyed rows are gone.
    std::vector<std::string> Rows(Panel* panel) {
        frames.Step();
        std::vector<std::string> rows;
        for (engine::Transform* child : panel->grid->transform()->children()) {
            // Inactive children of the grid are not rows the player sees, so they are left out.
            if (!child->gameObject()->activeSelf()) continue;
            auto* row = child->gameObject()->GetComponent<UIFashionQualityProp>();
            rows.push_back(row->nameLabel->text() + " " + row->valueLabel->text());
        }
        return rows;
    }
};

TEST_F(FashionQualityWindowTest, ShowsTheGradesCostPowerAndPropertiesOrTheTopGrade) {
    struct Case {
        const char* what;
        int level, points;
        std::string cost, power;
        bool top;
        std::vector<std::string> rows;
    };
    // At level 1 the cost is that of grade 2, red at 19 of 20 and green at 20. The gain is 90 - 40
    // = 50, and strength rises by 15 - 10 = 5. Vitality is missing from grade 2, so it shows no
    // rise. At the top grade the gain is 0 whatever next power was sent.
    const std::vector<Case> cases = {
        {"short of the cost", 1, 19, "Quality: [ff0000]19[-]/20", "power 40 gain 50", false,
         {"Strength +10 (+5)", "Vitality +20"}},
        {"exactly the cost", 1, 20, "Quality: [00ff00]20[-]/20", "power 40 gain 50", false,
         {"Strength +10 (+5)", "Vitality +20"}},
        {"the top grade shows its own cost", 2, 5, "Quality: [ff0000]5[-]/20", "power 40 gain 0", true,
         {"Strength +15"}},
        {"no grade at all", 7, 5, "", "power 40 gain 0", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level and points are set while the window is hidden, so each case tests the filling on
        // opening and not a refresh.
        Upgrade(c.level, 40, 90);
        Quality(c.points);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->costLabel->text(), c.cost);
        EXPECT_EQ(panel->powerLabel->text(), c.power);
        EXPECT_EQ(panel->levelLabel->text(), std::to_string(c.level));
        EXPECT_EQ(panel->captionLabel->text(), "wardrobe");
        EXPECT_EQ(panel->upBtn->activeSelf(), !c.top);
        EXPECT_EQ(panel->topGrade->activeSelf(), c.top);
        EXPECT_EQ(Rows(panel), c.rows);
        ShowPanel(FashionManager::QualityPanelName, false);
        EXPECT_TRUE(Rows(panel).empty()) << "hiding destroys the rows";
    }
}

TEST_F(FashionQualityWindowTest, AnUpgradeWhileShownRefreshesOnceAndTheButtonsActWithoutChecks) {
    Quality(0);
    Panel* panel = Open();
    ASSERT_EQ(Rows(panel).size(), 2u);
    Click(panel->upBtn);
    EXPECT_EQ(Sent<pb::PBMsgC2SUpgradeWardrobeRequest>(pb::ID_C2S_UPGRADE_WARDROBE_REQUEST, 1).size(), 1u)
        << "sent though the points fall short";

    // The answer raises two events while the window is shown. Rows must be replaced and not added,
    // and the gain is 0 instead of 150 - 90 because grade 2 is the last.
    Upgrade(2, 90, 150);
    EXPECT_EQ(Rows(panel), std::vector<std::string>{"Strength +15"}) << "one row per property after two refreshes";
    EXPECT_EQ(panel->powerLabel->text(), "power 90 gain 0");
    EXPECT_FALSE(panel->upBtn->activeSelf());

    for (const char* close : {Panel::CloseBtnPath, Panel::MaskPath}) {
        SCOPED_TRACE(close);
        // The first pass finds the window still open; the second has to open it again after the
        // close button hid it. `panel` is used for both, so the window object must survive being
        // hidden.
        Open();
        Click(ObjectCommon::GetChild(panel->gameObject(), close));
        EXPECT_TRUE(testing::PumpUntil(frames.frames, [] {
            return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::QualityPanelName);
        }));
    }
}

}  // namespace
}  // namespace zt
