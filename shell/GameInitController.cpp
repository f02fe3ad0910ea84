/*
 * Runs the game's start-up as a chain of coroutines and feeds the loading bar meanwhile. Init
 * keeps the completion and starts the resource explorer, whose callback starts InitAsync; that
 * loads configuration, brings up the managers in three stages and then calls the completion. Each
 * stage writes its own progress field, and Update blends them for LoadingController while
 * isRunning holds. A configuration file that cannot be opened ends start-up, whereas failures
 * caught in the XML and manager stages are logged and passed over.
 */
#include "shell/GameInitController.h"

#include <cstring>
#include <exception>

#include "combat/fight/ActionReportManager.h"
#include "combat/effects/ShadowManager.h"
#include "config/ConfAllSheetProto.h"
#include "config/ConfigStream.h"
#include "config/ProtoBufInheritSupport.h"
#include "config/SheetDatabase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientTime.h"
#include "core/ComponentPool.h"
#include "features/chat/VoiceManager.h"
#include "features/cutscene/BubbleTalkMgr.h"
#include "features/cutscene/NPCManager.h"
#include "features/cutscene/OpenVideoManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildHotpotController.h"
#include "features/team/TeamOperationTable.h"
#include "login/platform/CrsahManager.h"
#include "login/platform/NotificationManager.h"
#include "login/platform/PlatformManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Debug.h"
#include "resources/runtime/AtlasManager.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/update/UpdateController.h"
#include "richtext/StringEnricherMgr.h"
#include "richtext/strings/SystemLangMrg.h"
#include "shell/AudioConfigManager.h"
#include "shell/GameStateManager.h"
#include "shell/LogicManager.h"
#include "shell/SoundManager.h"
#include "shell/ZtGame.h"
#include "shell/ZtQualitySetting.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ActorAssembleMgr.h"
#include "world/CustomManager.h"
#include "world/scene/LoadingController.h"
#include "world/camera/TPCamera.h"

namespace zt {

namespace {
// An exception_ptr can be examined only by rethrowing it. The pointer must not be null, which
// holds for the callers here, as they pass current_exception from inside a catch block.
std::string What(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void GameInitController::Init(Action onDone) {
    UpdateController::UpdateLog("GameInitController: start-up begins");
    // Set before the resources load, so that Update already moves the bar during that phase.
    isRunning = true;
    onDone_ = std::move(onDone);
    std::string label = SystemLangMrg::GetSystemLang(13);
    if (LoadingController* loading = LoadingController::instance()) loading->SetLabel(label);
    InitResources();
}

void GameInitController::InitResources() {
    MonoBehaviourSingle<ResourceExplorer>::GetInstance()->Init(ZT_DELEGATE(this, &GameInitController::OnInitResourcesEnd));
}

void GameInitController::OnInitResourcesEnd() {
    resourcesReady = true;
    // InitAsync takes the Action by value, so the coroutine keeps its own copy across its
    // suspensions.
    StartCoroutine(InitAsync(onDone_));
}

float GameInitController::shader_progress() const {
    // Answers 0 until the explorer exists, which lets progress be asked at any time.
    return ResourceExplorer::HasInstance() ? ResourceExplorer::instance()->shader_progress() : 0.0f;
}

float GameInitController::progress() const {
    // The weights in each formula add up to 1. With shaders done, XML at half and the rest at 0,
    // the plain formula gives 0.45 + 0.225 = 0.675, the three-part ones 0.3 + 0.15 = 0.45. If both
    // flags are set, this first formula is the one used.
    if (compileSheetProto)
        return 0.3f * shader_progress() + 0.3f * progress_xml + 0.3f * progress_sheet_proto + 0.1f * progress_mgr;
    if (initSheetConfig)
        return 0.3f * shader_progress() + 0.3f * progress_xml + 0.3f * progress_sheet + 0.1f * progress_mgr;
    return 0.45f * shader_progress() + 0.45f * progress_xml + 0.1f * progress_mgr;
}

void GameInitController::Update() {
    if (!isRunning) return;
    if (LoadingController* loading = LoadingController::instance()) loading->setProgress(progress());
}

engine::IEnumerator GameInitController::InitAsync(Action onDone) {
    // Comes first because the later stages read through these configuration managers. If it
    // throws, nothing below runs and the completion is not called.
    ConfigMgrInit();
    co_yield StartCoroutine(InitXmlConfigAsync());
    if (initSheetConfig) co_yield StartCoroutine(InitSheetConfigAsync());
    if (compileSheetProto) co_yield StartCoroutine(CompileSheetProto());
    InitManager();
    co_yield StartCoroutine(InitSingleManagerAsync());
    // Must follow the single managers, since it shows a panel through ZtUIManager, which is
    // initialised there.
    InitManager2();
    while (!resourcesReady) co_yield nullptr;
    // Cleared before the completion runs, so Update no longer writes to the loading bar once the
    // next phase takes over.
    isRunning = false;
    if (onDone) {
        try {
            onDone();
        } catch (...) {
            engine::Debug::LogError("GameInitController: the start-up completion failed: " +
                                    What(std::current_exception()));
        }
    }
    UpdateController::UpdateLog("GameInitController: start-up ends");
}

void GameInitController::ConfigMgrInit() {
    try {
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    } catch (const ConfigFileOpenException& error) {
        // Start-up ends here as before; the program is told which file stopped it.
        ZtGame::ReportStartFailure({error.path(), error.errorCode(), std::strerror(error.errorCode())});
        throw;
    }
}

engine::IEnumerator GameInitController::InitXmlConfigAsync() {
    std::vector<std::string> names = XmlConfigManager::GetInstance()->GetAllXmls();
    if (names.empty()) {
        // An empty list counts as finished; otherwise this stage's share of the bar would stay
        // unfilled.
        progress_xml = 1.0f;
        co_return;
    }
    co_yield nullptr;
    co_yield nullptr;
    const size_t count = names.size();
    for (size_t i = 0; i < count; ++i) {
        try {
            // The result is dropped, as the call is made for the loading itself. The try covers
            // one name, so a damaged object costs a warning and the loop goes on.
            XmlConfigManager::GetInstance()->GetEntityXmlByName<PBEntityXml>(names[i]);
        } catch (...) {
            engine::Debug::LogWarning("GameInitController: configuration object " + names[i] +
                                      " failed to load: " + What(std::current_exception()));
        }
        progress_xml = static_cast<float>(i + 1) / static_cast<float>(count);
        co_yield nullptr;
    }
    progress_xml = 1.0f;
}

engine::IEnumerator GameInitController::InitSheetConfigAsync() {
    SheetDatabase* sheets = SheetDatabase::instance();
    std::vector<int> idsA = sheets->GetSheetItemIds(WarmSheetA);
    std::vector<int> idsB = sheets->GetSheetItemIds(WarmSheetB);
    std::vector<std::string> keys = sheets->GetSheetItemKeys(WarmSheetKeyed);
    const size_t total = idsA.size() + idsB.size() + keys.size();
    // Also keeps step from dividing by zero.
    if (total == 0) {
        progress_sheet = 1.0f;
        co_return;
    }
    size_t done = 0;
    auto* manager = XmlSheetConfigManager::GetInstance();
    // Returns whether to pause instead of pausing, because a co_yield inside the lambda would make
    // the lambda a coroutine of its own. The count runs on through all three loops: 120 items
    // pause after the 50th and the 100th. The captured locals live in the coroutine's frame, so
    // the references survive the pauses.
    auto step = [&]() -> bool {
        ++done;
        progress_sheet = static_cast<float>(done) / static_cast<float>(total);
        return done % 50 == 0;
    };
    for (int id : idsA) {
        manager->GetEntitySheetById<PBIEntitySheet>(id, WarmSheetA, true);
        if (step()) co_yield nullptr;
    }
    for (int id : idsB) {
        manager->GetEntitySheetById<PBIEntitySheet>(id, WarmSheetB, true);
        if (step()) co_yield nullptr;
    }
    for (const auto& key : keys) {
        manager->GetEntitySheetById<PBSEntitySheet>(key, true);
        if (step()) co_yield nullptr;
    }
    progress_sheet = 1.0f;
}

std::vector<std::string> GameInitController::GetAllSheetProto() {
    std::vector<std::string> names;
    const ConfAllSheetProto* all = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfAllSheetProto>(AllSheetProtoName);
    // A missing table gives an empty list, which CompileSheetProto treats as finished.
    if (!all) return names;
    for (const auto& info : all->all_sheets()) names.push_back(info.type_name());
    return names;
}

void GameInitController::Comp(const std::string& typeName) { ProtoBufInheritSupport::AddType(typeName); }

engine::IEnumerator GameInitController::CompileSheetProto() {
    std::vector<std::string> names = GetAllSheetProto();
    if (names.empty()) {
        progress_sheet_proto = 1.0f;
        co_return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        progress_sheet_proto = static_cast<float>(i) / static_cast<float>(names.size());
        // Skipping an unknown type also skips the pause below, so a frame may cover more than five
        // names.
        if (!ProtoBufInheritSupport::HasType(names[i])) continue;
        Comp(names[i]);
        if (i % 5 == 0) co_yield nullptr;
    }
    progress_sheet_proto = 1.0f;
}

void GameInitController::InitManager() {
    // One try covers the whole list, so the first failure skips the steps after it; order them
    // with that in mind.
    try {
        MonoBehaviourSingle<PlatformManager>::GetInstance()->Init();
        VoiceManager::instance()->Init();
        Singleton<NotificationManager>::GetInstance()->Init();
        Singleton<ClientTime>::GetInstance();
        ZtQualitySetting::Init();
        Singleton<GuildController>::GetInstance()->Init();
        // The first scene load and activity start of a session come before
        // anything else asks for the hot pot, and it must hear them.
        Singleton<GuildHotpotController>::GetInstance();
        Singleton<AudioConfigManager>::GetInstance()->Init();
        LogUnresolvedTeamOperationNames();
    } catch (...) {
        engine::Debug::LogWarning("GameInitController: manager start-up failed: " + What(std::current_exception()));
    }
}

engine::IEnumerator GameInitController::InitSingleManagerAsync() {
    // This is the game's shared list, not a copy, and the order of the pushes is the order of the
    // Init calls.
    auto& managers = ZtGame::singleManagers();
    managers.push_back(SingleBase<ComponentPool>::GetInstance());
    managers.push_back(SingleBase<CrsahManager>::GetInstance());
    managers.push_back(SingleBase<OpenVideoManager>::GetInstance());
    managers.push_back(SingleBase<SoundManager>::GetInstance());
    managers.push_back(SingleBase<ZtUIManager>::GetInstance());
    managers.push_back(SingleBase<CustomManager>::GetInstance());
    managers.push_back(SingleBase<NPCManager>::GetInstance());
    managers.push_back(SingleBase<BubbleTalkMgr>::GetInstance());
    managers.push_back(SingleBase<StringEnricherMgr>::GetInstance());
    managers.push_back(SingleBase<ActionReportManager>::GetInstance());
    managers.push_back(SingleBase<LogicManager>::GetInstance());
    managers.push_back(SingleBase<ActorAssembleMgr>::GetInstance());
    managers.push_back(SingleBase<GameStateManager>::GetInstance());
    const size_t count = managers.size();
    for (size_t i = 0; i < count; ++i) {
        // Access is by index because the shared vector might grow during a pause, which could
        // invalidate iterators. Entries added after count was taken are not initialised here.
        SingleManager* manager = managers[i];
        if (manager && !manager->inited() && !manager->initing()) {
            try {
                // Marked before Init, so code reached from inside it can see that this manager is
                // already under way.
                manager->SetIniting(true);
                manager->Init();
            } catch (...) {
                engine::Debug::LogWarning("GameInitController: manager initialisation failed: " +
                                          What(std::current_exception()));
                // A manager that never finished its Init is not run every frame
                // on half-made state.
                failedManagers_.push_back(manager);
                // The slot is emptied, not erased, so the indexes and count stay right; readers of
                // the list must accept null.
                managers[i] = nullptr;
            }
        }
        progress_mgr = static_cast<float>(i) / static_cast<float>(count);
        if (i % 3 == 0) co_yield nullptr;
    }
    progress_mgr = 1.0f;
}

void GameInitController::InitManager2() {
    // As in InitManager, a failure skips the remaining steps, yet InitAsync still goes on to the
    // completion.
    try {
        AtlasManager::Init();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        ShadowManager::Manager()->ShowShadow(true);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FirstPanel, true);
        // The camera may not exist yet, in which case its first state is not set here.
        if (TPCamera* camera = TPCamera::get_instance()) camera->ChangeState(FirstCameraState);
    } catch (...) {
        engine::Debug::LogWarning("GameInitController: late start-up failed: " + What(std::current_exception()));
    }
}

}  // namespace zt
