/*
 * Takes the client from its first scene to the login state and then drives it frame by frame.
 * Start requests the service configuration, LoadUpdateConfEnd begins the update check on success,
 * and OnUpdateEnd runs Init, whose last step reports to InitEnd. The steps are chained by
 * callbacks, so one that does not report back leaves start-up waiting at that point. Update does
 * nothing until InitEnd has set the flag it tests. The static members are put back by one reset
 * hook, which singleManagers registers.
 */
#include "shell/ZtGame.h"

#include "combat/effects/ParticleManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimerSimple.h"
#include "platform/cutscene/DirectorRuntimeHelper.h"
#include "login/platform/BIManager.h"
#include "login/platform/NotificationManager.h"
#include "login/service/ServiceManager.h"
#include "net/NetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "resources/update/UpdateController.h"
#include "shell/GameInitController.h"
#include "shell/GameStateManager.h"
#include "world/entities/EntityManager.h"
#include "world/scene/LoadingController.h"

namespace zt {

// The list is built on the first call, and the reset hook is registered with it exactly once. That
// is why other methods call this just for its side effect. The hook calls this function again,
// which is fine because it runs after the list exists.
std::vector<SingleManager*>& ZtGame::singleManagers() {
    static std::vector<SingleManager*> list = [] {
        engine::StaticState::AddResetHook([] {
            ZtGame::singleManagers().clear();
            ZtGame::instance_ = nullptr;
            ZtGame::running_ = true;
            ZtGame::startFailure_.reset();
        });
        return std::vector<SingleManager*>();
    }();
    return list;
}

// Prefers a component already on the game object and adds one only if there is none, then keeps
// it, so repeated calls give the same controller.
GameInitController* ZtGame::initController() {
    if (!initController_) {
        initController_ = gameObject()->GetComponent<GameInitController>();
        if (!initController_) initController_ = gameObject()->AddComponent<GameInitController>();
    }
    return initController_.get();
}

void ZtGame::Start() {
    singleManagers();  // the reset hook exists before the first static is set
    instance_ = this;
    running_ = true;
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    LoadingController::init();
    GameStateManager* states = SingleBase<GameStateManager>::GetInstance();
    // Raised before Init and the first state change, so both already run with the flag set.
    states->SetIniting(true);
    states->Init();
    states->SetActiveState(0);
    ServiceManager::instance()->StartLoadServiceConf(ZT_DELEGATE(this, &ZtGame::LoadUpdateConfEnd));
}

void ZtGame::ReportStartFailure(StartFailure failure) {
    singleManagers();  // the reset hook exists before the first static is set
    if (!startFailure_) startFailure_ = std::move(failure);
}

void ZtGame::LoadUpdateConfEnd(int code) {
    // 1: the packaged files are read; the update check waits for the server list.
    if (code == 1) return;
    if (code != 0) {
        // The shell stays in the start state; say so rather than sit silently.
        engine::Debug::LogError("ZtGame: the service configuration did not load (code " + std::to_string(code) +
                                "); start-up cannot go on");
        ReportStartFailure({ServiceManager::ServiceConfAddress(), code, ServiceManager::CodeMeaning(code)});
        return;
    }
    // Set before BeginUpdate: should the update finish within that call, start-up could run on to
    // GoLoginState, which goes nowhere without this flag.
    serviceConfLoaded_ = true;
    UpdateController::get_instance()->BeginUpdate();
}

void ZtGame::OnUpdateEnd() { Init(); }

void ZtGame::Init() {
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    DirectorRuntimeHelper::SetUseRuntimeLists(true);
    BIManager* bi = BIManager::GetInstance();
    bi->BIInit();
    const ADIDConfg& identity = ServiceManager::PackADIDConfg();
    // The tracker gets its identity before the first event is sent on the next line.
    bi->TrackInit(ServiceManager::TrueGameId(), BIManager::AppId, identity.m_PlatformCode, identity.m_AdId);
    bi->EventTrack(2, 0, "");
    initController()->Init(ZT_DELEGATE(this, &ZtGame::InitEnd));
}

void ZtGame::InitEnd() {
    engine::Debug::Log("ZtGame: start-up finished");
    // Has to precede GoLoginState, which tests it; it also lets Update start its work.
    inited_ = true;
    if (LoadingController* loading = LoadingController::instance()) loading->setProgress(1.0f);
    engine::Application::SetTargetFrameRate(30);
    GoLoginState();
    // The effect is parked at y = -1000 to stay out of view. If no instance comes back, start-up
    // ends without it.
    if (ParticleInstance* particle = Singleton<ParticleManager>::GetInstance()->GetParticleInstance(PreloadParticle, 7, 0))
        particle->SetPostion(0.0f, -1000.0f, 0.0f);
}

void ZtGame::GoLoginState() {
    // Needs both the configuration and the finished start-up. A call that comes too early is not
    // remembered, so it must be made again once both hold.
    if (serviceConfLoaded_ && inited_) SingleBase<GameStateManager>::GetInstance()->SetActiveState(2);
}

void ZtGame::Update() {
    if (!instance_ || !inited_) return;
    const float deltaTime = engine::Time::deltaTime();
    auto& managers = singleManagers();
    // Walks by index and reads the size on each pass, so a manager may add another during its
    // update: the new one goes to the end and is updated in the same frame. Iterators could be
    // invalidated by that.
    for (size_t i = 0; i < managers.size(); ++i)
        if (SingleManager* manager = managers[i]) manager->DoUpdate(deltaTime);
    TimerSimple::GetInstance()->Update();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->Update();
    MgrBase::UpdateAll(deltaTime);
    // Entities come last, so they see what the managers, timers and events changed in this frame.
    Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), deltaTime);
}

void ZtGame::OnApplicationQuit() {
    singleManagers();  // a game that quits before its start still has its state reset
    // Lowered before the managers are cleared, so destroy handlers set off by the clearing already
    // see that the game is quitting.
    running_ = false;
    MonoBehaviourSingle<NetManager>::GetInstance()->Clear();
    XmlConfigManager::GetInstance()->Clear();
    XmlSheetConfigManager::GetInstance()->Clear();
}

void ZtGame::OnApplicationFocus(bool focus) {
    auto* notifications = Singleton<NotificationManager>::GetInstance();
    if (focus)
        notifications->ClearPushMsg(1);
    else
        notifications->UpdatePushMsg(1);
}

// Goes back to the rate InitEnd sets; change both numbers together.
void ZtGame::SetFrameRate() { engine::Application::SetTargetFrameRate(30); }
void ZtGame::ClearFrameRate() { engine::Application::SetTargetFrameRate(0); }

}  // namespace zt
