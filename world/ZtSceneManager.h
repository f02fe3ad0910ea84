#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"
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

    // Rules of the current scene as the characters read them; the scene row
    // sets them once scenes are built.
    bool IsCity() const { return isCity_; }
    void set_IsCity(bool city) { isCity_ = city; }
    int GetMapRelation() const { return mapRelation_; }
    void set_MapRelation(int relation) { mapRelation_ = relation; }
    bool freshman_protec() const { return freshmanProtect_; }
    void set_freshman_protec(bool protect) { freshmanProtect_ = protect; }
    // Where the local player stands, kept by its character.
    const engine::Vector3& get_UserPosition() const { return userPosition_; }
    void set_UserPosition(const engine::Vector3& position) { userPosition_ = position; }

private:
    bool isCity_ = false;
    int mapRelation_ = 3;
    bool freshmanProtect_ = false;
    engine::Vector3 userPosition_;
    int loadedLevel_ = 0;
    int scene_id_ = 0;
    std::vector<int> loadRequests_;
};

}  // namespace zt
