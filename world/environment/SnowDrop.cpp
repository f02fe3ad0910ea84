/*
 * Runs a snow particle system through the hooks of the timed weather: init loads it, play starts
 * or hides it, a phase change stops the emission and destruction removes it.
 */
#include "world/environment/SnowDrop.h"
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/GameObject.h"

namespace zt {

ZT_SCRIPT(SnowDrop, WeatherTimer) {
    t.Field("offset", &SnowDrop::offset);
    t.Field("useParticleDuration", &SnowDrop::useParticleDuration);
}

void SnowDrop::onInit() {
    if (!particle) particle = loadParticleSystem(ParticlePath, userTarget.get(), offset);
    // Needs the system loaded above; without one the weather time stays as it was.
    if (engine::ParticleSystem* system = particle.get(); system && useParticleDuration)
        _weatherTime = system->main.duration;
}

void SnowDrop::onPlay(bool on) {
    engine::ParticleSystem* system = particle.get();
    if (!system) return;
    if (on) {
        // Phase 3 leaves emission off, so a replay must switch it on again.
        system->emission.enabled = true;
        if (!system->gameObject()->activeSelf()) system->gameObject()->SetActive(true);
        system->Play();
    } else {
        system->Stop();
        system->gameObject()->SetActive(false);
    }
}

void SnowDrop::onStatusChange(int phase) {
    if (phase != 3) return;
    if (engine::ParticleSystem* system = particle.get()) system->emission.enabled = false;
}

void SnowDrop::OnDestroy() {
    engine::ParticleSystem* system = particle.get();
    if (!system) return;
    engine::GameObject* object = system->gameObject();
    // Detached first, so the parent loses it at once, whenever the destruction takes place.
    object->transform()->SetParent(nullptr);
    engine::Object::Destroy(object);
    particle = nullptr;
}

}  // namespace zt
