/*
 * Opens the soul-star page on a reported state and checks the text and visibility of its slots and
 * labels. Texts are set up first, then the stars are reported, then Open builds the page with a
 * chosen number of label rows and steps one frame. After that the page changes through the
 * red-point event, whose number selects what is redrawn. Slots count from 0 and star signs from 1,
 * so star 3 is in slot 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/soulstar/UISoulStarPanel.h"
#include "features/growth/soulstar/tests/SoulStarTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"

// The soul-star page: the slots, the power, the attribute columns and the
// red points following 8611.
namespace zt {
namespace {

using namespace soulstartest;

class SoulStarPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(UISoulStarPanel::Texts, UISoulStarPanel::PowerKey, "power {0}");
        // The level is argument 0 and the name argument 1, so the text turns them round: star 1 at
        // level 2 reads "Ram lv2".
        strings->AddStaticString(UISoulStarPanel::Texts, UISoulStarPanel::SlotKey, "{1} lv{0}");
        strings->AddStaticString(UISoulStarPanel::Texts, "soul_star_name_1", "Ram");
        strings->AddStaticString(UISoulStarPanel::Texts, "soul_star_name_3", "Twins");
        strings->AddStaticString(UISoulStarPanel::Texts, UISoulStarPanel::BasePropertyKey, "{0} {1}");
        strings->AddStaticString(1, "PROPERTY_VITALITY_PERCENTAGE", "vit");
        strings->AddStaticString(1, "PROPERTY_ENERGY_FIXED", "eng");
    }
    // The row counts fix how many labels each column has, independently of how many properties
    // there are to show.
    UISoulStarPanel* Open(int baseRows, int resonanceRows) {
        auto* panel = testing::SoulStarPanelPrefab(baseRows, resonanceRows)->AddComponent<UISoulStarPanel>();
        frames.Step();
        return panel;
    }
    testing::FrameStepper frames;
};

// Three base labels meet two properties, so the last label is emptied; one resonance label meets
// two properties, so the second is left out. The resonance level is the lower of 2 and 1, which
// gives 10 attack.
TEST_F(SoulStarPanelTest, ShowsTheReportedStarsAndTheColumnsUpToTheirLabels) {
    Init({{.id = 1, .level = 2, .properties = {{Attack, 7}}}, {.id = 3, .level = 1, .properties = {{Defence, 2}}}}, 321);
    UISoulStarPanel* panel = Open(3, 1);
    EXPECT_EQ(panel->powerLabel->text(), "power 321");
    EXPECT_EQ(panel->slots[0]->MemberValue(UISoulStarPanel::NameMember), "Ram lv2");
    EXPECT_TRUE(panel->slots[0]->MemberVisible(UISoulStarPanel::NameMember));
    EXPECT_FALSE(panel->slots[0]->MemberVisible(UISoulStarPanel::RedPointMember));
    EXPECT_EQ(panel->slots[2]->MemberValue(UISoulStarPanel::NameMember), "Twins lv1");
    EXPECT_TRUE(panel->slots[2]->MemberVisible(UISoulStarPanel::RedPointMember)) << "an unreadable cost counts as paid";
    EXPECT_FALSE(panel->slots[1]->MemberVisible(UISoulStarPanel::NameMember)) << "never reported: as laid out";

    std::vector<std::string> base;
    for (UILabel* label : panel->baseLabels) base.push_back(label->text());
    EXPECT_EQ(base, (std::vector<std::string>{"vit 7", "eng 2", ""}));
    ASSERT_EQ(panel->resonanceLabels.size(), 1u);
    EXPECT_EQ(panel->resonanceLabels[0]->text(), "10") << "resonance level 1; the defence row has no label";
}

// Needs no label rows, since only the slots are looked at.
TEST_F(SoulStarPanelTest, RedPointsFollowTheEventForKnownStarSignsOnly) {
    Init({{.id = 1, .level = 1}, {.id = 2, .level = 1}});
    UISoulStarPanel* panel = Open(0, 0);
    EXPECT_FALSE(panel->slots[0]->MemberVisible(UISoulStarPanel::RedPointMember));
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();

    SetCurrencies({{1, 5}});  // raises 8611 for star sign 1
    EXPECT_TRUE(panel->slots[0]->MemberVisible(UISoulStarPanel::RedPointMember));

    // Star 2 becomes affordable, star 1 no longer; slot 1 still shows its old point.
    SetCurrencies({{1, 0}, {2, 1}});
    // Puts an outdated red point on slot 0 by hand. It must come after the currency change, whose
    // own event would redraw the slot, and it makes any later redraw visible, because star 1 can
    // no longer pay.
    panel->slots[0]->SetScrMemberInfo(UISoulStarPanel::RedPointMember, true, {}, false);
    for (int id : {13, -1}) events->PushEvent(SoulStarManager::RedPointEvent, true, 0.0f, id);
    EXPECT_TRUE(panel->slots[0]->MemberVisible(UISoulStarPanel::RedPointMember)) << "ids outside 1-12 redraw nothing";
    // 0 is no star sign, but unlike 13 and -1 it does redraw: slot 0 loses its outdated point, and
    // slot 1 shows that star 2 can pay.
    events->PushEvent(SoulStarManager::RedPointEvent, true, 0.0f, 0);
    EXPECT_FALSE(panel->slots[0]->MemberVisible(UISoulStarPanel::RedPointMember));
    EXPECT_TRUE(panel->slots[1]->MemberVisible(UISoulStarPanel::RedPointMember));
}

}  // namespace
}  // namespace zt
