#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "core/Singleton.h"

namespace zt {

// Manager of particle effects; for now it holds no state of its own.
class ParticleManager : public Singleton<ParticleManager> {
public:
    // No effect resources are loaded yet, so no instance is available.
    engine::GameObject* GetParticleInstance(std::string_view name, int kind, bool flag) { return nullptr; }
};

}  // namespace zt
