#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/render/Flashscale.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "shell/SoundPlayer.h"
#include "shell/tests/ShellConfig.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "testing/WeatherServerScript.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/environment/ShaderNames.h"
#include "world/environment/WeatherSystem.h"

namespace zt {
namespace {

using engine::Shader;

// Frames of an eighth of a second keep the weather's pass time exact.
constexpr float Frame = 0.125f;

// The four effect prefabs (the rain particles carry a particle system), the
// rain and thunder sounds, a camera on its rig and, when asked, the player's
// own entity with its model.
class WeatherSystemTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WeatherServerScript::WriteEffectPrefabs();
        testing::ShellConfig config;
        config.Audio(RainDay::RainSound, 3, "rain_loop").Audio(RainDay::ThunderSound, 3, "thunder");
        config.Install();

        rig = engine::GameObject::Create("CameraRig");
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetParent(rig->transform());
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->SetTag("MainCamera");
        camera = cameraObject;
        engine::Random::InitState(7);
        weather = MonoBehaviourSingle<WeatherSystem>::GetInstance();
    }

    void AddUser() {
        auto* user = static_cast<UserEntity*>(
            Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, testing::UserRecord(1, 77)));
        ASSERT_NE(user, nullptr);
        model = engine::GameObject::Create("UserModel")->AddComponent<CharacterInstance>();
        user->get_Display()->BindInstance(model);
    }

    // The audio ids playing now.
    static std::vector<int> Playing() {
        std::vector<int> ids;
        for (SoundPlayer* p : SingleBase<SoundManager>::GetInstance()->playerList())
            if (p->AudioConfId() != 0 && p->state() != SoundPlayer::Free) ids.push_back(p->AudioConfId());
        return ids;
    }
    static bool Playing(int audioId) {
        for (int id : Playing())
            if (id == audioId) return true;
        return false;
    }
    BaseWeatherDay* Day() const { return dynamic_cast<BaseWeatherDay*>(weather->get_currentDay()); }

    engine::GameObject* rig = nullptr;
    engine::GameObject* camera = nullptr;
    CharacterInstance* model = nullptr;
    WeatherSystem* weather = nullptr;
    testing::FrameStepper frames;
};

// The rain's time line from the frame it starts: the screen effect, keyword,
// globals and loop from 0.5 s, the particles from 8.5 s, the intensity ramp
// of one hundredth a frame, then lightning with thunder 40 to 80 s later.
TEST_F(WeatherSystemTest, RainTimeline) {
    AddUser();
    weather->SetWeatherDay(WeatherSystem::Rain);
    frames.Step(Frame);
    auto* rain = dynamic_cast<RainDay*>(weather->get_currentDay());
    ASSERT_NE(rain, nullptr);
    EXPECT_FALSE(weather->get_weatherChanged());
    ASSERT_NE(rain->get_effectObject(), nullptr);
    ASSERT_NE(rain->get_particleObject(), nullptr);
    EXPECT_EQ(rain->get_effectObject()->transform()->parent(), rig->transform()) << "the screen effect rides the rig";
    EXPECT_EQ(rain->get_particleObject()->transform()->parent(), model->transform()) << "the drops ride the model";

    frames.StepFrames(4, Frame);
    EXPECT_FLOAT_EQ(rain->get_passTime(), 0.5f);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword)) << "still waiting at 0.5 s";
    EXPECT_FALSE(Playing(RainDay::RainSound));
    frames.Step(Frame);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShaderNames::RainStrength), 1.2f);
    EXPECT_TRUE(rain->get_effectObject()->activeSelf());
    EXPECT_TRUE(Playing(RainDay::RainSound));
    EXPECT_EQ(rain->get_phase(), 1);
    const float rainBegan = rain->get_passTime();
    const int rainFrame = engine::Time::frameCount();
    const float firstFlash = rain->get_nextFlashTime();
    EXPECT_GE(firstFlash - rainBegan, 40.0f);
    EXPECT_LE(firstFlash - rainBegan, 80.0f);

    auto* drops = rain->get_particleObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(drops, nullptr);
    frames.StepFrames(63, Frame);
    EXPECT_FLOAT_EQ(rain->get_passTime(), 8.5f);
    EXPECT_FALSE(drops->isPlaying()) << "no drops while fading in";
    frames.Step(Frame);
    EXPECT_TRUE(drops->isPlaying());
    EXPECT_TRUE(rain->get_particleObject()->activeSelf());
    EXPECT_EQ(rain->get_phase(), 2);
    EXPECT_EQ(Shader::GetGlobalVector(ShaderNames::RainVector), engine::Vector4(0.4f, 1.0f, 0, 0));

    // The ramp climbs a hundredth a frame, whatever the frame's length.
    EXPECT_NEAR(Shader::GetGlobalFloat(ShaderNames::WeatherIntensity), 0.64f, 1e-4f);
    ASSERT_TRUE(frames.StepUntil([] { return Shader::GetGlobalFloat(ShaderNames::WeatherIntensity) == 1.0f; },
                                 200, Frame));
    EXPECT_NEAR(engine::Time::frameCount() - rainFrame, 101, 1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShaderNames::WeatherIntensity2), 0.7f);

    Flashscale* flash = nullptr;
    ASSERT_TRUE(frames.StepUntil(
        [&] {
            flash = camera->GetComponent<Flashscale>();
            return flash && flash->plays() > 0;
        },
        1000, Frame));
    EXPECT_GT(rain->get_passTime(), firstFlash);
    EXPECT_LE(rain->get_passTime(), firstFlash + Frame);
    EXPECT_TRUE(Playing(RainDay::ThunderSound));
    EXPECT_TRUE(flash->autoDisable);
    EXPECT_EQ(flash->flashCount, 2);
    EXPECT_FLOAT_EQ(flash->flashDuration, 0.2f);
    EXPECT_FLOAT_EQ(flash->brightness, 1.0f);
    const float next = rain->get_nextFlashTime();
    EXPECT_GE(next - rain->get_passTime(), 40.0f - Frame);
    EXPECT_LE(next - rain->get_passTime(), 80.0f);
    ASSERT_TRUE(frames.StepUntil([&] { return flash->plays() > 1; }, 1000, Frame));
    EXPECT_GT(rain->get_passTime(), next);
}

// Snow and wind show their effect on the rig and switch their keyword on
// once the wait is over, and off with the weather.
TEST_F(WeatherSystemTest, SnowAndWindSwitchTheirKeywordOnAfterTheWait) {
    AddUser();
    struct Case {
        int kind;
        const char* keyword;
    } cases[] = {{WeatherSystem::Snow, ShaderNames::SnowKeyword}, {WeatherSystem::Wind, ShaderNames::WindKeyword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        weather->SetWeatherDay(c.kind);
        frames.Step(Frame);
        BaseWeatherDay* day = Day();
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->Weather(), c.kind);
        ASSERT_NE(day->get_effectObject(), nullptr);
        EXPECT_EQ(day->get_effectObject()->transform()->parent(), rig->transform());
        EXPECT_FALSE(Shader::IsKeywordEnabled(c.keyword));
        frames.StepFrames(5, Frame);
        EXPECT_TRUE(Shader::IsKeywordEnabled(c.keyword));
        EXPECT_TRUE(day->get_effectObject()->activeSelf());
        weather->SetWeatherDay(WeatherSystem::None);
        frames.Step(Frame);
        EXPECT_FALSE(Shader::IsKeywordEnabled(c.keyword));
        EXPECT_EQ(weather->get_currentDay(), nullptr) << "no day is left for kind none";
    }
}

// Switching the component off stops the action; back on, snow and wind
// start again on the next frame, while rain waits for the next request.
TEST_F(WeatherSystemTest, DisablingStopsTheWeatherAndOnlySnowAndWindComeBack) {
    AddUser();
    struct Case {
        int kind;
        const char* keyword;
        bool backOn;
    } cases[] = {{WeatherSystem::Snow, ShaderNames::SnowKeyword, true},
                 {WeatherSystem::Wind, ShaderNames::WindKeyword, true},
                 {WeatherSystem::Rain, ShaderNames::RainKeyword, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        weather->SetWeatherDay(c.kind);
        frames.StepFrames(6, Frame);
        ASSERT_TRUE(Shader::IsKeywordEnabled(c.keyword));
        weather->SetEnabled(false);
        EXPECT_FALSE(Shader::IsKeywordEnabled(c.keyword));
        weather->SetEnabled(true);
        frames.Step(Frame);
        EXPECT_EQ(Shader::IsKeywordEnabled(c.keyword), c.backOn);
    }
}

// A rain of finite length: its fade-out scales the rain vector down, and
// the screen material's fade divides by the fade-in time, as shipped; after
// its end the day starts over from the wait.
TEST_F(WeatherSystemTest, AFiniteRainFadesOutAndStartsOver) {
    AddUser();
    struct MaterialRain : RainDay {
        void UseMaterial(engine::MaterialPtr material) { effectMaterial = std::move(material); }
    } rain;
    auto material = std::make_shared<engine::Material>(nullptr);
    rain.StartWeatherDay(0.5f, 20.0f, 8.0f, 10.0f);
    rain.UseMaterial(material);  // in place of the one its screen effect would carry
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames.Step(Frame);
            rain.updateTime();
        }
    };
    tick(148);  // 18.5 s: 2 s before the end, in the fade-out
    EXPECT_EQ(rain.get_phase(), 3);
    EXPECT_EQ(Shader::GetGlobalVector(ShaderNames::RainVector), engine::Vector4(0.4f * 0.2f, 0.2f, 0, 0));
    EXPECT_FLOAT_EQ(material->GetFloat(ShaderNames::RainMaterialFloat), 2.0f * 0.5f / 8.0f);
    EXPECT_EQ(rain.get_nextFlashTime(), -1.0f) << "no lightning while it fades out";
    tick(17);  // 20.625 s: past the end
    EXPECT_EQ(rain.get_phase(), 0);
    EXPECT_EQ(rain.get_passTime(), 0.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    EXPECT_EQ(Shader::GetGlobalFloat(ShaderNames::WeatherIntensity), 0.0f);
    tick(5);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword)) << "the next round after the wait";
    rain.Dispose();
}

TEST_F(WeatherSystemTest, KindsOutsideTheEnumerationChangeNothing) {
    weather->SetWeatherDay(WeatherSystem::Snow);
    for (int kind : {-1, 4, 5}) {
        SCOPED_TRACE(kind);
        weather->SetWeatherDay(kind);
        EXPECT_EQ(weather->RequestedKind(), WeatherSystem::Snow);
        EXPECT_TRUE(weather->get_weatherChanged());
    }
    weather->ForceClear();
    weather->SetWeatherDay(9);
    EXPECT_FALSE(weather->get_weatherChanged()) << "no restart is raised";
    EXPECT_EQ(weather->RequestedKind(), WeatherSystem::None);
}

// Snow asked for while it rains: the rain keyword goes off, its loop stops
// and both rain effects are destroyed; the snow day takes over.
TEST_F(WeatherSystemTest, SnowAfterRainEndsTheRain) {
    AddUser();
    weather->SetWeatherDay(WeatherSystem::Rain);
    frames.StepFrames(6, Frame);
    auto* rain = dynamic_cast<RainDay*>(weather->get_currentDay());
    ASSERT_NE(rain, nullptr);
    ASSERT_TRUE(Playing(RainDay::RainSound));
    engine::Ref<engine::GameObject> screen = rain->get_effectObject();
    engine::Ref<engine::GameObject> drops = rain->get_particleObject();

    weather->SetWeatherDay(WeatherSystem::Snow);
    frames.Step(Frame);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword));
    EXPECT_FALSE(Playing(RainDay::RainSound));
    EXPECT_FALSE(screen);
    EXPECT_FALSE(drops);
    EXPECT_EQ(Shader::GetGlobalFloat(ShaderNames::WeatherIntensity), 0.0f);
    ASSERT_NE(Day(), nullptr);
    EXPECT_EQ(Day()->Weather(), WeatherSystem::Snow);
}

// The same kind again keeps its day and starts its time line over; a scene
// load drops the day and the request.
TEST_F(WeatherSystemTest, RepeatedRequestRestartsTheSameDayAndForceClearDropsIt) {
    AddUser();
    weather->SetWeatherDay(WeatherSystem::Rain);
    frames.StepFrames(10, Frame);
    IWeatherDay* first = weather->get_currentDay();
    ASSERT_GT(Day()->get_passTime(), 1.0f);
    weather->SetWeatherDay(WeatherSystem::Rain);
    frames.Step(Frame);
    EXPECT_EQ(weather->get_currentDay(), first);
    EXPECT_EQ(Day()->get_passTime(), 0.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::RainKeyword)) << "waiting again";

    engine::Ref<engine::GameObject> screen = Day()->get_effectObject();
    weather->ForceClear();
    EXPECT_EQ(weather->get_currentDay(), nullptr);
    EXPECT_FALSE(screen);
    EXPECT_EQ(weather->RequestedKind(), WeatherSystem::None);
    frames.StepFrames(10, Frame);
    EXPECT_EQ(weather->get_currentDay(), nullptr);
}

// Asked for before the player's character exists, the weather starts on
// the first frame that has both the camera and the user entity.
TEST_F(WeatherSystemTest, ARequestBeforeTheUserEntityStartsWhenItArrives) {
    weather->SetWeatherDay(WeatherSystem::Snow);
    frames.StepFrames(20, Frame);
    EXPECT_TRUE(weather->get_weatherChanged());
    EXPECT_EQ(weather->get_currentDay(), nullptr);
    AddUser();
    frames.Step(Frame);
    EXPECT_FALSE(weather->get_weatherChanged());
    ASSERT_NE(Day(), nullptr);
    EXPECT_EQ(Day()->Weather(), WeatherSystem::Snow);

    // Rain needs the model too: without the camera it waits.
    engine::Object::DestroyImmediate(camera);
    weather->SetWeatherDay(WeatherSystem::Rain);
    frames.StepFrames(3, Frame);
    EXPECT_TRUE(weather->get_weatherChanged());
}

}  // namespace
}  // namespace zt
