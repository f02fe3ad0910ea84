#pragma once

#include <functional>
#include <string_view>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Object.h"

namespace zt {

class ParticleInstance;

// The particle effects the interface plays, kept by the effects (the shell
// installs them). The plain default makes no instance, so nothing plays.
class IUiParticles {
public:
    using Loaded = std::function<void(ParticleInstance*)>;

    virtual ~IUiParticles() = default;
    // An effect instance by name, of the particle type, on the layer; null
    // for none.
    virtual engine::Ref<ParticleInstance> Take(std::string_view name, int particleType, int layer) { return {}; }
    virtual bool IsAlive(const engine::Ref<ParticleInstance>& instance) const { return false; }
    // An instance with nothing to show (a stand-in, or one whose load failed).
    virtual bool IsEmpty(const engine::Ref<ParticleInstance>& instance) const { return true; }
    virtual engine::GameObject* ObjectOf(const engine::Ref<ParticleInstance>& instance) const { return nullptr; }
    virtual void Play(const engine::Ref<ParticleInstance>& instance) {}
    virtual float Duration(const engine::Ref<ParticleInstance>& instance) const { return 0.0f; }
    virtual void OnLoaded(const engine::Ref<ParticleInstance>& instance, Loaded callback) {}
    // Back to the effects' cache.
    virtual void GiveBack(const engine::Ref<ParticleInstance>& instance) {}
};

inline IUiParticles& UiParticles() {
    static IUiParticles fallback;
    return services::Slot<IUiParticles>::Get(fallback);
}

}  // namespace zt
