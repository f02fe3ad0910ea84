#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of start-resource preloading; for now it holds no state of its own.
class PreloadManager : public Singleton<PreloadManager> {
public:
    // Preloads the start resources once per run.
    void StartGamePreloadRes() { started_ = true; }
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace zt
