/*
 * Checks what the common resonance panel displays for soul stars, for mount equipment, and for a
 * missing or unknown type. The fixture installs short recognisable texts, then each test builds a
 * panel from the prefab, sets its arguments and steps one frame before reading the widgets.
 * Expected strings therefore combine the fixture's formats with the levels and attributes under
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/soulstar/UICommonResonancePanel.h"
#include "features/growth/soulstar/tests/SoulStarTestSupport.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ResonanceFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The common resonance panel over the soul stars and the mount equipment:
// which blocks show where, with which titles, conditions and attributes.
namespace zt {
namespace {

using namespace soulstartest;
using testing::SoulStarSpec;

// Holds the shared texts and helpers. The frame stepper is a member, so all panels opened within
// one test are advanced by the same one.
class CommonResonancePanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // Both text groups get the same keys but different words, so a title such as "star next 1"
        // or "mount next 0" also proves that the panel read the right group.
        for (int group : {UICommonResonancePanel::SoulStarTexts, UICommonResonancePanel::MountTexts}) {
            const std::string tag = group == UICommonResonancePanel::SoulStarTexts ? "star" : "mount";
            strings->AddStaticString(group, UICommonResonancePanel::LeftTitleKey, tag + " level {0}");
            strings->AddStaticString(group, UICommonResonancePanel::RightTitleKey, tag + " next {0}");
            strings->AddStaticString(group, UICommonResonancePanel::ProgressKey, "{0}/{1}");
        }
        strings->AddStaticString(UICommonResonancePanel::SoulStarTexts, UICommonResonancePanel::SoulStarConditionKey,
                                 "{0} stars at {1}");
        strings->AddStaticString(UICommonResonancePanel::MountTexts, UICommonResonancePanel::MountConditionKey,
                                 "{0} pieces at {1}");
        // Joins property name and value with a colon, which is why the expected rows read like
        // "vit:10".
        strings->AddStaticString(ResonanceProInfo::TextType, ResonanceProInfo::RowKey, "{0}:{1}");
        strings->AddStaticString(1, "PROPERTY_VITALITY_PERCENTAGE", "vit");
        strings->AddStaticString(1, "PROPERTY_ENERGY_FIXED", "eng");
    }
    UICommonResonancePanel* Open(runtime::BoxArray args) {
        auto* panel = testing::CommonResonancePrefab()->AddComponent<UICommonResonancePanel>();
        // The arguments must be in place before the frame step, since the panel starts and draws
        // during it.
        panel->args = std::move(args);
        frames.Step();
        return panel;
    }
    // Collects the texts of the visible attribute rows in list order. Hidden items and items of
    // another type are left out, so a hidden list item cannot make a comparison fail.
    static std::vector<std::string> Rows(UIListView* list) {
        std::vector<std::string> rows;
        for (UIListItem* item : list->items())
            if (auto* row = dynamic_cast<ResonanceProInfo*>(item); row && row->gameObject()->activeSelf())
                rows.push_back(row->label->text());
        return rows;
    }
    testing::FrameStepper frames;
};

// Runs three situations through one set of checks: no resonance yet, a level with another above
// it, and the highest level.
TEST_F(CommonResonancePanelTest, SoulStarBlocksFollowTheResonanceLevel) {
    struct Case {
        std::vector<int> levels;
        bool left, extra, right;
        float leftX, rightX;
        std::string leftTitle, leftCond, rightTitle, rightCond, progress;
        std::vector<std::string> leftRows, rightRows;
    };
    // With levels 0 and 0 only the next block shows, centred at x 0. Levels 2, 3 and 2 reach
    // resonance 2, the lowest of them, and the single star at 3 gives progress "1/12"; the blocks
    // then stand at -210 and 210. Levels 3 and 3 have nothing above them, so the left block is
    // alone and centred. Level 3 has the same rows as next block in the second case and as current
    // block in the third.
    const Case cases[] = {
        {{0, 0}, false, true, true, 0, 0, "", "", "star next 1", "12 stars at 1", "0/12", {}, {"vit:10", "eng:0"}},
        {{2, 3, 2}, true, true, true, -210, 210, "star level 2", "12 stars at 2", "star next 3", "12 stars at 3",
         "1/12", {"vit:30", "eng:5"}, {"vit:70", "eng:5"}},
        {{3, 3}, true, false, false, 0, 0, "star level 3", "12 stars at 3", "", "", "", {"vit:70", "eng:5"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<SoulStarSpec> stars;
        for (std::size_t i = 0; i < c.levels.size(); ++i) stars.push_back({.id = int(i) + 1, .level = c.levels[i]});
        Init(stars);
        UICommonResonancePanel* panel = Open(runtime::MakeBoxArray(static_cast<int>(EResonanceType::SoulStar)));
        // The first level differs in every case (0, 2, 3), so it is enough to identify the failing
        // one.
        const std::string at = std::to_string(c.levels[0]);
        EXPECT_EQ(panel->left->activeSelf(), c.left) << at;
        EXPECT_EQ(panel->right->activeSelf(), c.right) << at;
        // The extra part and the position are compared only for a visible block; the zero
        // positions listed for hidden blocks are placeholders.
        if (c.left) {
            EXPECT_EQ(panel->leftExtra->activeSelf(), c.extra) << at;
            EXPECT_FLOAT_EQ(panel->left->transform()->localPosition().x, c.leftX) << at;
        }
        if (c.right) {
            EXPECT_FLOAT_EQ(panel->right->transform()->localPosition().x, c.rightX) << at;
        }
        // Texts are compared for hidden blocks too and must be empty there. Each case opens a new
        // panel, so nothing is carried over from the case before.
        EXPECT_EQ(panel->leftTitle->text(), c.leftTitle) << at;
        EXPECT_EQ(panel->leftCondition->text(), c.leftCond) << at;
        EXPECT_EQ(panel->rightTitle->text(), c.rightTitle) << at;
        EXPECT_EQ(panel->rightCondition->text(), c.rightCond) << at;
        EXPECT_EQ(panel->rightProgress->text(), c.progress) << at;
        EXPECT_EQ(Rows(panel->leftList), c.leftRows) << at;
        EXPECT_EQ(Rows(panel->rightList), c.rightRows) << at;
    }
}

TEST_F(CommonResonancePanelTest, ProgressOptionAndMissingArgumentsLeaveTextsAlone) {
    Init({{.id = 1, .level = 1}, {.id = 2, .level = 2}});
    // Built by hand instead of through Open, because progressOption has to be set before the frame
    // step that draws the panel.
    auto* panel = testing::CommonResonancePrefab()->AddComponent<UICommonResonancePanel>();
    panel->progressOption = 1;
    panel->args = runtime::MakeBoxArray(static_cast<int>(EResonanceType::SoulStar));
    frames.Step();
    // Levels 1 and 2 give resonance 1, so the next title names level 2 while the progress text
    // stays empty.
    EXPECT_EQ(panel->rightTitle->text(), "star next 2");
    EXPECT_EQ(panel->rightProgress->text(), "") << "the prefab hides the progress";

    UICommonResonancePanel* bare = Open({});
    EXPECT_FALSE(bare->left->activeSelf());
    EXPECT_FALSE(bare->right->activeSelf()) << "no argument: both blocks stay hidden";
    // Type 7 matches neither kind of resonance used in these tests, and the next block must stay
    // hidden for it as well.
    EXPECT_FALSE(Open(runtime::MakeBoxArray(7))->right->activeSelf());
}

// No mount data is set up here, so this covers the state without any resonance: the next block
// alone and centred, level 0 in its texts, none of the six pieces counted, and no attribute rows.
TEST_F(CommonResonancePanelTest, MountEquipmentWithoutResonanceShowsTheNextBlockAlone) {
    UICommonResonancePanel* panel = Open(runtime::MakeBoxArray(static_cast<int>(EResonanceType::MountEquip)));
    EXPECT_FALSE(panel->left->activeSelf());
    // An assertion that ends the test, since the position and texts below mean nothing if the
    // block is hidden.
    ASSERT_TRUE(panel->right->activeSelf());
    EXPECT_FLOAT_EQ(panel->right->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(panel->rightTitle->text(), "mount next 0");
    EXPECT_EQ(panel->rightCondition->text(), "6 pieces at 0");
    EXPECT_EQ(panel->rightProgress->text(), "0/6");
    EXPECT_TRUE(Rows(panel->rightList).empty());
}

}  // namespace
}  // namespace zt
