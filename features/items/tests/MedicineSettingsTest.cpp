/*
 * Drives two medicine widgets, one for the player and one for the pet, against the single
 * AutoBattleDataManager they both write to, and checks what a widget shows next to what the
 * manager stores. SetUp gives the configuration and the server's record different values, so an
 * expected number tells which of the two it came from. The manager is initialised before the
 * widgets are created; the tests then act on the widgets and read the manager back, choosing the
 * side with a bool that is true for the player.
 */
#include <gtest/gtest.h>

#include "features/items/UseMedicineController.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemNoticeFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {
namespace {

// The fight settings switch automatic potions on for the player at a
// threshold of 0 (out of range) and off for the pet at 70; the server's
// record has the player off at 30 % and the pet on at 60 %.
class MedicineSettingsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        // Fields 5 and 6 are the player's switch and threshold, 8 and 9 the pet's. They show up in
        // the tests once Reset() is called.
        items.Object(AutoBattleDataManager::FightSettingName, "ConfRuntime.PBFightSettingConfig",
                     testing::RowMessage()
                         .String(1, AutoBattleDataManager::FightSettingName)
                         .Message(12, testing::RowMessage().Bool(5, true).Int32(6, 0).Bool(8, false).Int32(9, 70))
                         .bytes())
            .Install();
        pb::PBAutoBattleData data;
        data.set_isusemedicine(false);
        data.set_usemedicinepercent(30);
        data.set_isusemedicinepet(true);
        data.set_usemedicinepercentpet(60);
        settings()->Init(&data);
        player = Widget(true);
        pet = Widget(false);
    }
    UseMedicineController* Widget(bool isUser) {
        engine::GameObject* go = engine::Instantiate(testing::ItemNoticeFixture::MedicineWidget()->Make());
        frames.Step();
        auto* widget = go->GetComponent<UseMedicineController>();
        widget->SetIsUser(isUser);
        return widget;
    }
    static AutoBattleDataManager* settings() { return Singleton<AutoBattleDataManager>::GetInstance(); }
    testing::FrameStepper frames;
    UseMedicineController* player = nullptr;
    UseMedicineController* pet = nullptr;
};

TEST_F(MedicineSettingsTest, TheSliderKeepsTheThresholdBetweenOneAndNinetyNinePercent) {
    EXPECT_FLOAT_EQ(player->slider->value(), 0.3f);
    EXPECT_FLOAT_EQ(pet->slider->value(), 0.6f);
    struct Case {
        float dragged;
        float shown;
        // The slider is clamped but not snapped to whole percents, while the stored percent is cut
        // down, not rounded: 0.567 stays on the slider and is stored as 56, and 0.999 is clamped
        // to 0.99 and stored as 99.
        int stored;
    } cases[] = {{0.0f, 0.01f, 1}, {1.0f, 0.99f, 99}, {0.999f, 0.99f, 99}, {0.567f, 0.567f, 56}, {0.01f, 0.01f, 1}};
    for (const Case& c : cases) {
        player->slider->set_value(c.dragged);
        EXPECT_FLOAT_EQ(player->slider->value(), c.shown) << c.dragged;
        EXPECT_EQ(settings()->GetAutoUseMedicinePercent(true), c.stored) << c.dragged;
        EXPECT_EQ(player->percentLabel->text(), std::to_string(c.stored) + "%") << c.dragged;
    }
    EXPECT_EQ(settings()->GetAutoUseMedicinePercent(false), 60) << "the pet's side is its own";
    EXPECT_TRUE(settings()->IsDirty());
    settings()->ClearDirty();
    // The last case left 1 stored, and 0.015 is 1.5 percent, which is cut to 1 as well, so the
    // flag cleared just before stays down.
    player->slider->set_value(0.015f);
    EXPECT_FALSE(settings()->IsDirty()) << "the same percent is not stored again";
}

TEST_F(MedicineSettingsTest, TheToggleAndResetTouchOnlyTheEditedSide) {
    EXPECT_FALSE(player->checkMark->activeSelf());
    EXPECT_TRUE(pet->checkMark->activeSelf());
    player->button->OnClick();
    EXPECT_TRUE(settings()->IsAutoUseMedicine(true));
    EXPECT_TRUE(player->checkMark->activeSelf());
    EXPECT_TRUE(settings()->IsAutoUseMedicine(false));
    EXPECT_TRUE(settings()->IsDirty());

    player->slider->set_value(0.2f);
    // Reset() goes back to the configuration, not to the server's 30. The configured 0 lies
    // outside 1 to 99, so 50 is used in its place.
    player->Reset();
    EXPECT_TRUE(settings()->IsAutoUseMedicine(true));
    EXPECT_EQ(settings()->GetAutoUseMedicinePercent(true), 50) << "a configured 0 resets to 50";
    EXPECT_FLOAT_EQ(player->slider->value(), 0.5f);
    EXPECT_EQ(settings()->GetAutoUseMedicinePercent(false), 60);
    // The pet's configured 70 is in range and is taken as it is, and its switch goes from on to
    // off.
    pet->Reset();
    EXPECT_FALSE(settings()->IsAutoUseMedicine(false));
    EXPECT_FALSE(pet->checkMark->activeSelf());
    EXPECT_EQ(settings()->GetAutoUseMedicinePercent(false), 70);
    EXPECT_TRUE(settings()->IsAutoUseMedicine(true));
}

}  // namespace
}  // namespace zt
