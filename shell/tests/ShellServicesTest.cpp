/*
 * Checks that the service accessors in `services` lead to the shell's own managers. A call goes
 * through an accessor to whatever its Slot holds: the installed provider, or the default left
 * behind once the provider is taken out. The slots are already filled when a test body starts.
 * Some tests change static state such as the running flag, the game instance and the input makers,
 * so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/SingleManager.h"
#include "core/SingletonBase.h"
#include "core/services/ClientData.h"
#include "core/services/ClientSettings.h"
#include "core/services/GameCamera.h"
#include "core/services/GameClock.h"
#include "core/services/GameHost.h"
#include "core/services/GameStates.h"
#include "core/services/MedicineSlots.h"
#include "core/services/Sound.h"
#include "core/services/SystemSettings.h"
#include "platform/engine/GameObject.h"
#include "shell/ClientDataManager.h"
#include "shell/ClientSettingManager.h"
#include "shell/GameServices.h"
#include "shell/GameStateManager.h"
#include "shell/JoystickInput.h"
#include "shell/KeyInput.h"
#include "shell/LogicManager.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/SoundManager.h"
#include "shell/ZtGame.h"
#include "shell/ZtSystemSetting.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/BoxTips.h"
#include "ui/controls/ItemSlots.h"
#include "ui/dialogs/AwardTexts.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/widgets/UiParticles.h"
#include "world/camera/TPCamera.h"
#include "world/CustomManager.h"

namespace zt {
namespace {

using ShellServicesTest = testing::DataRootTest;

TEST_F(ShellServicesTest, EachServiceIsTheShellsManagerMadeAtItsFirstUse) {
    // Installing stores providers only: no manager exists before a caller asks.
    EXPECT_FALSE(SingletonBase<ClientSettingManager>::HasInstance());
    // These checks must stay ahead of the first accessor call below, since that call is what
    // creates the manager.
    EXPECT_FALSE(SingleBase<SoundManager>::HasInstance());
    EXPECT_FALSE(SingleBase<GameStateManager>::HasInstance());
    EXPECT_FALSE(SingletonBase<ClientDataManager>::HasInstance());
    EXPECT_FALSE(Singleton<MedicineSettingDataManager>::HasInstance());

    // Equal addresses show that the accessor hands out the singleton itself, neither a copy nor an
    // adapter around it.
    EXPECT_EQ(&services::ClientSettings(), ClientSettingManager::GetInstance());
    EXPECT_EQ(&services::Sound(), SingleBase<SoundManager>::GetInstance());
    EXPECT_EQ(&services::GameStates(), SingleBase<GameStateManager>::GetInstance());
    EXPECT_EQ(&services::ClientData(), SingletonBase<ClientDataManager>::GetInstance());
    EXPECT_EQ(&services::MedicineSlots(), Singleton<MedicineSettingDataManager>::GetInstance());
}

TEST_F(ShellServicesTest, EveryShellServiceIsInstalledAndTakingOneOutLeavesItsDefault) {
    EXPECT_TRUE(services::Slot<services::IGameHost>::installed());
    EXPECT_TRUE(services::Slot<services::ISystemSettings>::installed());
    EXPECT_TRUE(services::Slot<services::IGameClock>::installed());
    EXPECT_TRUE(services::Slot<services::IClientSettings>::installed());
    EXPECT_TRUE(services::Slot<services::ISound>::installed());
    EXPECT_TRUE(services::Slot<services::IGameStates>::installed());
    EXPECT_TRUE(services::Slot<services::IClientData>::installed());
    EXPECT_TRUE(services::Slot<services::IMedicineSlots>::installed());
    EXPECT_EQ(services::GameClock().GetStartTime(true), LogicHelper::GetStartTime(true));

    // The manager switches to a state it knows; without it nothing switches.
    GameStateManager* states = SingleBase<GameStateManager>::GetInstance();
    // Init runs on the manager itself, so state 0 is ready for the last step, and the held pointer
    // still reaches the manager after its slot is emptied.
    states->Init();
    services::Slot<services::IGameStates>::Install(nullptr);
    // The default refuses the switch and reports -1. The manager reporting -1 as well shows that
    // the request never got through to it.
    EXPECT_FALSE(services::GameStates().SetActiveState(0));
    EXPECT_EQ(services::GameStates().GetCurrentStateId(), -1);
    EXPECT_EQ(states->GetCurrentStateId(), -1);

    // Reinstalling leads back to the same manager, still initialised, so the switch refused a
    // moment ago now succeeds.
    InstallGameServices();
    EXPECT_TRUE(services::GameStates().SetActiveState(0));
    EXPECT_EQ(services::GameStates().GetCurrentStateId(), 0);
}

TEST_F(ShellServicesTest, TheGameHostFollowsTheMainGameObjectAndItsQuitting) {
    // One reference serves the whole test, so each answer has to be looked up at the call and not
    // kept from an earlier one.
    services::IGameHost& host = services::GameHost();
    EXPECT_TRUE(host.running());
    EXPECT_EQ(host.host(), nullptr);
    host.OnUpdateEnd();  // no game: nothing to go on with

    ZtGame::set_running(false);
    EXPECT_FALSE(host.running());
    // The flag is static and would otherwise stay off for whatever runs next.
    ZtGame::set_running(true);

    // The test needs just the component's address to compare with, so the game is disabled rather
    // than run.
    auto* game = engine::GameObject::Create("game")->AddComponent<ZtGame>();
    game->SetEnabled(false);
    ZtGame::SetInstance(game);
    EXPECT_EQ(host.host(), game);
    ZtGame::SetInstance(nullptr);
    EXPECT_EQ(host.host(), nullptr);
}

TEST_F(ShellServicesTest, TheSystemSettingsAreThePlayersStoredSwitches) {
    services::ISystemSettings& settings = services::SystemSettings();
    ZtSystemOpSetting* op = ZtSystemSetting::get_op_setting();

    settings.set_lock_camera(false);
    EXPECT_FALSE(op->get_lock_camera());
    EXPECT_FALSE(settings.get_lock_camera());
    op->set_lock_camera(true);
    EXPECT_TRUE(settings.get_lock_camera());

    ZtSystemSetting::get_audio_setting()->set_enable_music(false);
    EXPECT_EQ(settings.audio_enable_music(), false);
    ZtSystemSetting::get_audio_setting()->set_enable_music(true);
    EXPECT_EQ(settings.audio_enable_music(), true);
}

TEST_F(ShellServicesTest, TheInterfacesHooksAreInstalledAndTheCameraViewIsTheRigsWhileThereIsOne) {
    EXPECT_TRUE(services::Slot<IBoxTips>::installed());
    EXPECT_TRUE(services::Slot<IItemSlots>::installed());
    EXPECT_TRUE(services::Slot<IAwardTexts>::installed());
    EXPECT_TRUE(services::Slot<IAdvanceCandidates>::installed());
    EXPECT_TRUE(services::Slot<IUiParticles>::installed());

    services::ICameraView& view = services::CameraView();
    EXPECT_EQ(view.cameraView(), 0);
    view.set_cameraView(1);  // no rig: nothing to switch

    // A fresh rig reports view 2, so the 1 set while there was no rig was dropped and not saved up
    // for it.
    TPCamera* camera = engine::GameObject::Create("rig")->AddComponent<TPCamera>();
    EXPECT_EQ(view.cameraView(), 2);
    view.set_cameraView(1);
    EXPECT_EQ(camera->get_cameraView(), 1);
    EXPECT_EQ(view.cameraView(), 1);
}

TEST_F(ShellServicesTest, TheInputHubMakesTheShellsSourcesAndNoneWithoutTheirMakers) {
    CustomManager* hub = SingleBase<CustomManager>::GetInstance();
    hub->InitStandaloneInput();
    EXPECT_NE(dynamic_cast<JoystickInput*>(hub->get_joystickInput()), nullptr);
    EXPECT_NE(dynamic_cast<KeyInput*>(hub->get_keyInput()), nullptr);

    // With no makers a second init has to clear the sources made above; leaving the old ones in
    // place would fail the checks.
    CustomManager::SetInputMakers({});
    hub->InitStandaloneInput();
    EXPECT_EQ(hub->get_joystickInput(), nullptr);
    EXPECT_EQ(hub->get_keyInput(), nullptr);
}

}  // namespace
}  // namespace zt
