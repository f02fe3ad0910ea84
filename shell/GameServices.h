#pragma once

namespace zt {

// Installs what the game's lower folders reach above themselves: the shell's
// services behind the interfaces of core/services/, the message handlers of
// every feature, the presenters, hooks and registrations each folder offers.
// The shell is where the game is wired together; ztclient calls this before
// it installs the script classes, the test support after every process reset.
// Idempotent: it only stores providers and lists.
void InstallGameServices();

// One wiring step per area, each in its own file of the shell, in the order
// InstallGameServices calls them.
void InstallShellServices();
void InstallGameHandlers();
void InstallMsgCodePresenter();
void InstallCoreHooks();
void InstallResourceHooks();
void InstallSceneHooks();
void InstallGameTextFunctions();
void InstallWorldHooks();
void InstallHudComposition();
void InstallUiHooks();

}  // namespace zt
