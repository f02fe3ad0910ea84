#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace zt {

// One scene effect on its own weather clock: a cycle of _spaceTime without
// weather and _weatherTime with it, fading in over _transitBeginTime and out
// over _transitEndTime (phases 1, 2 and 3). The clock is the time since
// start-up, so every such effect of a scene agrees. A kind fills the hooks.
class WeatherTimer : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override { onPlay(false); }

    void SetTarget(engine::Transform* t);
    // Fades of 0 or less become 1 s; a weather no longer than both fades gets one second more.
    void initTime();
    void onInitWeather();
    void initWeatherProgress();

    // A prefab instance hung inactive under parent at zero local transform; null with the error logged.
    static engine::GameObject* loadGameObject(const std::string& path, engine::Transform* parent);
    static engine::ParticleSystem* loadParticleSystem(const std::string& path, engine::Transform* parent,
                                                      const engine::Vector3& offset = engine::Vector3::zero());
    // The same routines as the server's weather days use.
    static engine::MaterialPtr findMatrial(const std::string& fragment, engine::GameObject* root);
    static void initTransform(engine::Transform* t, engine::Transform* parent);

    int get_phase() const { return phase; }
    float get_passTime() const { return passTime; }
    bool get_running() const { return running; }

    engine::Ref<engine::Transform> userTarget;
    bool enableWorldTime = true;
    float _spaceTime = 150.0f;
    float _weatherTime = 60.0f;
    float _transitBeginTime = 8.0f;
    float _transitEndTime = 20.0f;
    bool requireTarget = true;

protected:
    virtual void onPlay(bool) {}
    virtual void onInit() {}
    virtual void onStatusChange(int) {}
    virtual void onUpdata(int, float) {}

    int phase = 0;
    float passTime = 0.0f;
    bool running = false;
    engine::Ref<engine::Camera> mainCamera;

private:
    bool Waiting() const { return requireTarget && !userTarget; }
};

}  // namespace zt
