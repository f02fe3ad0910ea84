#pragma once

#include "core/Singleton.h"

namespace zt {

// The server the client simulates for its own entities; it feeds the entity
// message handler through client events 3001 to 3005. So far it keeps the
// scene it was last told of, and counts the times its entities were all
// destroyed (none are built yet).
class SimpleServerEntityManager : public Singleton<SimpleServerEntityManager> {
public:
    void OnChangeSceneNotify(int sceneId) {
        lastSceneId = sceneId;
        ++sceneChanges;
    }
    void DestoryAllEntity() { ++destroys; }

    int lastSceneId = 0;
    int sceneChanges = 0;
    int destroys = 0;
};

}  // namespace zt
