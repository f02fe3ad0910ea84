#include <gtest/gtest.h>

#include "config/ConfCameraRenderProperty.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "world/avatar/Avatar.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int AvatarLayer = 12;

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
    EXPECT_EQ(camera->transform()->position(), Vector3(0, -1998.5f, 2));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.6f);
    EXPECT_TRUE(camera->orthographic) << "the projection is set when the camera is made only";
    EXPECT_EQ(avatar.GetFullRenderTextureWH(), engine::Vector2(400, 300));
    EXPECT_EQ(avatar.get_users().size(), 1u) << "a user counts once";
}

TEST(AvatarTest, TheCameraRendersUntilItsLastUserLeaves) {
    Avatar avatar;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    avatar.Init(Model(), AvatarLayer, 0, nullptr, nullptr, 600, 600, first);
    avatar.Init(Model(), AvatarLayer, 0, nullptr, nullptr, 600, 600, second);
    avatar.GetFullAvatar();
    avatar.ReleaseFullAvatar(nullptr);
    avatar.ReleaseFullAvatar(first);
    EXPECT_TRUE(avatar.get_AvatarCamera()->enabled());
    avatar.ReleaseFullAvatar(second);
    EXPECT_FALSE(avatar.get_AvatarCamera()->enabled());

    avatar.Clear();
    EXPECT_EQ(avatar.get_AvatarCamera(), nullptr);
    EXPECT_EQ(avatar.GetFullAvatar(), nullptr);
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
    sparkle->transform()->SetParent(model->transform(), false);
    ASSERT_TRUE(avatar.Init(model, AvatarLayer, 0, nullptr, &prop, 600, 600, model));
    engine::Light* light = avatar.get_avatarLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->color, engine::Color(0, 0, 255, 128));
    EXPECT_EQ(light->type, engine::LightType::Directional);
    EXPECT_EQ(light->cullingMask, 1 << AvatarLayer);
    EXPECT_FLOAT_EQ(light->intensity, 1.5f);
    EXPECT_TRUE(sparkle->isPlaying()) << "the model's effects play in the view";
}

}  // namespace
}  // namespace zt
