#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace zt {

class Flashscale;

// What the weather component drives of a running weather.
class IWeatherDay {
public:
    virtual ~IWeatherDay() = default;
    virtual int Weather() const = 0;
    virtual bool IsFollowing() const = 0;
    virtual void BindFollow() = 0;
    virtual void DoAction(bool on) = 0;
    virtual void StartWeatherDay(float spaceTime, float weatherTime, float transitBeginTime, float transitEndTime) = 0;
    virtual void updateTime() = 0;
    virtual void Dispose() = 0;
};

// One weather on a fixed time line: a wait, the fade-in, the full weather
// and the fade-out, repeating when the weather has a finite length.
class BaseWeatherDay : public IWeatherDay {
public:
    int Weather() const override { return 0; }
    bool IsFollowing() const override { return following; }
    void BindFollow() override {}
    void DoAction(bool) override {}
    void StartWeatherDay(float spaceTime, float weatherTime, float transitBeginTime, float transitEndTime) override;
    void updateTime() override;
    void Dispose() override;

    virtual void PrepareData() {}
    virtual void ActionEvent(int) {}
    virtual void ActionUpdate(int, float) {}
    virtual void loadEffect() {}

    float get_passTime() const { return passTime; }
    int get_phase() const { return phase; }
    bool get_running() const { return running; }
    float get_globalIntensity() const { return globalIntensity; }
    engine::GameObject* get_effectObject() const { return effectObject.get(); }
    engine::GameObject* get_particleObject() const { return particleObject.get(); }

    static engine::MaterialPtr findMatrial(const std::string& fragment, engine::GameObject* root);
    static void initTransform(engine::Transform* t, engine::Transform* parent);
    void playParticle(engine::GameObject* go, bool on);

protected:
    void initPassTime();
    // An instance of the prefab at `path`, or null with the error logged.
    static engine::GameObject* LoadEffectPrefab(const std::string& path);
    static void DestroyEffect(engine::Ref<engine::GameObject>& effect);
    static void SetIntensityGlobals(float intensity);
    void SetRainVector(float k);
    float End() const { return spaceTime + weatherTime; }

    engine::Ref<engine::ParticleSystem> cachedParticle;
    float passTime = 0.0f;
    int phase = 0;
    bool running = false;
    float spaceTime = 10.0f;
    float weatherTime = 160.0f;
    float transitBeginTime = 8.0f;
    float transitEndTime = 20.0f;
    float rainVectorScale[2] = {1.0f, 0.4f};
    engine::Vector2 rainVector;
    float globalIntensity = 0.0f;
    bool globalIntensityDone = false;
    bool following = false;
    engine::Ref<engine::GameObject> effectObject;
    engine::MaterialPtr effectMaterial;
    engine::Ref<engine::GameObject> particleObject;
};

// Rain: a screen effect on the camera rig, particles on the player's model,
// the rain loop and lightning with thunder while it lasts.
class RainDay : public BaseWeatherDay {
public:
    static constexpr std::int32_t RainSound = 508010032;
    static constexpr std::int32_t ThunderSound = 508010033;

    int Weather() const override { return 1; }
    void PrepareData() override;
    void loadEffect() override;
    void BindFollow() override;
    void DoAction(bool on) override;
    void ActionEvent(int phase) override;
    void ActionUpdate(int phase, float k) override;
    void Dispose() override;

    float get_nextFlashTime() const { return nextFlashTime; }
    std::int64_t get_rainSoundId() const { return rainSoundId; }
    // The main camera's flash, added to it when missing; null without a camera.
    Flashscale* get_flash();

    float rainStrength = 1.2f;
    engine::Color rainColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    float brightness = 1.0f;
    float flashIntervalMax = 80.0f;
    float flashIntervalMin = 40.0f;
    float flashDuration = 0.2f;
    int flashCount = 2;

private:
    void _setNextFlashTime();
    void playFlash();

    float nextFlashTime = -1.0f;
    std::int64_t rainSoundId = 0;
    std::int64_t flashSoundId = 0;
    engine::Ref<Flashscale> flash;
};

// Snow and wind: one effect on the camera rig and the kind's keyword.
class SnowDay : public BaseWeatherDay {
public:
    int Weather() const override { return 2; }
    void loadEffect() override;
    void BindFollow() override;
    void DoAction(bool on) override;
    void ActionEvent(int phase) override;
    void Dispose() override;

protected:
    virtual const char* PrefabPath() const;
    virtual const char* Keyword() const;
};

class WindDay : public SnowDay {
public:
    int Weather() const override { return 3; }

protected:
    const char* PrefabPath() const override;
    const char* Keyword() const override;
};

}  // namespace zt
