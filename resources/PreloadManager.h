#pragma once

#include "core/Singleton.h"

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

private:
    bool started_ = false;
    int scenePreloads_ = 0;
};

}  // namespace zt
