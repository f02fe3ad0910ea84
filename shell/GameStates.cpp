/*
 * Gives the client's states their effects: entering one opens its panels and starts its loads or
 * requests, and leaving it closes or undoes what must not outlast it. GameStateManager runs the
 * old state's LeaveState before the new state's EnterState, so panels opened on entry come after
 * those closed on leaving. Role creation and role selection work in two steps, as they start
 * loading the login scene on entry and open their panel only in the callback, once the state is
 * confirmed to be still current.
 */
#include "shell/GameStates.h"

#include "features/shop/ShopDataManager.h"
#include "features/social/FriendMgrHandler.h"
#include "login/platform/BIManager.h"
#include "login/role/CreatePlayerMgr.h"
#include "net/MsgCodeManager.h"
#include "net/MsgPingMgr.h"
#include "resources/PreloadManager.h"
#include "shell/GameStateManager.h"
#include "shell/SoundManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/scene/LoadingController.h"
#include "world/SimpleMipmapHelper.h"
#include "world/camera/TPCamera.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

// The login level loads after the state began: a join answered first has
// moved the state on, and the panel of the state left must not open then.
bool StillIn(int state) { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId() == state; }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
constexpr const char* TrackText = "role";
}  // namespace

void StartGameState::EnterState(GameState*) {
    if (LoadingController* loading = LoadingController::instance()) loading->setProgress(0.0f);
}

void DemoLoginState::EnterState(GameState*) {
    SingleBase<SoundManager>::GetInstance()->playSound(LoginStateSound);
    ZtUIManager::showMain(false);
    UI()->ShowPanel(GameStatePanels::Login, true);
    Singleton<PreloadManager>::GetInstance()->StartGamePreloadRes();
}

void DemoLoginState::LeaveState(GameState*) {
    UI()->ShowPanel(GameStatePanels::Login, false);
    // The server selection opens on the way out of this state, whichever state comes next.
    UI()->ShowPanel(GameStatePanels::AfterLogin, true);
}

void DemoCreateState::EnterState(GameState*) {
    // The bias set here lasts until LeaveState clears it, so the two calls must stay paired.
    SimpleMipmapHelper::SetActorMipmapBias(-4.0f);
    Singleton<ZtSceneManager>::GetInstance()->LoadLoginScene(LoginSceneLevel, &DemoCreateState::OnSceneLoaded);
}

void DemoCreateState::OnSceneLoaded() {
    // If state 6 was entered while the scene loaded, 6 is compared with 3 and the callback ends
    // before it touches the camera, the tracking or the panel. The literal must match the StateID
    // set in the constructor.
    if (!StillIn(3)) return;
    if (TPCamera* camera = TPCamera::get_instance()) camera->CopyDummySetting();
    BIManager::GetInstance()->EventTrack(20001, 20000, TrackText);
    UI()->ShowPanel(GameStatePanels::CreateRole, true);
}

void DemoCreateState::LeaveState(GameState*) {
    SimpleMipmapHelper::ClearMipmapSetting();
    BIManager::GetInstance()->EventTrack(20002, 20000, TrackText);
    UI()->ShowPanel(GameStatePanels::CreateRole, false);
    // This panel is closed as well, although the state itself opens only the first one.
    UI()->ShowPanel(GameStatePanels::CreateRoleSecond, false);
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->Clear();
}

void DemoSelectState::EnterState(GameState*) {
    SimpleMipmapHelper::SetActorMipmapBias(-4.0f);
    // The target is dropped before the load starts; the callback then sets the camera up through
    // CopyDummySetting.
    if (TPCamera* camera = TPCamera::get_instance()) camera->target = nullptr;
    ZtUIManager::showMain(false);
    Singleton<ZtSceneManager>::GetInstance()->LoadLoginScene(LoginSceneLevel, &DemoSelectState::OnSceneLoaded);
}

void DemoSelectState::OnSceneLoaded() {
    // Selection has its own id, 4, so a callback from this load does nothing once creation, 3, has
    // become current.
    if (!StillIn(4)) return;
    if (TPCamera* camera = TPCamera::get_instance()) camera->CopyDummySetting();
    UI()->ShowPanel(GameStatePanels::SelectRole, true);
}

void DemoSelectState::LeaveState(GameState*) {
    SimpleMipmapHelper::ClearMipmapSetting();
    UI()->ShowPanel(GameStatePanels::SelectRole, false);
    MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->Clear();
}

void DemoPlayState::EnterState(GameState*) {
    ZtUIManager::showMain(true);
    // Opens the panels in array order, after the main UI has been switched on.
    for (const char* panel : GameStatePanels::Play) UI()->ShowPanel(panel, true);
    Singleton<ShopDataManager>::GetInstance()->RequestPresentGiftGoodsList();
    FriendMgrHandler::RecentContactListRequest();
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(EnterPlayMessageCode);
}

void DemoPlayState::LeaveState(GameState*) {
    ZtUIManager::showMain(false);
    Singleton<MsgPingMgr>::GetInstance()->StopMsgPing();
}

// Shares StateID 4 with DemoSelectState, so registering this class would replace that state in the
// manager's map.
void SelectRoleState::EnterState(GameState*) { UI()->ShowPanel(GameStatePanels::SelectRole, true); }
void SelectRoleState::LeaveState(GameState*) { UI()->ShowPanel(GameStatePanels::SelectRole, false); }

}  // namespace zt
