/*
 * Checks planar water reflection by recording what cameras see. Seen components on the water, a
 * fish and a rock note the camera, its position and the global render state at the moment of
 * drawing, because the mirror changes these for its own render and puts them back afterwards. The
 * tests step frames, then compare the notes with the state left behind. Separate tests cover the
 * reflection mathematics without rendering a frame, and the light values that Clight publishes as
 * shader globals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/render/Clight.h"
#include "combat/render/WaterRefl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Notes every camera that is about to draw its object, as that camera stood.
class Seen : public engine::MonoBehaviour {
public:
    // Position and state are copied during the draw, since the mirror has moved back by the time a
    // test looks. The camera pointer is kept to compare which camera it was.
    struct Sight {
        engine::Camera* camera;
        Vector3 position;
        bool invertCulling;
        int pixelLights;
    };
    std::vector<Sight> sights;
    void OnWillRenderObject() override {
        // The result is dereferenced at once, so this callback relies on running inside a camera's
        // render.
        engine::Camera* camera = engine::Camera::current();
        sights.push_back({camera, camera->transform()->position(), engine::GL::invertCulling(),
                          engine::QualitySettings::pixelLightCount()});
    }
};

TEST(WaterReflMathTest, ThePlaneYZeroFlipsYAndTheClipPlaneLiesInCameraSpace) {
    engine::Matrix4x4 m = engine::Matrix4x4::identity();
    // The plane is a normal and a distance term. A point moves by twice its height above the
    // plane: y = 2 becomes 2 - 2 * 2 = -2.
    WaterRefl::CalculateReflectionMatrix(m, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
    ExpectNear(m.MultiplyPoint(Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, -2.0f, 3.0f));
    // The matrix still holds the first reflection, so the call has to overwrite it and not
    // multiply onto it. The point is 2 - 0.5 = 1.5 above the plane and lands at 2 - 2 * 1.5 = -1.
    WaterRefl::CalculateReflectionMatrix(m, Vector4(0.0f, 1.0f, 0.0f, -0.5f));
    ExpectNear(m.MultiplyPoint(Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, -1.0f, 0.0f));  // about y = 0.5

    auto* water = GameObject::Create("water")->AddComponent<WaterRefl>();
    auto* camera = GameObject::Create("eye")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    // The camera is not rotated, so the normal stays (0, 1, 0) and w is the camera's height above
    // the plane. The clip offset lifts the plane by 0.07, which gives 5 - 0.07 = 4.93.
    const Vector4 plane = water->CameraSpacePlane(camera, Vector3::zero(), Vector3::up(), 1.0f);
    EXPECT_NEAR(plane.y, 1.0f, 1e-5f);
    EXPECT_NEAR(plane.w, 4.93f, 1e-4f) << "pushed up by the clip offset, seen from 5 above";
    EXPECT_EQ(WaterRefl::sgn(-3.0f), -1.0f);
    EXPECT_EQ(WaterRefl::sgn(0.0f), 0.0f);
}

class WaterReflTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ShaderDescription description{"test/water", true, {WaterRefl::ReflectionTextureName}};
        material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>(description));
        auto* surface = GameObject::Create("water");
        surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        surfaceSeen = surface->AddComponent<Seen>();
        water = surface->AddComponent<WaterRefl>();
        // With no offset the mirror plane is y = 0, so the eye at height 2 is expected at -2.
        water->clipOffset = 0.0f;

        auto* fish = GameObject::Create("fish");
        // The fish is on the layer that mirrors leave out, so a single sight of it means the main
        // view.
        fish->SetLayer(WaterRefl::kWaterLayer);
        fish->AddComponent<engine::MeshRenderer>();
        fishSeen = fish->AddComponent<Seen>();
        // The rock is made after the surface. The first test expects the water to be drawn before
        // it, so that the reflection is the rock's first sight.
        auto* rock = GameObject::Create("rock");
        rock->AddComponent<engine::MeshRenderer>();
        rockSeen = rock->AddComponent<Seen>();

        auto* eye = GameObject::Create("eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(Vector3(0.0f, 2.0f, -10.0f));
        camera = eye->AddComponent<engine::Camera>();
        // A value other than 0 makes both the drop to 0 during the reflection and the return to 3
        // visible.
        engine::QualitySettings::set_pixelLightCount(3);
    }

    engine::MaterialPtr material;
    WaterRefl* water = nullptr;
    engine::Camera* camera = nullptr;
    Seen* surfaceSeen = nullptr;
    Seen* fishSeen = nullptr;
    Seen* rockSeen = nullptr;
    testing::FrameStepper frames;
};

TEST_F(WaterReflTest, OneMirrorRenderPerViewIsReflectedUpsideDownWithoutLayerFourOrRecursion) {
    frames.Step();
    ASSERT_EQ(water->mirrorCameras.size(), 1u);
    engine::Camera* mirror = water->mirrorCameras.begin()->second.get();
    ASSERT_NE(mirror, nullptr);
    EXPECT_FALSE(mirror->enabled()) << "renders only on request";

    // The surface comes first, so the reflection renders before the main view reaches the rock.
    ASSERT_EQ(rockSeen->sights.size(), 2u) << "the main view and its reflection";
    const Seen::Sight& reflected = rockSeen->sights[0];
    EXPECT_EQ(reflected.camera, mirror);
    ExpectNear(reflected.position, Vector3(0.0f, -2.0f, -10.0f));
    EXPECT_TRUE(reflected.invertCulling);
    EXPECT_EQ(reflected.pixelLights, 0);
    EXPECT_EQ(rockSeen->sights[1].camera, camera);
    EXPECT_FALSE(rockSeen->sights[1].invertCulling);
    EXPECT_EQ(rockSeen->sights[1].pixelLights, 3);
    EXPECT_EQ(fishSeen->sights.size(), 1u) << "layer 4 is never reflected";
    EXPECT_EQ(surfaceSeen->sights.size(), 2u) << "seen by the mirror, which starts no second reflection";
    EXPECT_EQ(mirror->renderCount(), 1);

    // The point (0, 1, 0) is first mirrored to (0, -1, 0). Seen from the eye at (0, 2, -10) that
    // is (0, -3, 10), and view space looks down negative z, which gives (0, -3, -10).
    ExpectNear(mirror->worldToCameraMatrix().MultiplyPoint(Vector3(0.0f, 1.0f, 0.0f)), Vector3(0.0f, -3.0f, -10.0f));
    ExpectNear(mirror->transform()->position(), Vector3(0.0f, 2.0f, -10.0f));  // put back after the render
    // Culling is global state: if it stayed inverted, later cameras would draw the wrong side of
    // each face.
    EXPECT_FALSE(engine::GL::invertCulling());
    EXPECT_FALSE(WaterRefl::renderingMirror());
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 3);
    EXPECT_EQ(mirror->targetTexture(), water->mirrorTexture.get());
    EXPECT_EQ(water->mirrorTexture->width(), 256);
    EXPECT_EQ(material->GetTexture(WaterRefl::ReflectionTextureName), water->mirrorTexture);
}

TEST_F(WaterReflTest, TwoViewsGetTwoMirrorsSharingOneTextureUntilDisabled) {
    // Bit 4 and bit 0 make 16 + 1 = 17. The mirror's mask drops the 16 and keeps 1.
    water->mirrorLayers = (1 << WaterRefl::kWaterLayer) | 1;
    auto* second = GameObject::Create("scene view")->AddComponent<engine::Camera>();
    frames.StepFrames(2);
    ASSERT_EQ(water->mirrorCameras.size(), 2u);
    // Mirrors are keyed by the instance id of the camera they serve. The handles are copied here
    // because disabling empties the map, and the last check still needs one.
    auto first = water->mirrorCameras.at(camera->GetInstanceID());
    auto other = water->mirrorCameras.at(second->GetInstanceID());
    EXPECT_NE(first.get(), other.get());
    EXPECT_EQ(first->cullingMask, 1) << "the mask without layer 4";
    // Two frames with one reflection each for this view; a mirror that also rendered by itself
    // would count more.
    EXPECT_EQ(first->renderCount(), 2);
    EXPECT_EQ(first->targetTexture(), other->targetTexture());

    water->mirrorTextureSize = 128;
    // The new size takes effect when the mirror next renders, so a frame has to pass before the
    // texture is checked.
    frames.Step();
    EXPECT_EQ(water->mirrorTexture->width(), 128) << "remade at the new size";

    water->SetEnabled(false);
    EXPECT_TRUE(water->mirrorCameras.empty());
    EXPECT_EQ(water->mirrorTexture, nullptr);
    // The copied handle now reads null, which shows that the mirror camera was destroyed and not
    // merely dropped from the map.
    EXPECT_EQ(first.get(), nullptr);
}

TEST(ClightTest, TheLightIsPublishedAsGlobals) {
    auto* lamp = GameObject::Create("sun")->AddComponent<engine::Light>();
    // Turning 90 degrees about x takes forward from (0, 0, 1) to (0, -1, 0). The published vector
    // is its negative, hence y = 1.
    lamp->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));  // facing down
    lamp->color = engine::Color(1.0f, 0.5f, 0.25f, 1.0f);
    lamp->intensity = 1.5f;
    GameObject::Create("light script")->AddComponent<Clight>()->sceneLight = lamp;
    testing::FrameStepper().Step();
    const Vector4 direction = engine::Shader::GetGlobalVector(Clight::DirectionName);
    EXPECT_NEAR(direction.y, 1.0f, 1e-5f) << "towards the light";
    EXPECT_EQ(direction.w, 0.0f);
    // The colour goes out unscaled: green stays 0.5 and does not become 0.5 * 1.5 = 0.75, because
    // the intensity has a global of its own.
    EXPECT_EQ(engine::Shader::GetGlobalVector(Clight::ColorName), Vector4(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(Clight::IntensityName), 1.5f);
}

}  // namespace
}  // namespace zt
