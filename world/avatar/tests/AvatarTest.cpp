/*
 * Checks the view that draws a model through its own camera into a render texture. Init takes a
 * model, a layer, a camera type and an optional framing record, and sets up camera, light and
 * shadow for one user. GetFullAvatar switches the camera on and hands out the material with the
 * texture, ReleaseFullAvatar drops a user, and Clear takes the camera down. Camera and texture
 * outlast a single Init, so several tests call it repeatedly and check what changes and what
 * stays.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "combat/effects/ShadowRender.h"
#include "config/ConfCameraRenderProperty.h"
#include "platform/engine/Application.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/Avatar.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int AvatarLayer = 12;

// Stands the model at y -2000, so that camera positions have to be worked out from the model: an
// offset of (0, 1, 3) gives (0, -1999, 3).
GameObject* Model(const char* name = "model") {
    GameObject* model = GameObject::Create(name);
    model->transform()->SetPosition(Vector3(0, -2000, 0));
    return model;
}

TEST(AvatarTest, WithoutAFramingRecordTheDefaultCameraIsReadyButInitAnswersFalse) {
    Avatar avatar;
    EXPECT_EQ(avatar.GetFullRenderTextureWH(), engine::Vector2(600, 600)) << "before any Init";
    EXPECT_EQ(avatar.GetFullAvatar(), nullptr) << "no camera yet";
    GameObject* user = GameObject::Create("view");
    EXPECT_FALSE(avatar.Init(nullptr, AvatarLayer, 0, nullptr, nullptr, 600, 600, user));
    EXPECT_TRUE(avatar.get_users().empty()) << "a missing model changes nothing";

    // False again, but now for the missing record: the camera and texture are made all the same.
    // The return value alone does not tell whether there is a camera.
    EXPECT_FALSE(avatar.Init(Model(), AvatarLayer, 0, nullptr, nullptr, 320, 240, user));
    engine::Camera* camera = avatar.get_AvatarCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.85f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(camera->cullingMask, 1 << AvatarLayer);
    EXPECT_FALSE(camera->enabled()) << "off until someone shows it";
    EXPECT_EQ(camera->targetTexture(), avatar.get_renderTexture().get());

    engine::MaterialPtr material = avatar.GetFullAvatar();
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->renderCount(), 1) << "rendered once at once";
    EXPECT_EQ(material->GetTexture(Avatar::TextureProperty), avatar.get_renderTexture());
}

TEST(AvatarTest, ALaterInitReframesAndRemasksButKeepsTheFirstTexture) {
    Avatar avatar;
    ConfCameraRenderProperty prop;
    prop.set_fullCameraPos({0, 1, 3});
    prop.set_fullcameraorthographicsize(1.2f);
    prop.set_halfCameraPos({0, 1.5f, 2});
    prop.set_halfcameraorthographicsize(0.6f);
    // Asks for a perspective half shot, which the second Init below selects with type 1; the
    // camera stays orthographic because it already exists.
    prop.set_halfcameraisprojection(true);
    prop.set_fullcameraprojfov(35.0f);
    prop.set_modelRotation({0, 90, 0});
    GameObject* user = GameObject::Create("view");
    GameObject* model = Model();
    ASSERT_TRUE(avatar.Init(model, AvatarLayer, 0, nullptr, &prop, 400, 300, user));
    engine::Camera* camera = avatar.get_AvatarCamera();
    EXPECT_EQ(camera->transform()->position(), Vector3(0, -1999, 3));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.2f);
    EXPECT_FLOAT_EQ(model->transform()->localEulerAngles().y, 90.0f);

    ASSERT_TRUE(avatar.Init(model, AvatarLayer + 1, 1, nullptr, &prop, 800, 800, user));
    EXPECT_EQ(avatar.get_AvatarCamera(), camera) << "one camera for every model";
    EXPECT_EQ(camera->cullingMask, 1 << (AvatarLayer + 1));
    // The half shot offset now applies: -2000 + 1.5 is -1998.5, with z at 2.
    EXPECT_EQ(camera->transform()->position(), Vector3(0, -1998.5f, 2));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.6f);
    EXPECT_TRUE(camera->orthographic) << "the projection is set when the camera is made only";
    // The second Init asked for 800 by 800, but the texture made by the first one is kept, so the
    // size is still 400 by 300.
    EXPECT_EQ(avatar.GetFullRenderTextureWH(), engine::Vector2(400, 300));
    EXPECT_EQ(avatar.get_users().size(), 1u) << "a user counts once";

    // A view whose layer name is unknown asks for layer -1: the top bit, no negative shift.
    ASSERT_TRUE(avatar.Init(model, -1, 1, nullptr, &prop, 800, 800, user));
    // Layer -1 wraps to 31 within 32 bits, and that bit alone is the smallest int.
    EXPECT_EQ(camera->cullingMask, std::numeric_limits<int>::min());
}

// Each camera type frames with its own offset from the model, turn and size;
// any type other than head (2) and half (1) is a full shot.
TEST(AvatarTest, TheCameraTypeChoosesHeadHalfOrFullFraming) {
    ConfCameraRenderProperty prop;
    auto turn = [](ConfQuaternion* q, float x, float y, float z, float w) {
        q->set_x(x);
        q->set_y(y);
        q->set_z(z);
        q->set_w(w);
    };
    prop.set_headCameraPos({0, 1.7f, 0.8f});
    prop.set_headcameraorthographicsize(0.3f);
    // Components are x, y, z, w: (0, 1, 0, 0) is a half turn about the y axis, and 0.70710677 in x
    // and w is a quarter turn about x.
    turn(prop.mutable_headcamerarot(), 0, 1, 0, 0);
    prop.set_halfCameraPos({0, 1.2f, 1.6f});
    prop.set_halfcameraorthographicsize(0.6f);
    turn(prop.mutable_halfcamerarot(), 0.70710677f, 0, 0, 0.70710677f);
    // No turn is set for the full shot, so the rows for types 0 and 3 expect the identity
    // rotation.
    prop.set_fullCameraPos({0, 0.9f, 3});
    prop.set_fullcameraorthographicsize(1.1f);
    struct Case {
        int cameraType;
        Vector3 offset;
        engine::Quaternion rotation;
        float size;
    } cases[] = {
        {2, {0, 1.7f, 0.8f}, engine::Quaternion(0, 1, 0, 0), 0.3f},
        {1, {0, 1.2f, 1.6f}, engine::Quaternion(0.70710677f, 0, 0, 0.70710677f), 0.6f},
        {0, {0, 0.9f, 3}, engine::Quaternion::identity(), 1.1f},
        {3, {0, 0.9f, 3}, engine::Quaternion::identity(), 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraType);
        Avatar avatar;
        GameObject* model = Model();
        // A position that is nonzero on each axis shows an offset taken from the origin by
        // mistake. The head shot should stand at (5, -1998.3, 1.8).
        model->transform()->SetPosition(Vector3(5, -2000, 1));
        ASSERT_TRUE(avatar.Init(model, AvatarLayer, c.cameraType, nullptr, &prop, 600, 600, model));
        engine::Camera* camera = avatar.get_AvatarCamera();
        EXPECT_EQ(avatar.get_modelPosition(), Vector3(5, -2000, 1));
        const Vector3 at = camera->transform()->position();
        EXPECT_NEAR(at.x, 5 + c.offset.x, 1e-3f);
        // Near 2000 neighbouring floats lie about 0.00012 apart, so the tolerance has to be wider
        // than for small coordinates.
        EXPECT_NEAR(at.y, -2000 + c.offset.y, 1e-3f);
        EXPECT_NEAR(at.z, 1 + c.offset.z, 1e-3f);
        const engine::Quaternion r = camera->transform()->rotation();
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // and only its size is compared.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(r, c.rotation)), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        avatar.Clear();
    }
}

TEST(AvatarTest, TheCameraRendersUntilItsLastUserLeaves) {
    Avatar avatar;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    avatar.Init(Model(), AvatarLayer, 0, nullptr, nullptr, 600, 600, first);
    // Another model and user on the same Avatar: the camera is shared, and its users decide how
    // long it renders.
    avatar.Init(Model(), AvatarLayer, 0, nullptr, nullptr, 600, 600, second);
    avatar.GetFullAvatar();
    // A null user removes nobody, so both users are still counted when the first one leaves.
    avatar.ReleaseFullAvatar(nullptr);
    avatar.ReleaseFullAvatar(first);
    EXPECT_TRUE(avatar.get_AvatarCamera()->enabled());
    avatar.ReleaseFullAvatar(second);
    EXPECT_FALSE(avatar.get_AvatarCamera()->enabled());

    avatar.Clear();
    EXPECT_EQ(avatar.get_AvatarCamera(), nullptr);
    // After Clear the view answers as it did before the first Init, with null and no camera.
    EXPECT_EQ(avatar.GetFullAvatar(), nullptr);
    // Clear must not leave a render texture set as the active target.
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

TEST(AvatarTest, TheLightTakesTheColourBytesAsTheyAreAndOnlyTheAvatarLayer) {
    Avatar avatar;
    ConfCameraRenderProperty prop;
    prop.set_isopenlight(true);
    prop.set_lightColor({0, 0, 255, 128});
    prop.set_intensity(1.5f);
    GameObject* model = Model();
    engine::ParticleSystem* sparkle = GameObject::Create("sparkle")->AddComponent<engine::ParticleSystem>();
    // Put under the model before Init, so that the effect is part of the model when the view is
    // set up.
    sparkle->transform()->SetParent(model->transform(), false);
    ASSERT_TRUE(avatar.Init(model, AvatarLayer, 0, nullptr, &prop, 600, 600, model));
    engine::Light* light = avatar.get_avatarLight();
    ASSERT_NE(light, nullptr);
    // The values are not divided by 255: blue arrives as 255 and not as 1.
    EXPECT_EQ(light->color, engine::Color(0, 0, 255, 128));
    EXPECT_EQ(light->type, engine::LightType::Directional);
    EXPECT_EQ(light->cullingMask, 1 << AvatarLayer);
    EXPECT_FLOAT_EQ(light->intensity, 1.5f);
    EXPECT_TRUE(sparkle->isPlaying()) << "the model's effects play in the view";
}

// The shadow falls on the shadow object beside the model, seen by the camera
// through the shadow layer, from the record's light direction.
TEST(AvatarTest, TheRecordsShadowPutsTheShadowObjectBesideTheModel) {
    for (bool withPrefab : {false, true}) {
        SCOPED_TRACE(withPrefab);
        // Each round gets its own data root, made before dataPath is read, so the prefab file of
        // one round cannot show up in another.
        testing::TempDataRoot root;
        if (withPrefab) {
            engine::pb::Asset asset;
            asset.set_kind("Prefab");
            asset.set_data(testing::PrefabBuilder("shadow plane").Build().SerializeAsString());
            const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                               (std::string(Avatar::ShadowPrefabPath) + ".asset");
            // An output stream does not create folders, so without this the file could not be
            // opened.
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before Init looks for it.
            std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
        }
        ConfCameraRenderProperty prop;
        prop.set_isopenshadow(true);
        prop.set_shadowLightDir({50, -30, 0});
        GameObject* stage = GameObject::Create("stage");
        GameObject* model = Model();
        model->transform()->SetParent(stage->transform(), false);
        // Replaces the position given by Model(). The shadow object is expected under the same
        // parent with this same local position, not under the model itself.
        model->transform()->SetLocalPosition(Vector3(1, 0, 2));
        Avatar avatar;
        ASSERT_TRUE(avatar.Init(model, AvatarLayer, 0, nullptr, &prop, 600, 600, model));
        engine::Camera* camera = avatar.get_AvatarCamera();
        const int shadowLayer = engine::LayerMask::NameToLayer(Avatar::ShadowLayerName);
        // The camera needs both bits: with the avatar layer alone it would not draw the shadow
        // object.
        EXPECT_EQ(camera->cullingMask, (1 << AvatarLayer) | (1 << shadowLayer));
        ShadowRender* shadow = avatar.get_shadowRender();
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->gameObject(), camera->gameObject());
        EXPECT_EQ(shadow->get_centerTarget(), model->transform());
        EXPECT_EQ(shadow->lightAngles, Vector3(50, -30, 0));
        GameObject* plane = avatar.get_shadowObj();
        // Init answered true in both rounds, and the ShadowRender checked above is there with or
        // without the prefab.
        ASSERT_EQ(plane != nullptr, withPrefab) << "a missing prefab only goes without the object";
        if (plane) {
            EXPECT_EQ(plane->transform()->parent(), stage->transform());
            EXPECT_EQ(plane->transform()->localPosition(), Vector3(1, 0, 2));
        }
        // Called in both rounds, so closing has to work when no shadow object was made.
        avatar.CloseShadow();
        EXPECT_EQ(avatar.get_shadowObj(), nullptr);
        avatar.Clear();
    }
}

}  // namespace
}  // namespace zt
