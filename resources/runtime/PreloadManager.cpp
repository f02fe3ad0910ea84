/*
 * Turns configuration lists, task events, scene lists and notices into preload requests, and
 * passes them to `PreloadSources()` and the UI manager. Task events lead through `PreloadTaskRes`
 * to the same two list helpers that the scene's lists use. NPC models come from `PreloadNpc`,
 * which records them in `preloadedNpcs` when asked to, and `Clear` hands those back. A missing
 * configuration, player or task simply means that nothing is loaded.
 */
#include "resources/runtime/PreloadManager.h"

#include <optional>
#include <utility>

#include "config/ConfCharacterSheet.h"
#include "config/ConfPortrait.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Number.h"
#include "resources/runtime/PreloadSources.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
// Registration and removal both build their delegates through these helpers, so they name the same
// object and method.
EventDelegate InitHandler(PreloadManager* self) {
    return ZT_DELEGATE(self, &PreloadManager::TaskInitTriggerPreloadRes);
}
EventDelegate UpdateHandler(PreloadManager* self) { return ZT_DELEGATE(self, &PreloadManager::TaskTriggerPreloadRes); }
}  // namespace

PreloadManager::~PreloadManager() {
    // No late event into a manager that is gone.
    if (registered_ && MonoBehaviourSingle<ClientEventManager>::HasInstance()) {
        ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        events->UnRegisterEvent(TaskListInitEvent, InitHandler(this));
        events->UnRegisterEvent(TaskUpdateEvent, UpdateHandler(this));
    }
}

void PreloadManager::OnInit() {
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(TaskListInitEvent, InitHandler(this));
    events->RegisterEvent(TaskUpdateEvent, UpdateHandler(this));
    registered_ = true;
}

// Looked up on first use and then remembered. A failed lookup is not remembered, so the next call
// tries again.
const ConfPreload* PreloadManager::get_preloadConfig() {
    if (!preloadConfig_)
        preloadConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPreload>(ConfigName, "PreloadManager");
    return preloadConfig_;
}

void PreloadManager::StartGamePreloadRes() {
    if (startPreloaded) return;
    // Set before the configuration is looked up, so a call that finds none counts as the one run.
    // `Clear` leaves the flag alone, and a reconnect therefore does not repeat the start lists.
    startPreloaded = true;
    const ConfPreload* config = get_preloadConfig();
    if (!config) return;
    for (const std::string& name : config->start_fx_res()) PreloadSources().PreloadEffect(name, StartKind);
    for (const std::string& name : config->start_ui_res())
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false);
    for (std::int32_t id : config->start_npc_id()) PreloadNpc(id, false);
}

void PreloadManager::EnterGamePreloadRes() {
    engine::Debug::Log("PreloadManager: world resources preloaded");
    const ConfPreload* config = get_preloadConfig();
    const std::optional<std::int32_t> userLevel = PreloadSources().UserRoleLevel();
    if (!config || !userLevel) return;
    const std::int32_t level = *userLevel;
    // Both ends of the range are included: an entry for levels 10 to 20 loads at 10 and at 20, but
    // not at 21.
    auto eligible = [level](const ConfPreloadRes& entry) {
        return entry.min_level() <= level && level <= entry.max_level();
    };
    for (const ConfPreloadRes& entry : config->fx_res())
        if (eligible(entry)) PreloadSources().PreloadEffect(entry.key(), EnterKind);
    for (const ConfPreloadRes& entry : config->ui_res())
        if (eligible(entry)) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(entry.key(), false);
    for (const ConfPreloadRes& entry : config->npc_res()) {
        if (!eligible(entry)) continue;
        std::int32_t id = 0;
        // Keys are text even for NPCs. One that is not a number becomes 0, which `PreloadNpc`
        // turns away.
        if (!runtime::Int32::TryParse(entry.key(), id)) id = 0;
        PreloadNpc(id, true);
    }    engine::Debug::Log("PreloadManager: world resources preloaded");
}

// Stops quietly at an id of 0 or less, at a missing sheet row and when no model is made. With
// `keep`, the model is tracked until `Clear`.
void PreloadManager::PreloadNpc(std::int32_t sheetId, bool keep) {
    if (sheetId <= 0) return;
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        sheetId, "ConfCharacterSheet", true);
    if (!row) return;
    std::optional<engine::Ref<ActorInstance>> instance = PreloadSources().CreateNpcModel(row, NpcInstanceName);
    if (!instance) return;
    // Kept from the original: the start-of-game models stay in the scene untracked.
    if (keep) preloadedNpcs.push_back(std::move(*instance));
}

// Neither loop stops at its first match, so several entries for the same task and status are all
// loaded.
void PreloadManager::PreloadTaskRes(std::int32_t taskId, std::int32_t status) {
    if (taskId <= 0 || status == 0) return;
    const ConfPreload* config = get_preloadConfig();
    if (!config) return;
    for (const ConfTaskPreloadRes& task : config->task_preload()) {
        if (task.id() != taskId) continue;
        for (const ConfTaskStatusPreloadRes& entry : task.status()) {
            if (entry.task_status() != status) continue;
            PreloadFxResList(&entry.fx_res());
            PreloadCinemaResList(&entry.cinema_res());
        }
    }
}

void PreloadManager::TaskInitTriggerPreloadRes(const ClientEvent&) {
    // A copy: a preload may touch the task list.
    for (const auto& [id, status] : PreloadSources().TaskStatuses()) PreloadTaskRes(id, status);
}

// The event carries only the task id that is read here; the status comes from the task list, and a
// task not found there loads nothing.
void PreloadManager::TaskTriggerPreloadRes(const ClientEvent& event) {
    std::int32_t taskId = 0;
    if (!event.GetParameter(0, taskId)) return;
    if (const std::optional<std::int32_t> status = PreloadSources().TaskStatus(taskId)) PreloadTaskRes(taskId, *status);
}

// Null stands for no list, which is what a scene without one returns.
void PreloadManager::PreloadFxResList(const std::vector<std::string>* names) {
    if (!names) return;
    for (const std::string& name : *names) PreloadSources().PreloadEffect(name, TriggerKind);
}

void PreloadManager::PreloadCinemaResList(const std::vector<std::int32_t>* ids) {
    if (!ids) return;
    for (std::int32_t id : *ids) PreloadSources().PreloadCutscene(id);
}

void PreloadManager::LoadSceneTriggerPreloadRes() {
    IPreloadSources& sources = PreloadSources();
    PreloadFxResList(sources.ScenePreloadEffects());
    PreloadCinemaResList(sources.ScenePreloadCinemas());
}

// The two parts are independent: an id of 0 or less skips the cutscene but not the effects.
void PreloadManager::OnPreloadNotify(std::int32_t cinemaId, const std::string& effectList) {
    if (cinemaId > 0) PreloadSources().PreloadCutscene(cinemaId);
    if (effectList.empty()) return;
    // Every part, empty ones too: the effect manager skips empty names.
    std::size_t start = 0;
    while (true) {
        const std::size_t semicolon = effectList.find(';', start);
        // "a;;b" gives "a", "" and "b", and "a;" gives "a" and "". For the last part `semicolon`
        // is `npos`, so the count is larger than the rest of the text and `substr` stops at its
        // end.
        PreloadSources().PreloadEffect(effectList.substr(start, semicolon - start), TriggerKind);
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
}

// Also runs on a reconnect. The cached configuration and the event registration stay, so later
// task events go on preloading.
void PreloadManager::Clear() {
    for (const auto& npc : preloadedNpcs) PreloadSources().ReleaseNpcModel(npc);
    preloadedNpcs.clear();
    PreloadSources().UnloadPreloadedEffects();
}

}  // namespace zt
