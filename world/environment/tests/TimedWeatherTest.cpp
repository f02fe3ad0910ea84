/*
 * Runs the timed weather components on a stepped clock and checks their phases, fades and side
 * effects. A weather goes through a wait, a fade-in (phase 1), a full stretch (phase 2) and a
 * fade-out (phase 3), and the timer starts its cycle once it has a target. The tests set short
 * times, hand over the player and step frames of 0.25 s, so a frame count translates directly into
 * a position on the time line. Results are read from the components, the global shader state, the
 * particles and the main camera.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/render/Flashscale.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/environment/ShaderNames.h"
#include "world/environment/SnowDrop.h"
#include "world/environment/SwapMeshRain.h"
#include "world/environment/WeatherSystemBak.h"
#include "world/environment/WeatherTimer.h"

namespace zt {
namespace {

using engine::Vector3;

// Writes down the hooks the timer calls, with the time line's position.
class RecordingTimer : public WeatherTimer {
public:
    std::vector<std::string> heard;
    // Starts at -1 so that a timer that never reported a strength can be told from one that
    // reported 0.
    float lastK = -1.0f;

protected:
    void onInit() override { heard.push_back("init"); }
    void onPlay(bool on) override { heard.push_back(on ? "play on" : "play off"); }
    void onStatusChange(int p) override { heard.push_back(std::string("phase ") + std::to_string(p)); }
    // Kept out of heard on purpose: it comes with the running frames, and the exact list
    // comparisons in the tests would fail with it in there.
    void onUpdata(int, float k) override { lastK = k; }
};

class TimedWeatherTest : public testing::DataRootTest {
protected:
    // The camera sits under a rig and carries the tag by which Camera::main() finds it, which the
    // flash test depends on. The fixed seed makes random draws repeat from run to run.
    TimedWeatherTest() {
        auto* rig = engine::GameObject::Create("Rig");
        auto* view = engine::GameObject::Create("Main Camera");
        view->transform()->SetParent(rig->transform());
        view->AddComponent<engine::Camera>();
        view->SetTag("MainCamera");
        engine::Random::InitState(3);
    }
    // The fixture only creates the player. Each test hands it over itself, because the moment of
    // doing so starts the weather.
    engine::Transform* player = engine::GameObject::Create("Player")->transform();
    testing::FrameStepper frames;
};

TEST_F(TimedWeatherTest, StartFitsTheTimesToTheirFades) {
    struct Case {
        float weather, begin, end;
        float expectWeather, expectBegin, expectEnd;
    };
    // The weather must be longer than both fades together: 8 + 20 = 28, so 20 and 28 both become
    // 29 while 60 stays. In the last case the fades are first raised to 1 each, and 5 is already
    // longer than their sum of 2.
    const std::vector<Case> cases = {
        {20, 8, 20, 29, 8, 20},  // no longer than both fades: one second more
        {28, 8, 20, 29, 8, 20},  // exactly both fades is still too short
        {60, 8, 20, 60, 8, 20},
        {5, 0, -1, 5, 1, 1},     // fades of 0 or less become a second
    };
    for (const Case& c : cases) {
        auto* timer = engine::GameObject::Create("Timer")->AddComponent<RecordingTimer>();
        timer->_weatherTime = c.weather;
        timer->_transitBeginTime = c.begin;
        timer->_transitEndTime = c.end;
        // No target is set. One frame is enough for the times to be fitted, so the fitting does
        // not wait for the cycle.
        frames.Step(0.25f);
        EXPECT_EQ(timer->_weatherTime, c.expectWeather) << c.weather;
        EXPECT_EQ(timer->_transitBeginTime, c.expectBegin) << c.weather;
        EXPECT_EQ(timer->_transitEndTime, c.expectEnd) << c.weather;
    }
}

TEST_F(TimedWeatherTest, TimerRunsItsCycleOnceTheTargetIsThere) {
    // The seconds named below are positions on the game clock, so the test stops here if the clock
    // is already too far along for a start in the wait.
    ASSERT_LT(engine::Time::realtimeSinceStartup(), 0.5f);
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<RecordingTimer>();
    // These values place the wait at 0 to 1 s, the fade-in up to 2 s, the full phase up to 4 s and
    // the fade-out up to 5 s.
    timer->_spaceTime = 1.0f;
    timer->_weatherTime = 4.0f;
    timer->_transitBeginTime = 1.0f;
    timer->_transitEndTime = 1.0f;
    frames.StepFrames(2, 0.25f);
    EXPECT_TRUE(timer->heard.empty()) << "nothing runs without the target it requires";

    // The hooks fire inside SetTarget, before another frame is stepped.
    timer->SetTarget(player);
    EXPECT_EQ(timer->heard, (std::vector<std::string>{"init", "play off"})) << "started in the wait";
    timer->heard.clear();
    frames.StepFrames(2, 0.25f);  // from 0.5 s to 1.0 s: still the wait
    EXPECT_TRUE(timer->heard.empty());
    // At 1.25 s the fade-in is 0.25 s old, so k = 0.25 / 1. The weather is switched on before its
    // phase is announced.
    frames.Step(0.25f);
    EXPECT_EQ(timer->heard, (std::vector<std::string>{"play on", "phase 1"}));
    EXPECT_FLOAT_EQ(timer->lastK, 0.25f);
    frames.StepFrames(4, 0.25f);  // 2.25 s: full
    EXPECT_EQ(timer->heard.back(), "phase 2");
    // At 4.25 s the remaining 0.75 s of the one-second fade-out gives k = 0.75: the strength
    // counts down to the end.
    frames.StepFrames(8, 0.25f);  // 4.25 s: fading out
    EXPECT_EQ(timer->heard.back(), "phase 3");
    EXPECT_FLOAT_EQ(timer->lastK, 0.75f);
    // The clock reaches 5.25 s, yet the pass time is 0: what runs over the end is not carried into
    // the next cycle.
    frames.StepFrames(4, 0.25f);  // past 5 s: off and back to the start
    EXPECT_EQ(timer->heard.back(), "play off");
    EXPECT_FALSE(timer->get_running());
    EXPECT_EQ(timer->get_passTime(), 0.0f);
    EXPECT_EQ(timer->get_phase(), 3) << "the phase is kept to the next cycle";
}

// The snow loads its particles by a resource path, so the test first writes a small prefab asset
// into the data folder and only then gives the component a target.
TEST_F(TimedWeatherTest, SnowFallsUnderTheTargetForTheParticlesOwnDuration) {
    testing::PrefabBuilder prefab("SnowDrop");
    prefab.root().Add("ParticleSystem").Set(
        "main", testing::PrefabValue::Record({{"loop", true}, {"playOnAwake", false}, {"duration", 40.0f}}));
    engine::pb::Asset asset;
    asset.set_kind("Prefab");
    asset.set_name("SnowDrop");
    asset.set_data(prefab.Build().SerializeAsString());
    // The path is built from the component's own ParticlePath, so the file is found even if that
    // constant changes.
    const auto file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                      (std::string(SnowDrop::ParticlePath) + ".asset");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();

    auto* snow = engine::GameObject::Create("Snow")->AddComponent<SnowDrop>();
    snow->offset = Vector3(0, 5, 0);
    // Replaces the weather time with the particle system's duration, 40 s in the prefab above.
    // With a wait of 1 s the snow then ends at 41 s and starts fading at 40 s.
    snow->useParticleDuration = true;
    snow->_spaceTime = 1.0f;
    snow->_transitBeginTime = 1.0f;
    snow->_transitEndTime = 1.0f;
    frames.Step(0.25f);
    // Loads, attaches and hides the particles at once; the checks that follow run without another
    // frame.
    snow->SetTarget(player);
    engine::ParticleSystem* flakes = snow->particle.get();
    ASSERT_NE(flakes, nullptr);
    EXPECT_EQ(flakes->transform()->parent(), player);
    EXPECT_EQ(flakes->transform()->localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(snow->_weatherTime, 40.0f) << "the weather lasts as long as the particles";
    EXPECT_FALSE(flakes->gameObject()->activeSelf()) << "started in the wait";

    frames.StepFrames(4, 0.25f);  // past 1 s: falling
    EXPECT_TRUE(flakes->gameObject()->activeSelf());
    EXPECT_TRUE(flakes->isPlaying());
    EXPECT_TRUE(flakes->emission.enabled);
    // 5 + 156 frames are 40.25 s, just inside the last second. Emission stops here while the
    // object stays active, since switching it off now would make the falling flakes vanish.
    frames.StepFrames(156, 0.25f);  // past 40 s: fading out
    EXPECT_EQ(snow->get_phase(), 3);
    EXPECT_FALSE(flakes->emission.enabled) << "the flakes in the air still land";
    EXPECT_TRUE(flakes->gameObject()->activeSelf());
    frames.StepFrames(8, 0.25f);  // past 41 s: over
    EXPECT_FALSE(flakes->isPlaying());
    EXPECT_FALSE(flakes->gameObject()->activeSelf());

    // A Ref turns false when its object is destroyed, which a raw pointer cannot show. The
    // particles hang under the player, so they would outlive the snow object if the component did
    // not remove them itself.
    const engine::Ref<engine::GameObject> flakesObject = flakes->gameObject();
    engine::Object::Destroy(snow->gameObject());
    frames.StepFrames(2, 0.25f);
    EXPECT_EQ(player->childCount(), 0);
    EXPECT_FALSE(flakesObject) << "the particles go with the component";
}

TEST_F(TimedWeatherTest, AOneShotRainHalvesShortFadesAndEndsForGood) {
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<WeatherSystemBak>();
    weather->userTarget = player;
    frames.Step(0.25f);
    // Ten seconds is too short for the default fades, so both are cut to 10 / 2 = 5. They meet in
    // the middle and leave no full stretch.
    weather->rainDay(10.0f, 0.0f);
    EXPECT_EQ(weather->rain.begin, 5.0f);
    EXPECT_EQ(weather->rain.end, 5.0f);
    EXPECT_FALSE(weather->enableSnow);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ShaderNames::SnowKeyword));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(ShaderNames::RainStrength), 1.2f);

    // Ten frames are 2.5 s of the 5 s fade-in, so k = 0.5, and the y part follows k directly.
    frames.StepFrames(10, 0.25f);  // 2.5 s into the fade-in
    EXPECT_EQ(weather->rain.phase, 1);
    EXPECT_NEAR(weather->rainVector.y, 0.5f, 1e-4f) << "(0.5 k, 1.0 k) with k = 0.5";
    frames.StepFrames(20, 0.25f);  // 7.5 s: fading out
    EXPECT_EQ(weather->rain.phase, 3);
    EXPECT_TRUE(weather->enableRain);
    frames.StepFrames(12, 0.25f);  // past 10 s
    EXPECT_FALSE(weather->enableRain) << "a one-shot rain does not loop";
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    // Another 15 s is longer than the whole ten-second rain, so a second round would have begun
    // within it.
    frames.StepFrames(60, 0.25f);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ShaderNames::RainKeyword)) << "and never comes back";
}

// Fading out, the rain's screen vector follows the fade-out time while the
// material's amount is the time left × 0.5 over the fade-in time, as the
// scene weather always worked; unequal fades tell the two apart.
TEST_F(TimedWeatherTest, TheRainMaterialFadesOutOverTheFadeInTime) {
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<WeatherSystemBak>();
    weather->enableRain = true;
    weather->enableSnow = false;
    weather->userTarget = player;
    frames.Step(0.25f);
    // No rain effect prefab is installed: its material is given directly.
    weather->rainMaterial = std::make_shared<engine::Material>(nullptr);
    // A fresh track drops the progress made in the first frame. The new times put the rain between
    // 1 and 31 s, with the fade-out from 21 s.
    weather->rain = WeatherSystemBak::Track{};
    weather->rain.space = 1.0f;
    weather->rain.weather = 30.0f;
    weather->rain.begin = 4.0f;
    weather->rain.end = 10.0f;
    // At 28 s, 3 s are left: the material gets 3 × 0.5 / 4 = 0.375 and the vector 3 / 10 = 0.3. At
    // 30 s, 1 s is left, giving 0.125 and 0.1.
    for (auto [pass, amount, vector] : {std::tuple{28.0f, 0.375f, 0.3f}, std::tuple{30.0f, 0.125f, 0.1f}}) {
        // The loop below stops at 0.001 s short of the wanted time, so a rounding error in the
        // summed frames cannot add one frame too many.
        SCOPED_TRACE(pass);
        while (weather->rain.pass < pass - 1e-3f) frames.Step(0.25f);
        ASSERT_EQ(weather->rain.phase, 3);
        EXPECT_NEAR(weather->rainMaterial->GetFloat(ShaderNames::RainMaterialFloat), amount, 1e-4f);
        EXPECT_NEAR(weather->rainVector.y, vector, 1e-4f);
    }
}

// Joined 12.25 s into the game clock, 11.25 s into the rain: the two flashes
// already due are counted, not fired, and the next comes at 5 s × 3.
TEST_F(TimedWeatherTest, ASceneRainJoinedMidwayFlashesOnlyOnTheNextInterval) {
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<WeatherSystemBak>();
    weather->enableRain = true;
    weather->enableSnow = false;
    weather->rain.space = 1.0f;
    // Time passes without a target, so the rain has to work out its position from the clock when
    // it is joined: 49 × 0.25 = 12.25 s, less the wait of 1 s.
    frames.StepFrames(49, 0.25f);
    ASSERT_NEAR(engine::Time::time(), 12.25f, 1e-4f);
    weather->setTarget(player);
    EXPECT_EQ(weather->rain.phase, 2);
    // At one flash every 5 s, 11.25 s of rain covers the ones at 5 and 10 s. Starting the counter
    // at 0 would fire them late.
    EXPECT_EQ(weather->flashCounter, 2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    frames.StepFrames(14, 0.25f);  // rain time 14.75 s
    // The flash component may not be on the camera before the first flash, hence the null case,
    // and the pointer is fetched again after the next step.
    Flashscale* flash = camera->GetComponent<Flashscale>();
    EXPECT_TRUE(flash == nullptr || flash->plays() == 0) << "no burst of the flashes missed";
    frames.Step(0.25f);  // 15 s
    flash = camera->GetComponent<Flashscale>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->plays(), 1);
    EXPECT_EQ(flash->flashCount, 2);
    EXPECT_FLOAT_EQ(flash->flashDuration, 0.2f);
    EXPECT_FLOAT_EQ(flash->brightness, 1.0f);
    EXPECT_TRUE(flash->autoDisable);
    // 21 frames bring the rain to 20.25 s, where just one more flash has come due.
    frames.StepFrames(21, 0.25f);  // past 20 s
    EXPECT_EQ(flash->plays(), 2);
}

// The play calls work straight on the global shader state, so this test needs neither a target nor
// a frame. No second snow texture is set, which makes null the expected content of the rain's
// slot.
TEST_F(TimedWeatherTest, SnowTakesTheRainsTextureSlotEvenWithoutASecondTexture) {
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<WeatherSystemBak>();
    auto rainPicture = std::make_shared<engine::Texture2D>(2, 2);
    auto snowPicture = std::make_shared<engine::Texture2D>(4, 4);
    weather->rainTexture1 = rainPicture;
    weather->snowTexture1 = snowPicture;
    weather->worldSize = engine::Vector2(128.0f, 512.0f);
    weather->worldOffset = engine::Vector2(3.0f, 4.0f);
    weather->playRain(true);
    EXPECT_EQ(engine::Shader::GetGlobalTexture(ShaderNames::RainTexture), rainPicture);

    weather->playSnow(true);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(ShaderNames::SnowKeyword));
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    EXPECT_EQ(engine::Shader::GetGlobalTexture(ShaderNames::SnowTexture), snowPicture);
    EXPECT_EQ(engine::Shader::GetGlobalVector(ShaderNames::SnowTiling), engine::Vector4(100, 100, 0, 0));
    EXPECT_EQ(engine::Shader::GetGlobalTexture(ShaderNames::RainTexture), nullptr)
        << "the rain's picture does not stay under the snow";
    // The world map holds the reciprocal of the size, then the offset unchanged. Width and depth
    // differ here so that swapped axes would show.
    EXPECT_EQ(engine::Shader::GetGlobalVector(ShaderNames::WeatherWorldMap),
              engine::Vector4(1.0f / 128.0f, 1.0f / 512.0f, 3.0f, 4.0f));
}

TEST_F(TimedWeatherTest, RainMeshesLeapfrogSoEachStaysTwoIntervals) {
    auto* mesh = engine::GameObject::Create("RainMesh");
    auto* swap = engine::GameObject::Create("Swap")->AddComponent<SwapMeshRain>();
    swap->rainMesh = mesh;
    swap->target = player;
    // Well away from the origin, so a mesh that has not been placed yet cannot be mistaken for one
    // near the target.
    player->SetPosition(Vector3(100, 0, 100));
    // The second mesh is made by the component during this first frame, so it cannot be fetched
    // earlier.
    frames.Step(0.25f);
    engine::GameObject* second = swap->secondMesh.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), mesh->transform()->parent());

    // Frames of 0.25 s: a swap on every fifth frame (the timer must exceed 1 s).
    std::vector<engine::GameObject*> moved;
    Vector3 lastMesh = mesh->transform()->position();
    Vector3 lastSecond = second->transform()->position();
    // Four frames add up to exactly 1 s, which is not yet past the interval, so the fifth swaps.
    // Twenty frames therefore hold four swaps.
    for (int i = 0; i < 20; ++i) {
        frames.Step(0.25f);
        const Vector3 nowMesh = mesh->transform()->position();
        const Vector3 nowSecond = second->transform()->position();
        if (nowMesh != lastMesh) moved.push_back(mesh);
        if (nowSecond != lastSecond) moved.push_back(second);
        // A mesh still at the origin has not had its first move. Once placed, it must lie within 2
        // units of the target in x and in z.
        for (const Vector3& p : {nowMesh, nowSecond})
            if (p != Vector3::zero()) {
                EXPECT_LE(std::abs(p.x - 100.0f), 2.0f);
                EXPECT_LE(std::abs(p.z - 100.0f), 2.0f);
            }
        lastMesh = nowMesh;
        lastSecond = nowSecond;
    }
    // The order matters as much as the count: by taking turns, each mesh rests for two intervals
    // while the other moves.
    EXPECT_EQ(moved, (std::vector<engine::GameObject*>{second, mesh, second, mesh}));
}

}  // namespace
}  // namespace zt
