#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zt {

class Flashscale;

// A scene's own rain and snow on the game clock (not the server's weather):
// world-mapped weather textures, a screen effect on the camera rig, rain
// particles on the followed object and lightning every flashInterval seconds
// of rain. rainDay and snowDay run one weather once.
class WeatherSystemBak : public engine::MonoBehaviour {
public:
    // One kind's time line and where it stands on it.
    struct Track {
        float space = 150.0f;
        float weather = 60.0f;
        float begin = 8.0f;
        float end = 20.0f;
        float pass = 0.0f;
        bool running = false;
        int phase = 0;

        // A scene sets the four times; where the time line stands is run-time state.
        static void Fields(engine::RecordFields<Track>& f) {
            f.Field("space", &Track::space)
                .Field("weather", &Track::weather)
                .Field("begin", &Track::begin)
                .Field("end", &Track::end);
        }
    };

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInitWeather();
    void setTarget(engine::Transform* t);
    void loadEffect();
    void initWeatherProgress();
    void rainDay(float length, float pass);
    void snowDay(float length, float pass);
    void playRain(bool on);
    void playSnow(bool on);
    void onRainStatusChange(int phase);
    void onUpdataRain(int phase, float k);
    void onSnowStatusChange(int phase);
    void onUpdataSnow(int phase, float k);
    void playFlash();
    // Whole flash intervals since the rain began.
    int getTimeFlashCount() const;
    void OnSound2Finish() { soundPlaying = false; }

    // An inspector value of the test header; nothing reads it.
    int TestEvent = 0;
    engine::Ref<engine::Transform> userTarget;
    bool enableWorldTime = true;
    engine::Vector2 worldOffset{0.0f, 0.0f};
    engine::Vector2 worldSize{256.0f, 256.0f};

    bool enableRain = false;
    float rainVectorScale[2] = {1.0f, 0.5f};
    float rainStrength = 1.2f;
    Track rain;
    engine::Color rainColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    std::shared_ptr<engine::Texture> rainTexture1;
    std::shared_ptr<engine::Texture> rainTexture2;
    engine::Ref<engine::GameObject> rainEffect;
    engine::MaterialPtr rainMaterial;
    engine::Ref<engine::GameObject> rainParticle;
    bool rainLoop = true;
    engine::Vector2 rainVector;

    float brightness = 1.0f;
    float flashInterval = 5.0f;
    int flashCount = 2;
    float flashDuration = 0.2f;

    bool enableSnow = true;
    float snowStrength = 1.0f;
    float snowVectorScale = 0.4f;
    Track snow;
    engine::Vector2 snowTiling{100.0f, 100.0f};
    std::shared_ptr<engine::Texture> snowTexture1;
    std::shared_ptr<engine::Texture> snowTexture2;
    engine::Ref<engine::GameObject> snowEffect;
    engine::MaterialPtr snowMaterial;
    engine::Ref<engine::ParticleSystem> snowDrop;
    bool snowLoop = true;
    engine::Vector2 snowVector;

    int flashCounter = 0;
    bool soundPlaying = false;

private:
    void BindRain();
    void BindSnow();
    void initPassTime(Track& track, float time);
    void updateTime(Track& track);
    static void FixTimes(Track& track);
    void SetRainVector(float k);
    void ShowRainParticles(bool on);
    // clamp01((space + weather - pass) * 0.5 / begin): the fade-out read as the scenes were tuned.
    static float FadeOutValue(const Track& track);

    engine::Ref<engine::Camera> cachedCamera;
    engine::Ref<Flashscale> flash;
    std::function<void(bool)> playCallback;
    std::function<void(int)> evectCallback;
    std::function<void(int, float)> updateCallback;
    engine::Ref<engine::ParticleSystem> rainParticleSystem;
};

}  // namespace zt
