/*
 * Drives the slot component by hand and checks what it shows for a given fight treasure and
 * energy. The enter-game notify decides whether there is a fight treasure, RefreshUI shows or
 * hides the slot accordingly, and RefreshEnergy updates ring, label, icon and effect after an
 * energy notify. Neither notify is expected to update the slot by itself, so the tests call the
 * refresh methods after them.
 */
#include <gtest/gtest.h>

#include "features/growth/treasure/TreasureSkillItem.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UILabel.h"

// The skill bar's treasure slot: hidden until a fight treasure with a skill
// exists, a filling ring with the percent below full, the icon and effect at full.
namespace zt {
namespace {

using namespace treasuretest;

class TreasureSkillSlotTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Tables().Install();
        AddPlayerWithSkills();
        engine::GameObject* root = engine::GameObject::Create("Treasure");
        // The children need these names and components before Initialization, which looks them up.
        testing::EnsureChild(root, "Energy")->AddComponent<UILabel>();
        testing::EnsureChild(root, "Fill")->AddComponent<UISprite>();
        testing::EnsureChild(root, "Icon")->AddComponent<UIRenderTextureAtlasIcon>();
        testing::EnsureChild(root, "FullEffect");
        slot = root->AddComponent<TreasureSkillItem>();
        root->SetActive(false);  // as the skill bar leaves it
        slot->Initialization();
    }
    TreasureSkillItem* slot = nullptr;
};

// No enter-game notify has come, so there is no fight treasure and RefreshUI must not activate the
// root.
TEST_F(TreasureSkillSlotTest, NoFightTreasureLeavesTheSlotHiddenWithAnEmptyRing) {
    slot->RefreshUI();
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->energyLabel->text(), "0");
    EXPECT_NEAR(slot->fill->fillAmount(), 0.0f, 0.002f) << "the kit keeps a hair above 0 for an empty fill";
}

TEST_F(TreasureSkillSlotTest, EnergyFillsTheRingAndFullEnergyShowsTheIconAndEffect) {
    // D at level 1 costs 40 energy, the value the cases below are measured against.
    const auto enter = EnterGame({{D, 1}}, 0, D);
    Treasures()->EnterGameNotify(&enter);
    slot->RefreshUI();
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    struct Case {
        int energy;
        bool full;
        const char* label;
        float fill;
    };
    // The cases share one slot and depend on their order. Energy 30 of 40 gives a fill of 0.75 and
    // the text "75". At 40 the slot is full and the label is hidden without being rewritten, so
    // "75" remains. Energy 60 gives 1.5, which is shown as 1.
    for (const Case& c : {Case{0, false, "0", 0.0f}, Case{30, false, "75", 0.75f}, Case{40, true, "75", 1.0f},
                          Case{60, true, "75", 1.0f}}) {
        Treasures()->EnergyNotify(c.energy);
        slot->RefreshEnergy();
        EXPECT_EQ(slot->icon->gameObject()->activeSelf(), c.full) << c.energy;
        EXPECT_EQ(slot->fullEffect->activeSelf(), c.full) << c.energy;
        EXPECT_EQ(slot->energyLabel->gameObject()->activeSelf(), !c.full) << c.energy;
        EXPECT_EQ(slot->energyLabel->text(), c.label) << c.energy << ": a hidden label keeps its text";
        EXPECT_NEAR(slot->fill->fillAmount(), c.fill, 0.002f) << c.energy << ": the sprite clamps 1.5";
    }
}

}  // namespace
}  // namespace zt
