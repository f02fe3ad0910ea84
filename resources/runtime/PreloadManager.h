#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"

namespace zt {

class ActorInstance;
class ConfPreload;

// Warms the owning managers' caches before content is needed, from the
// "ConfPreload" configuration: effects, hidden panels and inactive NPC models
// at the start of the game (once per run), the level-matched lists on entering
// the world, the effects and cutscenes of task statuses (events 1006 and
// 1009), the scene's lists and the server's preload notice. It keeps only the
// NPC models of the enter-game list, given back by `Clear`.
class PreloadManager : public Singleton<PreloadManager> {
public:
    static constexpr const char* ConfigName = "ConfPreload";
    static constexpr const char* NpcInstanceName = "PreloadNpc";
    static constexpr int TaskListInitEvent = 1006;
    static constexpr int TaskUpdateEvent = 1009;
    // Effect preload kinds: start of game (kept for the run), entering the world, the rest.
    static constexpr int StartKind = 0;
    static constexpr int EnterKind = 1;
    static constexpr int TriggerKind = 2;

    ~PreloadManager() override;
    void OnInit() override;
    void OnReConnect() override { Clear(); }
    void Clear() override;

    const ConfPreload* get_preloadConfig();
    void StartGamePreloadRes();
    void EnterGamePreloadRes();
    void LoadSceneTriggerPreloadRes();
    void OnPreloadNotify(std::int32_t cinemaId, const std::string& effectList);
    void TaskInitTriggerPreloadRes(const ClientEvent& event);
    void TaskTriggerPreloadRes(const ClientEvent& event);
    void PreloadTaskRes(std::int32_t taskId, std::int32_t status);
    void PreloadNpc(std::int32_t sheetId, bool keep);
    void PreloadFxResList(const std::vector<std::string>* names);
    void PreloadCinemaResList(const std::vector<std::int32_t>* ids);

    bool startPreloaded = false;
    std::vector<engine::Ref<ActorInstance>> preloadedNpcs;

private:
    const ConfPreload* preloadConfig_ = nullptr;
    bool registered_ = false;
};

}  // namespace zt
