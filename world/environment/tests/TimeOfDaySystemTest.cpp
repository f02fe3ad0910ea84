/*
 * Drives the day and night cycle through stepped frames and checks what it writes to the engine:
 * global shader values, render settings, lightmaps, lights and renderer materials. The fixture
 * keeps the component on an inactive object, the test fills in its fields and scene renderers, and
 * Enable then starts it. From there time moves only by the frames a test steps, so each expected
 * blend can be worked out from a frame count. Much of the result is engine-wide state, so tests
 * either set the values they compare or read them before enabling.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "testing/FrameStepper.h"
#include "world/environment/ShaderNames.h"
#include "world/environment/TimeOfDaySystem.h"

namespace zt {
namespace {

using engine::Color;
using engine::MaterialPtr;
using engine::RenderSettings;
using engine::Shader;
using engine::Texture2DPtr;

// Quarter-second frames keep the pass time exact.
constexpr float Frame = 0.25f;

// A new texture at each call, so comparing pointers tells which lightmap ended up in a slot.
Texture2DPtr Lightmap() { return std::make_shared<engine::Texture2D>(4, 4); }

MaterialPtr NamedMaterial(const std::string& name, engine::ShaderPtr shader = nullptr) {
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->SetName(name);
    return material;
}

// A scene root and the component on an inactive holder, so a test sets the
// inspector values before it is enabled; two day and two night lightmaps.
class TimeOfDaySystemTest : public ::testing::Test {
protected:
    // The objects are made by the member initialisers below, which run before this body. The
    // holder is switched off before the component is added, so that the component does not start
    // with unset fields.
    TimeOfDaySystemTest() {
        holder->SetActive(false);
        system = holder->AddComponent<TimeOfDaySystem>();
        system->_staticLMSceneRoot = root->transform();
        system->_dayLightmaps = {Lightmap(), Lightmap()};
        system->_nightLightmaps = {Lightmap(), Lightmap()};
        // The engine's list gets two entries to match the two day and two night textures; the
        // cycle test later reads entries 0 and 1 after a start and a switch.
        engine::LightmapSettings::lightmaps.assign(2, engine::LightmapData{});
    }
    // The renderer hangs under the scene root given to the system. Call this before Enable: the
    // copies and shade components are expected right after it. An index of -1 stands for a
    // renderer without a lightmap.
    engine::Renderer* AddRenderer(const char* name, const MaterialPtr& material, int lightmapIndex) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->lightmapIndex = lightmapIndex;
        return renderer;
    }
    void Enable() {
        holder->SetActive(true);
        // A frame of zero length runs Start without moving the pass time, so later frame counts
        // begin from the start time itself.
        frames.Step(0.0f);  // Start
    }
    static float Blend() { return Shader::GetGlobalFloat(ShaderNames::BlendFactor); }

    engine::GameObject* root = engine::GameObject::Create("SceneRoot");
    engine::GameObject* holder = engine::GameObject::Create("TimeOfDay");
    TimeOfDaySystem* system = nullptr;
    testing::FrameStepper frames;
};

// A 10 s day changing over 5 s: the blend runs from second 5 to second 10
// (day towards night), the switch comes on the first frame after second 10,
// and the night blends back.
TEST_F(TimeOfDaySystemTest, BlendThenSwitchAtTheEndOfEachHalf) {
    system->_changeFog = true;
    // Densities of 0 and 1 make the fog density equal to the blend factor, which keeps the checks
    // below easy to follow.
    system->_dayFogDensity = 0.0f;
    system->_nightFogDensity = 1.0f;
    system->_dayFogColor = Color(1, 1, 1, 1);
    system->_nightFogColor = Color(0, 0, 0.5f, 1);
    system->_realTimeLight = true;
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    system->_lightSun1 = sun;
    system->_sun1DayIntensity = 1.0f;
    system->_sun1NightIntensity = 0.2f;
    system->_daySkyboxMat = NamedMaterial("DaySky");
    system->_nightSkyboxMat = NamedMaterial("NightSky");
    const Texture2DPtr nightFront = Lightmap();
    // Set on the night material before the start, so the blend material can be checked for having
    // taken the night face into its own blend slot.
    system->_nightSkyboxMat->SetTexture(ShaderNames::SkyboxNightFaces[0].nightFace, nightFront);
    Enable();
    EXPECT_EQ(RenderSettings::skybox, system->_daySkyboxMat);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor, system->_dayLightmaps[0]);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);

    frames.StepFrames(20, Frame);  // second 5: the window begins after it
    EXPECT_FALSE(system->get_changing());
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::LightmapBlendKeyword));
    // Pass time 5.25 is 0.25 s into the 5 s window, so the blend is 0.25 / 5 = 0.05. The blend
    // skybox and the keyword come in with this frame.
    frames.Step(Frame);
    EXPECT_TRUE(system->get_changing());
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShaderNames::LightmapBlendKeyword));
    EXPECT_FLOAT_EQ(Blend(), 0.05f);
    ASSERT_NE(system->get_blendSkyboxMat(), nullptr);
    EXPECT_EQ(RenderSettings::skybox, system->get_blendSkyboxMat());
    EXPECT_EQ(system->get_blendSkyboxMat()->GetTexture(ShaderNames::SkyboxNightFaces[0].blendSlot), nightFront);

    // Thirty frames make 7.5 s, and (7.5 - 5) / 5 = 0.5. Every blended value is then the mean of
    // its day and night ends: blue (1 + 0.5) / 2 = 0.75, sun (1 + 0.2) / 2 = 0.6.
    frames.StepFrames(9, Frame);  // second 7.5
    EXPECT_FLOAT_EQ(Blend(), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.5f);
    EXPECT_EQ(RenderSettings::fogColor, Color(0.5f, 0.5f, 0.75f, 1));
    EXPECT_FLOAT_EQ(sun->intensity, 0.6f);
    EXPECT_FLOAT_EQ(system->get_blendSkyboxMat()->GetFloat(ShaderNames::BlendFactor), 0.5f);

    // Forty frames reach 10 s exactly. The blend is complete but the day has not ended, because
    // the switch needs the time to be past the end.
    frames.StepFrames(10, Frame);  // second 10, not yet past it
    EXPECT_TRUE(system->get_isDay());
    EXPECT_FLOAT_EQ(Blend(), 1.0f);
    // The pass time restarts at 0 and the 0.25 s overshoot is dropped, so each switch costs the
    // cycle a part of a frame. The frame counts after it rely on this.
    frames.Step(Frame);
    EXPECT_FALSE(system->get_isDay());
    EXPECT_EQ(system->get_passTime(), 0.0f);
    EXPECT_EQ(RenderSettings::skybox, system->_nightSkyboxMat);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[1].lightmapColor, system->_nightLightmaps[1]);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShaderNames::LightmapBlendKeyword));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 1.0f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.2f);

    // Counted from the zero set at the switch, 30 × 0.25 = 7.5 s. The blend now falls from 1 to 0,
    // so it is 1 - 2.5 / 5 = 0.5.
    frames.StepFrames(30, Frame);  // night second 7.5: halfway back
    EXPECT_FLOAT_EQ(Blend(), 0.5f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.6f);
}

// The window opens at the half's length minus the change time. For the second case that is 10 - 5
// = 5, so a start at 7 goes back to 5 - 1 = 4. In the third the change is cut to 6, the window
// opens at 4 and the start becomes 3. The last uses the night's length: 6 - 2 = 4, again giving 3.
TEST_F(TimeOfDaySystemTest, StartTimeAndChangeTimeAreFittedToTheHalves) {
    struct Case {
        float day, night, change, start;
        bool startDay;
        float changeAfter, passAfter;
    } cases[] = {
        {10, 10, 5, 3, true, 5, 3},   // before the window: kept
        {10, 10, 5, 7, true, 5, 4},   // inside it: a second before it
        {10, 6, 20, 5, true, 6, 3},   // the change cut to the shorter half
        {10, 6, 2, 5, false, 2, 3},   // the night's window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start));
        // Each case gets its own inactive object, because the fields must be set before Start fits
        // them. The fixture's own system stays off throughout.
        auto* go = engine::GameObject::Create("Cycle");
        go->SetActive(false);
        auto* cycle = go->AddComponent<TimeOfDaySystem>();
        cycle->_dayTime = c.day;
        cycle->_nightTime = c.night;
        cycle->_changeTime = c.change;
        cycle->_startTime = c.start;
        cycle->_startDay = c.startDay;
        go->SetActive(true);
        frames.Step(0.0f);
        EXPECT_FLOAT_EQ(cycle->_changeTime, c.changeAfter);
        EXPECT_FLOAT_EQ(cycle->get_passTime(), c.passAfter);
        EXPECT_EQ(cycle->get_isDay(), c.startDay);
    }
}

TEST_F(TimeOfDaySystemTest, SwitchedOffLightsAmbientAndFogStayAsTheyAre) {
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->intensity = 0.8f;
    system->_lightSun1 = sun;
    system->_sun1DayIntensity = 0.1f;
    system->_sun1NightIntensity = 0.3f;
    system->_dayAmbientIntensity = 0.1f;
    system->_dayFogDensity = 0.4f;
    // Read before Enable, since these are engine-wide values that the system could already
    // overwrite when it starts.
    const float ambient = RenderSettings::ambientIntensity;
    const float fog = RenderSettings::fogDensity;
    Enable();
    // Fifty frames are 12.5 s, which passes the whole change window and the switch, so each place
    // that might write a light or fog value has had its turn.
    frames.StepFrames(50, Frame);
    EXPECT_FALSE(system->get_isDay()) << "the cycle itself runs";
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, ambient);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, fog);
}

// Material-copy mode: one copy per shared material and lightmap, carrying
// that lightmap's day and night textures; unlightmapped renderers untouched.
TEST_F(TimeOfDaySystemTest, EachMaterialGetsOneCopyPerLightmap) {
    // A and C share both material and lightmap, B differs in the lightmap alone, and Beyond has
    // index 2 where the arrays end at 1. Other uses the same wood with a valid index, which shows
    // that Beyond was skipped for its index and not for its material.
    const MaterialPtr stone = NamedMaterial("Stone");
    const MaterialPtr wood = NamedMaterial("Wood");
    engine::Renderer* a = AddRenderer("A", stone, 0);
    engine::Renderer* b = AddRenderer("B", stone, 1);
    engine::Renderer* c = AddRenderer("C", stone, 0);
    engine::Renderer* unlit = AddRenderer("Unlit", stone, -1);
    engine::Renderer* beyond = AddRenderer("Beyond", wood, 2);
    engine::Renderer* other = AddRenderer("Other", wood, 0);
    Enable();

    EXPECT_EQ(a->sharedMaterial(), c->sharedMaterial()) << "the same lightmap shares one copy";
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_NE(a->sharedMaterial(), stone);
    EXPECT_EQ(a->sharedMaterial()->name(), std::string("Stone") + ShaderNames::LightmapCopySeparator + "0");
    EXPECT_EQ(b->sharedMaterial()->GetTexture(ShaderNames::DayLightmap), system->_dayLightmaps[1]);
    EXPECT_EQ(b->sharedMaterial()->GetTexture(ShaderNames::NightLightmap), system->_nightLightmaps[1]);
    EXPECT_EQ(unlit->sharedMaterial(), stone);
    EXPECT_EQ(beyond->sharedMaterial(), wood) << "an index past the arrays is left alone";
    EXPECT_NE(other->sharedMaterial(), wood);
    // The map is keyed by the original material. Three lightmapped stone renderers give two
    // entries, one for each lightmap in use.
    EXPECT_EQ(system->get_lightmapMaterials().at(stone).size(), 2u);
    // The lightmaps go to the copies. Writing them to the original would also change Unlit, which
    // still uses it.
    EXPECT_FALSE(stone->properties().Has(Shader::PropertyToID(ShaderNames::DayLightmap)));
}

// Shade-info mode: no copies; each lightmapped renderer's shared material
// takes that renderer's lightmaps when a camera draws it.
TEST_F(TimeOfDaySystemTest, ShadeInfoGivesTheDrawnRendererItsOwnLightmaps) {
    // Must be set before Enable, which is when the system chooses between copying materials and
    // adding the shade components.
    system->_addShadeInfo = true;
    const MaterialPtr stone = NamedMaterial("Stone");
    engine::Renderer* a = AddRenderer("A", stone, 0);
    engine::Renderer* b = AddRenderer("B", stone, 1);
    engine::Renderer* unlit = AddRenderer("Unlit", stone, -1);
    Enable();
    EXPECT_NE(a->gameObject()->GetComponent<SceneShadeInfo>(), nullptr);
    EXPECT_NE(b->gameObject()->GetComponent<SceneShadeInfo>(), nullptr);
    EXPECT_EQ(unlit->gameObject()->GetComponent<SceneShadeInfo>(), nullptr);
    EXPECT_EQ(a->sharedMaterial(), stone);

    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Both renderers share one material, so it can hold the lightmaps of only one of them at a
    // time. Drawing them singly shows that the second draw replaces what the first left behind.
    for (engine::Renderer* drawn : {a, b}) {
        a->SetEnabled(drawn == a);
        b->SetEnabled(drawn == b);
        camera->Render();
        EXPECT_EQ(stone->GetTexture(ShaderNames::DayLightmap), system->_dayLightmaps[drawn->lightmapIndex]);
        EXPECT_EQ(stone->GetTexture(ShaderNames::NightLightmap), system->_nightLightmaps[drawn->lightmapIndex]);
    }
}

}  // namespace
}  // namespace zt
