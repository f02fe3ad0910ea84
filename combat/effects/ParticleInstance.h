#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "combat/effects/ParticleResMgr.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ParticleInstance;
using ParticleLoadedComplete = std::function<void(ParticleInstance*)>;

// One pooled particle effect on its own root object. It may be a fake (no
// particle object, handed out beyond the quality limits) or a failed load;
// either plays, stops, moves and ends like a real one but shows nothing.
class ParticleInstance : public engine::MonoBehaviour {
public:
    static constexpr float DefaultDuration = 5.0f;
    // Materials whose name starts with this are left alone by the interface switch.
    static constexpr const char* UiSkipPrefix = ParticleResMgr::IdleLayerName;
    static constexpr const char* UiParticleKeyword = "UI_PARTICLE_CLIP";

    void Update() override;
    void OnDestroy() override { Clear(true); }

    void LoadRes(const std::string& name, bool fake, int layer);
    void UnLoadRes();
    bool OnParticleLoaded(const std::string& name, engine::GameObject* object);
    bool AddLoadedCallBack(ParticleLoadedComplete callback);
    void Play();
    void Stop();
    void SetPostion(float x, float y, float z);
    void SetPostion(const engine::Vector3& p) { SetPostion(p.x, p.y, p.z); }
    void LookAtTarget(float x, float y, float z);
    void LookAtTarget(const engine::Vector3& p) { LookAtTarget(p.x, p.y, p.z); }
    void SetDuration(bool loop, float seconds);
    bool IsEnd() const;
    float GetLeftTime() const;
    void SetAutoRemove(bool detach, float delaySeconds);
    void _SetUIParticleOption(bool on);
    void Clear(bool unloadRes);

    engine::GameObject* root();
    engine::Transform* rootTran();
    int get_layer() const { return layer; }
    void set_layer(int value);
    int get_particleType() const { return particleType; }
    void set_particleType(int value) { particleType = value; }
    int get_Id() const { return Id; }
    void set_Id(int value) { Id = value; }
    bool get_useFake() const { return useFake; }
    void set_useFake(bool value) { useFake = value; }
    bool get_loadFailed() const { return loadFailed; }
    bool get_loaded() const { return loaded; }
    bool get_playing() const { return playing; }
    bool get_autoRemove() const { return autoRemove; }
    bool empty() const { return useFake || loadFailed; }
    float Duration() const;
    float StartTime() const;
    const std::string& get_particleName() const { return particleName; }
    engine::GameObject* get_ParticleObj() const { return ParticleObj.get(); }
    engine::Transform* ParticleTran() const { return ParticleObj ? ParticleObj->transform() : nullptr; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems();
    const std::vector<engine::Ref<engine::TrailRenderer>>& TrailRender();
    bool IsLoading() const { return loadRoutine.IsValid() && !loadRoutine.IsFinished(); }

private:
    void ReleaseObject(engine::GameObject* object, const std::string& name);

    ParticleLoadedComplete loadedCallback;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Transform> rootTran_;
    std::string particleName;
    int layer = 0;
    bool autoRemove = false;
    float removeTime = 0;
    int Id = 0;
    engine::Ref<engine::GameObject> ParticleObj;
    bool useFake = false;
    bool loaded = false;
    bool loadFailed = false;
    engine::Coroutine loadRoutine;
    bool playing = false;
    int particleType = 0;
    bool systemsFound = false;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenders;
    engine::Ref<engine::ParticleSystem> mainSystem;
    ParticleComplete completeCallback;
    // Which load a completion answers: a completion for an earlier load
    // (the instance was cleared or reused meanwhile) gives its object back.
    std::uint32_t loadSerial = 0;
    bool hasDuration = false;
    bool durationLoop = false;
    float fixedDuration = 0;
    float playStartTime = 0;
};

}  // namespace zt
