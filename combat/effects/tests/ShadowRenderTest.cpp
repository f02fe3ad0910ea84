/*
 * Runs the shadow renderer frame by frame and checks what it leaves behind: its own camera and
 * map, the cleared border, and the matrix, floats, texture and keywords published as shader
 * globals. The fixture puts one renderer on a host camera, and opening happens at the first frame
 * step, so settings made before that step are only stored, while changes to an open shadow show at
 * once. Later cases put a second renderer beside the first. Each renderer has its own map and
 * camera, but the shadow keyword is shared, so these cases follow who may switch it off and when.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/CombatScripts.h"
#include "combat/effects/ShadowRender.h"
#include "core/LayerUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Shader.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"

namespace zt {
namespace {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

// Compares per axis with a tolerance of 1e-4, since positions and Euler angles that went through
// transforms carry rounding error.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A host camera carrying the shadow, opened by its first frame; a target to centre on.
class ShadowRenderTest : public ::testing::Test {
protected:
    // No frame is stepped here, so every test starts with a closed shadow and may change settings
    // before it opens. The target stands off the origin at (3, 1, -2), with a different value on
    // each axis, so a swapped axis or a forgotten offset shows up in the position and matrix
    // checks.
    void SetUp() override {
        auto* host = engine::GameObject::Create("MainCamera");
        host->AddComponent<engine::Camera>();
        shadow = host->AddComponent<ShadowRender>();
        target = engine::GameObject::Create("body")->transform();
        target->SetPosition(Vector3(3, 1, -2));
    }
    // Null until the shadow has opened, so tests assert it before reading through it.
    engine::Camera* ShadowCamera() const { return shadow->get_shadowCamera(); }
    // The id can be kept and compared after a map has been replaced, without touching the old
    // object. 0 stands for no map.
    int MapId() const { return shadow->get_shadowMap() ? shadow->get_shadowMap()->GetInstanceID() : 0; }
    // The fourth component is 1 so that the matrix's translation applies to the point.
    static Vector4 Map(const engine::Matrix4x4& m, const Vector3& p) { return m * Vector4(p.x, p.y, p.z, 1); }
    // The border takes the inset from both sides, hence the doubled term: for 512 texels the inset
    // is 2 / 512 = 0.00390625 and the width 0.9921875.
    static void ExpectRect(const engine::Rect& r, float inset, const std::string& what) {
        EXPECT_FLOAT_EQ(r.x, inset) << what;
        EXPECT_FLOAT_EQ(r.y, inset) << what;
        EXPECT_FLOAT_EQ(r.width, 1 - 2 * inset) << what;
        EXPECT_FLOAT_EQ(r.height, 1 - 2 * inset) << what;
    }

    ShadowRender* shadow = nullptr;
    engine::Transform* target = nullptr;
    testing::FrameStepper frames;
};

// One pair of settings with the values expected once both setters have run.
struct QualityRow {
    int quality;
    int distance;
    int resolution;
    float orthoSize;
    float height;
};

TEST_F(ShadowRenderTest, QualityAndViewDistanceGiveMapSizeOrthographicSizeAndCameraHeight) {
    // At quality 0 the view distance changes nothing, while at 1 and 2 the distance 0 widens the
    // view to 7 and drops the height to 0. Quality 3 gives the same values as 2. All rows run on
    // one renderer, so each also checks that nothing is left from the row before: the second must
    // bring the height back from 0.8 to 0.
    const QualityRow rows[] = {
        {2, 1, 256, 2.2f, 0.8f}, {2, 0, 256, 7.0f, 0.0f}, {1, 1, 512, 2.4f, 1.0f}, {1, 0, 512, 7.0f, 0.0f},
        {0, 1, 512, 10.0f, 0.0f}, {0, 0, 512, 10.0f, 0.0f}, {3, 1, 256, 2.2f, 0.8f},
    };
    frames.Step();
    for (const QualityRow& row : rows) {
        const std::string what = "quality " + std::to_string(row.quality) + ", distance " + std::to_string(row.distance);
        // No frame is stepped inside the loop, so on an open shadow both setters have to take
        // effect before they return.
        shadow->setShadowQuality(row.quality);
        shadow->SetViewDistance(row.distance);
        ASSERT_NE(shadow->get_shadowMap(), nullptr) << what;
        EXPECT_EQ(shadow->get_shadowMap()->width(), row.resolution) << what;
        EXPECT_EQ(shadow->get_shadowMap()->height(), row.resolution) << what;
        EXPECT_FLOAT_EQ(shadow->orthoSize, row.orthoSize) << what;
        EXPECT_FLOAT_EQ(shadow->targetOffset.y, row.height) << what;
        ASSERT_NE(ShadowCamera(), nullptr) << what;
        EXPECT_FLOAT_EQ(ShadowCamera()->orthographicSize, row.orthoSize) << what;
        EXPECT_TRUE(ShadowCamera()->orthographic);
        EXPECT_EQ(ShadowCamera()->targetTexture(), shadow->get_shadowMap()) << what;
    }
}

TEST_F(ShadowRenderTest, AQualityChangeReopensAndRecreatesTheMapOnlyForANewSize) {
    frames.Step();
    ASSERT_TRUE(shadow->get_isOpen());
    EXPECT_EQ(shadow->get_shadowQuality(), 1);
    // Map and camera ids are followed separately because a reopening always replaces neither or
    // both: a new level makes a new camera, but the map is replaced only if its size differs.
    const int first = MapId();
    const int camera = ShadowCamera()->GetInstanceID();

    shadow->setShadowQuality(1);
    EXPECT_EQ(ShadowCamera()->GetInstanceID(), camera) << "the same level neither closes nor reopens";
    shadow->setShadowQuality(0);
    EXPECT_EQ(MapId(), first) << "0 keeps the 512-texel map";
    EXPECT_NE(ShadowCamera()->GetInstanceID(), camera) << "but the camera is made anew";
    shadow->setShadowQuality(1);
    EXPECT_EQ(MapId(), first);
    shadow->setShadowQuality(2);
    EXPECT_NE(MapId(), first) << "256 texels need a new map";
    const int small = MapId();
    shadow->SetViewDistance(0);
    EXPECT_EQ(MapId(), small) << "the view distance keeps the map";

    // Setting the field alone is not enough; the explicit open applies it to the map already
    // there.
    shadow->wrapMode = static_cast<int>(engine::TextureWrapMode::Repeat);
    shadow->OpenShadow(target, nullptr);
    EXPECT_EQ(MapId(), small) << "a new wrap mode keeps a map of the right size";
    EXPECT_EQ(shadow->get_shadowMap()->wrapMode, engine::TextureWrapMode::Repeat) << "but samples it anew";

    // Level 0 selects 1024 and level 5 must leave that alone, so one check after both calls covers
    // the two. Only the stored resolution has changed at this point: the map stays at 256 until
    // the next open.
    shadow->changeResolution(0);
    shadow->changeResolution(5);
    EXPECT_EQ(shadow->get_resolution(), 1024) << "an unknown level leaves the resolution";
    shadow->OpenShadow(target, nullptr);
    EXPECT_EQ(shadow->get_shadowMap()->width(), 1024) << "taken at the next open";
}

TEST_F(ShadowRenderTest, TheCameraDrawsInsideAWhiteBorderOfTwoTexels) {
    shadow->set_centerTarget(target);
    frames.Step();
    ASSERT_NE(ShadowCamera(), nullptr);
    // Quality 1 is the level a new renderer starts with, which gives the 512-texel map.
    ExpectRect(ShadowCamera()->rect, 2.0f / 512, "512 texels");
    bool cleared = false;
    // The last clear logged for this map decides the flag, so a later clear of it in another
    // colour would fail the check.
    for (const auto& entry : engine::RenderLog::entries())
        if (entry.kind == engine::RenderLogEntry::Kind::Clear && entry.destinationId == MapId())
            cleared = entry.clearColor == engine::Color::white();
    EXPECT_TRUE(cleared) << "the whole map is cleared white once";
    EXPECT_EQ(ShadowCamera()->renderCount(), 1);
    // The height of 1 is the one quality 1 uses at view distance 1, so the camera belongs at (3,
    // 2, -2).
    ExpectNear(ShadowCamera()->transform()->position(), target->position() + Vector3(0, 1, 0));

    // A reopened camera on a new map keeps its border, in the new texels.
    shadow->setShadowQuality(2);
    frames.Step();
    ExpectRect(ShadowCamera()->rect, 2.0f / 256, "256 texels");
    frames.Step();
    // The count belongs to the new camera and starts over with it, so the two frames since the
    // quality change give 2 rather than 3.
    EXPECT_EQ(ShadowCamera()->renderCount(), 2);
}

TEST_F(ShadowRenderTest, ThePublishedMatrixTakesAWorldPointToItsShadowMapTexel) {
    shadow->lightAngles = Vector3(90, 0, 0);  // straight down: map x is world x, map y is world z
    shadow->set_centerTarget(target);
    // Set before the first frame, so the shadow opens directly with half-size 2.2 and height 0.8,
    // the numbers the rows below are worked out from.
    shadow->setShadowQuality(2);
    frames.Step();

    const engine::Matrix4x4 m = Shader::GetGlobalMatrix(ShadowRender::MatrixName);
    // Orthographic half-size 2.2 over a square viewport; the camera 0.8 above
    // the target, depth -10..50: a point 0.8 in front lies at 0.5 × (1.6 - 40) / 60 + 0.5.
    const Vector3 c = target->position();
    // An offset of 2.2 is the whole half-size and lands on the edge, u = 0.5 + 0.5 × 2.2 / 2.2 =
    // 1. Offsets of -1.1 in x and 1.1 in z go half as far, to 0.25 and 0.75. The last point lies
    // 5.2 below the target, so 6 in front of the camera, at a depth of about 0.267, and keeps the
    // centre's u and v.
    struct Row {
        Vector3 world;
        float u, v, depth;
    } rows[] = {
        {c, 0.5f, 0.5f, 0.18f},
        {c + Vector3(2.2f, 0, 0), 1.0f, 0.5f, 0.18f},
        {c + Vector3(-1.1f, 0, 1.1f), 0.25f, 0.75f, 0.18f},
        {c + Vector3(0, -5.2f, 0), 0.5f, 0.5f, 0.5f * (2 * 6.0f / 60 - 40.0f / 60) + 0.5f},
    };
    for (const Row& row : rows) {
        const Vector4 t = Map(m, row.world);
        EXPECT_NEAR(t.x, row.u, 1e-4f);
        EXPECT_NEAR(t.y, row.v, 1e-4f);
        EXPECT_NEAR(t.z, row.depth, 1e-4f);
        // An orthographic projection leaves w at 1, so the mapped coordinates need no division.
        EXPECT_NEAR(t.w, 1.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShadowRender::HeightName), 1.5f) << "the target's height + 0.5";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShadowRender::StrengthName), 0.65f);
    EXPECT_EQ(Shader::GetGlobalTexture(ShadowRender::ShadowMapName).get(), shadow->get_shadowMap());
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShadowRender::SoftShadowKeyword));
}

TEST_F(ShadowRenderTest, WithoutACentreTargetNothingIsRenderedOrPublished) {
    // The value is a marker that publishing would overwrite, so finding it again after three
    // frames shows that the global was not written.
    Shader::SetGlobalFloat(ShadowRender::HeightName, -7.0f);
    frames.StepFrames(3);
    // The shadow does open without a target and has its camera; what is left out is the drawing
    // and the publishing.
    ASSERT_NE(ShadowCamera(), nullptr);
    EXPECT_EQ(ShadowCamera()->renderCount(), 0);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShadowRender::HeightName), -7.0f);
    EXPECT_EQ(Shader::GetGlobalTexture(ShadowRender::ShadowMapName), nullptr);
}

TEST_F(ShadowRenderTest, DisablingSwitchesTheKeywordOffAndEnablingReopensAtTheNextFrame) {
    frames.Step();
    ASSERT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
    shadow->SetEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
    // The close is made explicitly, so the open state seen after the next frame can only come from
    // a new opening.
    shadow->CloseShadow(false, false);
    shadow->SetEnabled(true);
    // Enabling by itself opens nothing; the next frame does that.
    EXPECT_FALSE(shadow->get_isOpen());
    frames.Step();
    EXPECT_TRUE(shadow->get_isOpen());
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
}

// A cutscene's or an avatar's camera with a renderer of its own: the game
// camera's renderer stays its own instance, so it still reopens when enabled
// after the other camera is gone.
TEST_F(ShadowRenderTest, ASecondCamerasRendererLeavesTheFirstInCharge) {
    frames.Step();
    auto* stage = engine::GameObject::Create("stage");
    // The parent is made inactive before the child gets its renderer, so the component does not
    // wake when it is added and the state before waking can be observed.
    stage->SetActive(false);
    auto* other = engine::GameObject::Create("CinemaCamera");
    other->transform()->SetParent(stage->transform());
    other->AddComponent<engine::Camera>();
    ShadowRender* second = other->AddComponent<ShadowRender>();
    EXPECT_EQ(second->get_instance(), nullptr) << "none before it wakes";
    stage->SetActive(true);
    EXPECT_EQ(second->get_instance(), second);
    frames.Step();
    EXPECT_TRUE(second->get_isOpen());
    EXPECT_EQ(shadow->get_instance(), shadow);

    // Takes the second camera away at once, together with its parent. The first renderer must
    // still be its own instance and go through a full close, enable and reopen without it.
    engine::Object::DestroyImmediate(stage);
    EXPECT_EQ(shadow->get_instance(), shadow);
    shadow->SetEnabled(false);
    shadow->CloseShadow(true, false);
    shadow->SetEnabled(true);
    frames.Step();
    EXPECT_TRUE(shadow->get_isOpen());
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
}

// The keyword is shared by every camera's shadow: one renderer going away
// leaves it on while another still draws an open shadow, and the last one
// switches it off.
TEST_F(ShadowRenderTest, TheShadowKeywordStaysOnWhileAnotherCamerasShadowIsOpen) {
    shadow->set_centerTarget(target);
    frames.Step();
    // Builds a second camera with a renderer centred on its own model and opens it explicitly,
    // then steps a frame. Each call creates new objects, so the helper can be used again after the
    // first avatar camera is destroyed.
    auto avatarView = [&] {
        auto* camera = engine::GameObject::Create("AvatarCamera");
        camera->AddComponent<engine::Camera>();
        ShadowRender* own = camera->AddComponent<ShadowRender>();
        own->setUIShadowQuality(0, true);
        own->OpenShadow(engine::GameObject::Create("model")->transform(), nullptr);
        frames.Step();
        EXPECT_TRUE(own->get_isOpen());
        return own;
    };

    ShadowRender* avatar = avatarView();
    engine::Object::Destroy(avatar->gameObject());
    // A frame passes before the checks, so clean-up that Destroy leaves to the frame has been
    // done.
    frames.Step();
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword)) << "the game camera's shadow still draws";
    EXPECT_TRUE(shadow->get_isOpen());

    avatar = avatarView();
    // This shadow is disabled but never closed here. When the avatar's shadow closes two steps
    // later the keyword must still go off, so a disabled renderer does not count as drawing.
    shadow->SetEnabled(false);
    EXPECT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword)) << "the avatar's shadow still draws";
    avatar->CloseShadow(true, true);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword)) << "no shadow open any more";

    // Opening turns the keyword on without waiting for a frame. The avatar then goes by being
    // disabled instead of closed, the other way of giving the keyword up.
    avatar->OpenShadow(avatar->get_centerTarget(), nullptr);
    ASSERT_TRUE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
    avatar->SetEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword)) << "the last enabled renderer went";
}

TEST_F(ShadowRenderTest, CopiedSettingsTakeEffectAtTheCopysOpen) {
    shadow->setShadowQuality(2);
    shadow->SetViewDistance(0);
    shadow->visibleLayers = 1 << 9;
    shadow->lightAngles = Vector3(60, 10, 0);
    shadow->set_centerTarget(target);
    frames.Step();

    auto* other = engine::GameObject::Create("CinemaCamera");
    other->AddComponent<engine::Camera>();
    ShadowRender* copy = other->AddComponent<ShadowRender>();
    // Copied before the copy's first frame. The getters show the values immediately, while its map
    // and camera appear only when that frame opens it.
    copy->CopySettings(*shadow);
    EXPECT_EQ(copy->get_shadowQuality(), 2);
    EXPECT_EQ(copy->get_viewDistance(), 0);
    EXPECT_EQ(copy->get_centerTarget(), target);
    frames.Step();
    ASSERT_TRUE(copy->get_isOpen());
    engine::Camera* camera = copy->get_shadowCamera();
    EXPECT_EQ(copy->get_shadowMap()->width(), 256);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
    EXPECT_EQ(camera->cullingMask, 1 << 9);
    // View distance 0 carries a height of 0, so the camera sits exactly on the target with no
    // offset to add.
    ExpectNear(camera->transform()->position(), target->position());
    ExpectNear(copy->get_lightTran()->localEulerAngles(), Vector3(60, 10, 0));
    EXPECT_NE(copy->get_shadowMap(), shadow->get_shadowMap()) << "a map of its own";
}

// A stage camera from scene data draws the casters of the layers stored on it.
TEST_F(ShadowRenderTest, ARendererFromSceneDataKeepsItsStoredSettings) {
    // Scene data names its component by a string, so the class has to be registered before the
    // prefab is instantiated.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterCombatScripts);
    testing::PrefabBuilder stage("StageCamera");
    stage.root()
        .Add("ShadowRender")
        .Set("visibleLayers", 1 << 9)
        .Set("orthoSize", 3.0f)
        .Set("lightAngles", Vector3(30, 10, 0))
        .Set("shadowStrength", 0.5f);
    engine::GameObject* camera = engine::Instantiate(*stage.Make());
    ASSERT_NE(camera, nullptr);
    ShadowRender* own = camera->GetComponent<ShadowRender>();
    ASSERT_NE(own, nullptr) << "the scene names a known class";
    camera->AddComponent<engine::Camera>();
    own->set_centerTarget(target);
    frames.Step();
    ASSERT_TRUE(own->get_isOpen());
    EXPECT_EQ(own->get_shadowCamera()->cullingMask, 1 << 9);
    // The stored 3 survives the opening; it is not replaced by a size from the quality levels,
    // such as the 2.4 of quality 1.
    EXPECT_FLOAT_EQ(own->get_shadowCamera()->orthographicSize, 3.0f);
    ExpectNear(own->get_lightTran()->localEulerAngles(), Vector3(30, 10, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ShadowRender::StrengthName), 0.5f);
}

TEST_F(ShadowRenderTest, TheInterfaceAvatarSettingsOpenNothing) {
    shadow->visibleLayers = 1 << 3;
    // Run first with layers not requested and then with them requested, so the unchanged mask is
    // checked before the second call replaces it.
    shadow->setUIShadowQuality(7, false);
    EXPECT_EQ(shadow->visibleLayers, 1 << 3) << "the layers stay unless asked";
    shadow->setUIShadowQuality(0, true);
    EXPECT_EQ(shadow->get_resolution(), 256);
    EXPECT_FLOAT_EQ(shadow->orthoSize, 1.2f);
    EXPECT_FLOAT_EQ(shadow->targetOffset.y, 1.0f);
    EXPECT_FALSE(shadow->softShadow);
    const int avatar = LayerUtils::AvatarLayer();
    // Shifting by a negative count is undefined in C++, so the layer is checked before it is used
    // in the mask.
    ASSERT_GE(avatar, 0);
    EXPECT_EQ(shadow->visibleLayers, 1 << avatar) << "exactly the avatars' layer";
    // No frame has been stepped in this test, so an open shadow could only have come from the
    // setter itself.
    EXPECT_FALSE(shadow->get_isOpen());
    EXPECT_EQ(ShadowCamera(), nullptr);
}

TEST_F(ShadowRenderTest, ADeviceWithoutRenderTargetsClosesTheShadowWithAnError) {
    // Set before the first frame because support matters at the opening. The renderer then logs
    // one error and disables itself, leaving no map, camera or keyword behind.
    engine::SystemInfo::supportedRenderTargetCount = 0;
    testing::LogRecorder log;
    frames.Step();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(shadow->get_isOpen());
    EXPECT_EQ(shadow->get_shadowMap(), nullptr);
    EXPECT_EQ(ShadowCamera(), nullptr);
    EXPECT_FALSE(Shader::IsKeywordEnabled(ShadowRender::ShadowKeyword));
}

}  // namespace
}  // namespace zt
