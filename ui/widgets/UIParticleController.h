#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class ParticleInstance;
class UIParticleWidget;

// Plays a named effect of the particle manager under its own object, drawn
// in the panel order through the particle widget beside it. A hidden panel
// gives its effects back (OnDisable).
class UIParticleController : public engine::MonoBehaviour {
public:
    // The play mode that plays the effect as soon as the component wakes.
    static constexpr int PlayOnAwake = 2;
    static constexpr int InterfaceParticleType = 6;
    static constexpr const char* InterfaceLayerName = "UI";

    std::string m_EffectName;
    int m_PlayMode = 1;
    engine::Ref<ParticleInstance> mInstance;
    engine::Ref<UIParticleWidget> mParticleWidget;
    std::function<void()> onLoaded;
    // Every Play, Play(name) and Stop asked of it, in order ("Play",
    // "Play <name>", "Stop"), for the panels' tests.
    std::vector<std::string> calls;

    void Awake() override;
    void OnDisable() override { UnLoadEffect(); }

    // False without an effect name.
    bool Play();
    // False for an empty name; the same name plays the loaded instance again.
    bool Play(const std::string& name);
    void Stop();
    float Duration() const;

    void LoadEffect();
    void ParticleLoadedComplete(ParticleInstance* instance);
    void UnLoadEffect();

private:
    void PlayInstance();
};

}  // namespace zt
