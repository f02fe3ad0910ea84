#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/engine/Debug.h"

namespace zt {

// Manager of start-resource preloading; for now it holds no state of its own.
class PreloadManager : public Singleton<PreloadManager> {
public:
    // Preloads the start resources once per run.
    void StartGamePreloadRes() { started_ = true; }
    bool started() const { return started_; }
    // Preloads the effects and cutscenes the current scene names.
    void LoadSceneTriggerPreloadRes() { ++scenePreloads_; }
    int scenePreloads() const { return scenePreloads_; }
    // Preloads what the world needs once the player is in it.
    void EnterGamePreloadRes();
    // Forgets what was preloaded for the world.
    void Clear() override;
    int enterGamePreloads() const { return enterGamePreloads_; }
    // What the server announces for the coming scene: a cutscene and an
    // effect list; kept (the last announcement) for the loads to pick up.
    void OnPreloadNotify(int preCinema, const std::string& preFx) {
        announcedCinema = preCinema;
        announcedFx = preFx;
    }
    int announcedCinema = 0;
    std::string announcedFx;

private:
    bool started_ = false;
    int scenePreloads_ = 0;
    int enterGamePreloads_ = 0;
};

inline void PreloadManager::EnterGamePreloadRes() {
    ++enterGamePreloads_;
    engine::Debug::Log("PreloadManager: world resources preloaded");
}

inline void PreloadManager::Clear() { enterGamePreloads_ = 0; }

}  // namespace zt
