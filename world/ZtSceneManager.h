#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Scene loading. The login scene has no content yet: a load completes at once.
// Game scenes are only recorded so far: the scene id asked for becomes the
// current one.
class ZtSceneManager : public Singleton<ZtSceneManager> {
public:
    using Action = runtime::Delegate<void()>;
    void LoadLoginScene(int levelId, const Action& onDone) {
        loadedLevel_ = levelId;
        if (onDone) onDone();
    }
    int loadedLevel() const { return loadedLevel_; }

    bool LoadScene(int sceneId) {
        loadRequests_.push_back(sceneId);
        if (sceneId == scene_id_) return false;
        scene_id_ = sceneId;
        return true;
    }
    int get_scene_id() const { return scene_id_; }
    const std::vector<int>& loadRequests() const { return loadRequests_; }

private:
    int loadedLevel_ = 0;
    int scene_id_ = 0;
    std::vector<int> loadRequests_;
};

}  // namespace zt
