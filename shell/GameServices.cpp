/*
 * Runs the shell's ten wiring steps in a row; a step added here must tolerate being run again.
 */
#include "shell/GameServices.h"

namespace zt {

void InstallGameServices() {
    InstallShellServices();
    InstallGameHandlers();
    InstallMsgCodePresenter();
    InstallCoreHooks();
    InstallResourceHooks();
    InstallSceneHooks();
    InstallGameTextFunctions();
    InstallWorldHooks();
    InstallHudComposition();
    InstallUiHooks();
}

}  // namespace zt
