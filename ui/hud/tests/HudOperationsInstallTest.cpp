#include <gtest/gtest.h>

#include "ui/hud/HudInterfaces.h"
#include "ui/hud/UIHudPanel.h"

namespace zt {
namespace {

bool Yes() { return true; }

// The HUD knows the names of whatever table is installed, and none without one.
TEST(HudOperationsInstallTest, NamesAreThoseOfTheInstalledTable) {
    EXPECT_TRUE(UIHudPanel::HasOperation("OnClickPackageBtn"));

    UIHudPanel::InstallOperations({});
    UIHudPanel::InstallFreshFunc(nullptr);
    EXPECT_FALSE(UIHudPanel::HasOperation("OnClickPackageBtn"));
    EXPECT_EQ(UIHudPanel::GetFreshFunc(UIHudPanel::SevenDayFreshName), "");

    static constexpr HudOperation own[] = {{"OnlyThis", HudOpKind::Check, &Yes}};
    UIHudPanel::InstallOperations(own);
    EXPECT_TRUE(UIHudPanel::HasOperation("OnlyThis"));
    EXPECT_FALSE(UIHudPanel::HasOperation("OnClickPackageBtn"));
    EXPECT_FALSE(UIHudPanel::HasOperation(""));
}

}  // namespace
}  // namespace zt
