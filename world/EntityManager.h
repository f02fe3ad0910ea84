#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the entities in view; for now it holds no state of its own.
class EntityManager : public Singleton<EntityManager> {
public:
    // Every entity's per-frame update; there are no entities yet.
    void UpdateAllEntity(float time, float deltaTime) {}
};

}  // namespace zt
