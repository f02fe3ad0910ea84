/*
 * Lays the gem resonance frame out over three configured weapon entries and compares its groups,
 * texts and rows. Open first hands the gem manager a server answer with the reached level, then
 * adds the frame component, gives it the check type and steps one frame before anything is read.
 * The reached entry goes to the left group and the one after it to the right. The check type
 * decides whether the progress counts the player's own gems or those of the viewed player, who
 * must be set before Open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/equip/GemManager.h"
#include "features/equip/UIResonantFrame.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ResonanceFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The gem resonance frame laid out from the gem manager's resonance list:
// which groups show where, their texts and rows, and whose gems the
// progress counts.
namespace zt {
namespace {

// Weapon serves both as the slot id in the answer and as the key of the viewed player's slot.
constexpr int Weapon = 1, Attack = 1, Defence = 2;
constexpr int RubyLv2 = 6102, RubyLv4 = 6104;

class ResonantFrameTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.Item({.id = RubyLv2, .family = 5, .gem = true, .gemType = 1, .gemLevel = 2})
            .Item({.id = RubyLv4, .family = 5, .gem = true, .gemType = 1, .gemLevel = 4});
        // An entry asks for gemNum gems of at least gemLevel. The levels run from 1 to 3 without a
        // gap, so level 0 has no reached entry and level 3 has no next one.
        testing::AddGemResonanceConfig(items, Weapon,
                                       {{.level = 1, .gemNum = 3, .gemLevel = 2, .attrs = {{Attack, 10}}},
                                        {.level = 2, .gemNum = 4, .gemLevel = 3, .attrs = {{Attack, 20}, {Defence, 5}}},
                                        {.level = 3, .gemNum = 6, .gemLevel = 4, .attrs = {{Attack, 40}}}});
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(0, UIResonantFrame::ReachedTitleKey, "reached {0}");
        strings->AddStaticString(0, UIResonantFrame::NextTitleKey, "next {0}");
        // The gem level is argument 0 and the count argument 1, so the entry of level 2 reads "4
        // gems of level 3".
        strings->AddStaticString(0, UIResonantFrame::NeedKey, "{1} gems of level {0}");
        strings->AddStaticString(0, UIResonantFrame::ProgressKey, "{0}/{1}");
        // Only this property name gets a text. PROPERTY_ENERGY_FIXED has none, and its row shows
        // the key itself.
        strings->AddStaticString(1, "PROPERTY_VITALITY_PERCENTAGE", "vitality");
    }
    // The gem manager's answer for the weapon's resonance level, then the frame.
    UIResonantFrame* Open(int level, int checkType) {
        pb::PBMsgS2CGemResonantResponse answer;
        answer.set_resonant_level(level);
        answer.set_slot_id(Weapon);
        Singleton<GemManager>::GetInstance()->ShowGemResonate(answer, checkType);
        auto* frame = testing::ResonantFramePrefab()->AddComponent<UIResonantFrame>();
        // Set after the component exists but before the step, during which the frame takes its
        // check type from here.
        frame->args = runtime::MakeBoxArray(checkType);
        frames.Step();
        return frame;
    }
    // Inactive rows that the list still holds are left out, so only what the player would see is
    // compared.
    static std::vector<std::string> Rows(UIListView* list) {
        std::vector<std::string> rows;
        for (UIListItem* item : list->items())
            if (auto* row = dynamic_cast<ResonantProInfo*>(item); row && row->gameObject()->activeSelf())
                rows.push_back(row->label->text());
        return rows;
    }
    testing::FrameStepper frames;
};

TEST_F(ResonantFrameTest, GroupsFollowTheReachedAndTheNextEntry) {
    struct Case {
        int level;
        bool left, right;
        float leftX, rightX;
        std::string leftTitle, rightTitle, progress;
        std::vector<std::string> leftRows, rightRows;
    };
    // A group shown alone sits at x 0, and two groups move to -210 and 210. The progress is
    // measured against the next entry, giving 0/3 at level 0 and 0/6 at level 2, and is empty when
    // no entry follows.
    const Case cases[] = {
        {0, false, true, 0, 0, "", "next 1", "0/3", {}, {"vitality +10"}},
        {2, true, true, -210, 210, "reached 2", "next 3", "0/6", {"vitality +20", "PROPERTY_ENERGY_FIXED +5"}, {"vitality +40"}},
        {3, true, false, 0, 0, "reached 3", "", "", {"vitality +40"}, {}},
    };
    for (const Case& c : cases) {
        UIResonantFrame* frame = Open(c.level, 0);
        EXPECT_EQ(frame->left->activeSelf(), c.left) << c.level;
        EXPECT_EQ(frame->right->activeSelf(), c.right) << c.level;
        // A hidden group's position is not checked; the 0 in its table row only fills the field.
        if (c.left) {
            EXPECT_FLOAT_EQ(frame->left->transform()->localPosition().x, c.leftX) << c.level;
        }
        if (c.right) {
            EXPECT_FLOAT_EQ(frame->right->transform()->localPosition().x, c.rightX) << c.level;
        }
        EXPECT_EQ(frame->leftTitle->text(), c.leftTitle) << c.level;
        EXPECT_EQ(frame->rightTitle->text(), c.rightTitle) << c.level;
        EXPECT_EQ(frame->rightProgress->text(), c.progress) << c.level;
        EXPECT_EQ(Rows(frame->leftList), c.leftRows) << c.level;
        EXPECT_EQ(Rows(frame->rightList), c.rightRows) << c.level;
    }
    EXPECT_EQ(Open(2, 0)->leftNeed->text(), "4 gems of level 3");
}

// The gems have levels 2, 4 and 4. From level 0 the next entry asks for three of level 2 or more
// and all three count; from level 2 it asks for six of level 4 or more and two count.
TEST_F(ResonantFrameTest, ProgressCountsTheViewedPlayersGemsForAnotherCheckType) {
    pb::PBSlotData weapon;
    for (int tpl : {RubyLv2, RubyLv4, RubyLv4})
        weapon.mutable_gem()->mutable_gem_list()->add_grid_list()->mutable_props()->mutable_item_base()->set_tpl_id(tpl);
    weapon.mutable_gem()->mutable_gem_list()->add_grid_list();  // an empty hole
    Singleton<PlayerInfoPanelManager>::GetInstance()->SetViewedPlayer(nullptr, {{Weapon, weapon}});
    EXPECT_EQ(Open(0, 1)->rightProgress->text(), "3/3") << "gems of level 2 or more";
    UIResonantFrame* frame = Open(2, 1);
    EXPECT_EQ(frame->rightProgress->text(), "2/6") << "gems of level 4 or more";
    EXPECT_EQ(frame->checkType, 1);
}

// Show with an empty list changes nothing, so the groups and titles of the earlier level 2 layout
// remain.
TEST_F(ResonantFrameTest, AnEmptyListLeavesTheFrameAsItWas) {
    UIResonantFrame* frame = Open(2, 0);
    frame->Show({});
    EXPECT_TRUE(frame->left->activeSelf());
    EXPECT_EQ(frame->rightTitle->text(), "next 3");
}

}  // namespace
}  // namespace zt
