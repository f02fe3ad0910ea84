#include "shell/GameServices.h"
#include "shell/HudOperations.h"
#include "ui/hud/UIHudPanel.h"

namespace zt {

void InstallHudComposition() {
    UIHudPanel::InstallOperations(HudOperations());
    UIHudPanel::InstallFreshFunc(&SevenDayFreshTime);
}

}  // namespace zt
