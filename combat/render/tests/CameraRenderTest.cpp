/*
 * Covers a framing tool that points a camera at a model, stores the shot in a file and finds it
 * again for a later model of the same name. The record format is tested alone first, by saving one
 * record, damaging its bytes and loading the result. The tool itself is then run frame by frame
 * under a temporary data root, with simulated keys and mouse, where the first step sets it up. The
 * last tests cover mounting an attachment on a bone and the shader and light values given to a
 * skinned mesh, which need no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/render/CameraRender.h"
#include "combat/render/CameraRenderProperty.h"
#include "combat/render/CameraTemProperty.h"
#include "combat/render/CharacterLight.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

// Compares component by component within an absolute tolerance, since positions that went through
// transforms are rarely bit-equal.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::string Slurp(const std::filesystem::path& path) {
    // Binary mode keeps line-ending translation from changing the bytes on platforms that do it. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const std::filesystem::path& path, const std::string& bytes) {
    // An ofstream does not create missing folders. The temporary stream below closes at the end of
    // its statement, so the file is complete when this returns.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives fields of several kinds (vectors, a quaternion, floats, flags, a colour) values of their
// own, so that a lost or misplaced one can show when the loaded record is encoded again.
CameraTemProperty Distinct() {
    CameraTemProperty record;
    record.headCameraPos = Vector3(1.0f, 2.0f, 3.0f);
    record.halfCameraRot = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    record.fullCameraIsProjection = true;
    record.fullCameraProjFov = 42.0f;
    record.fullRenderWidth = 512;
    record.isOpenShadow = true;
    record.lightColor = engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    record.modelScale = Vector3(2.0f, 2.0f, 2.0f);
    return record;
}

TEST(CameraTemPropertyTest, ARecordComesBackWholeAndAnythingElseIsRefused) {
    testing::TempDataRoot root;
    const std::string path = (root.path() / "hero.bytes").string();
    ASSERT_TRUE(Distinct().Save(path));
    const std::string bytes = Slurp(path);
    EXPECT_EQ(bytes.size(), CameraTemProperty::kFileSize);
    CameraTemProperty loaded;
    ASSERT_TRUE(CameraTemProperty::LoadFile(path, loaded));
    EXPECT_EQ(loaded.Encode(), bytes);
    EXPECT_EQ(loaded.fullRenderWidth, 512);
    EXPECT_TRUE(loaded.fullCameraIsProjection);

    struct Bad {
        const char* name;
        std::string bytes;
    };
    // Each copy starts from the valid bytes and is damaged in one place, so a refusal can be put
    // down to that one check.
    std::string foreignMagic = bytes, newerVersion = bytes, moreFloats = bytes, badFlag = bytes, nanWidth = bytes;
    foreignMagic[0] = 'X';
    newerVersion[4] = 2;
    moreFloats[8] = 52;
    badFlag.back() = 2;
    // The full shot's width (512) follows the header and 26 floats; a quiet NaN takes its place.
    const std::size_t width = 16 + 26 * 4;
    // Guards the offset 16 + 26 * 4 = 120: 512.0f is 0x44000000, stored low byte first. If a field
    // is added before the width, this stops the test instead of letting the NaN land in another
    // field. The explicit length 4 is needed because a plain literal would end at its first zero
    // byte.
    ASSERT_EQ(nanWidth.substr(width, 4), std::string("\0\0\0\x44", 4));
    // Converting a NaN to int is undefined in C++, so the value must be refused before any
    // conversion.
    nanWidth.replace(width, 4, std::string("\0\0\xC0\x7F", 4));
    const std::vector<Bad> refused = {
        {"truncated", bytes.substr(0, bytes.size() - 1)},
        {"longer", bytes + "x"},
        {"empty", ""},
        {"foreign magic", foreignMagic},
        {"newer version", newerVersion},
        {"another field count", moreFloats},
        {"a flag neither 0 nor 1", badFlag},
        {"a render size no int can hold", nanWidth},
    };
    for (const Bad& bad : refused) {
        Spit(path, bad.bytes);
        CameraTemProperty untouched;
        // A marker value: a refused load has to leave the caller's record as it was, not half
        // filled.
        untouched.modelSize = 7.0f;
        EXPECT_FALSE(CameraTemProperty::LoadFile(path, untouched)) << bad.name;
        EXPECT_EQ(untouched.modelSize, 7.0f) << bad.name;
    }
    CameraTemProperty none;
    EXPECT_FALSE(CameraTemProperty::LoadFile((root.path() / "missing.bytes").string(), none));
}

class CameraRenderTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        model = GameObject::Create("hero");
        auto* eye = GameObject::Create("render camera");
        camera = eye->AddComponent<engine::Camera>();
        tool = GameObject::Create("tool")->AddComponent<CameraRender>();
        // The camera and model are set before the first frame step, in which the tool takes them
        // up.
        tool->renderCamera = camera;
        tool->targetModel = model;
    }
    // Input is static, so a key still held here would carry over into the next test.
    void TearDown() override { Input::ReleaseAll(); }
    // Rebuilds the path the tool uses, so that a test can look for a saved file or put one there
    // beforehand.
    std::filesystem::path FileOf(const std::string& name) const {
        return dataRoot.path() / CameraRender::PropertyFolder / (name + CameraRender::PropertyExtension);
    }

    GameObject* model = nullptr;
    engine::Camera* camera = nullptr;
    CameraRender* tool = nullptr;
    testing::FrameStepper frames;
};

TEST_F(CameraRenderTest, ShiftSSavesTheShotEveryFrameOfTheHoldAndANewModelLoadsIt) {
    frames.Step();
    EXPECT_EQ(tool->propertyFolderBase, dataRoot.path().string());
    ASSERT_EQ(camera->targetTexture(), tool->fullTexture.get());
    // The shot is saved from the tool's own transform, not from the camera object's.
    tool->transform()->SetPosition(Vector3(0.5f, 1.0f, 3.0f));
    camera->orthographicSize = 4.0f;
    camera->orthographic = true;

    testing::LogRecorder log;
    Input::PressKey(KeyCode::S);
    frames.Step();
    EXPECT_FALSE(std::filesystem::exists(FileOf("hero"))) << "S alone does nothing";
    Input::PressKey(KeyCode::LeftShift);
    // Two frames of one hold give two saves, because the tool reacts to the keys being down and
    // not to the moment they are pressed.
    frames.StepFrames(2);
    Input::ReleaseAll();
    EXPECT_EQ(log.Count(engine::LogType::Log, "saved the framing"), 2);
    ASSERT_TRUE(std::filesystem::exists(FileOf("hero")));
    const auto* saved = model->GetComponent<CameraRenderProperty>();
    ExpectNear(saved->fullCameraPos, Vector3(0.5f, 1.0f, 3.0f));
    EXPECT_FLOAT_EQ(saved->fullCameraOrthoGraphicSize, 4.0f);
    EXPECT_FALSE(saved->isOpenLight) << "no key light";

    // Another model of the same name picks the framing up from the file.
    camera->orthographic = false;
    auto* again = GameObject::Create("hero");
    // Moved away from the origin to tell a position relative to the model from a world position.
    again->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    tool->targetModel = again;
    frames.Step();
    const auto* loaded = again->GetComponent<CameraRenderProperty>();
    ASSERT_NE(loaded, nullptr);
    ExpectNear(loaded->fullCameraPos, Vector3(0.5f, 1.0f, 3.0f));
    // The stored offset is added to the new model's position: 10 + 0.5 = 10.5.
    ExpectNear(tool->transform()->position(), Vector3(10.5f, 1.0f, 3.0f));
    EXPECT_TRUE(camera->orthographic) << "saved as an orthographic shot";
    EXPECT_EQ(model->layer(), 0) << "the previous model goes back to layer 0";
}

TEST_F(CameraRenderTest, AShotNeverFramedLooksAtTheModelFromOneUnitInFront) {
    frames.Step();
    Input::PressKey(KeyCode::Alpha3);
    frames.Step();
    // The modes count from 0, so the 3 key selects mode 2.
    EXPECT_EQ(tool->renderMode, 2);
    EXPECT_EQ(camera->targetTexture(), tool->headTexture.get());
    EXPECT_EQ(tool->headTexture->width(), 80);
    // The model stands at the origin, so the tool goes one unit along +z and looks back along -z.
    ExpectNear(tool->transform()->position(), Vector3(0.0f, 0.0f, 1.0f));
    ExpectNear(tool->transform()->forward(), Vector3(0.0f, 0.0f, -1.0f));
}

TEST_F(CameraRenderTest, TheMiddleButtonZoomStopsAtZero) {
    frames.Step();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    Input::SetMousePosition(Vector3(0.0f, 10000.0f, 0.0f));
    // Starts the drag with no movement. Otherwise the jump to 10000 would itself count as a zoom
    // in the first frame.
    tool->lastMousePosition = Input::mousePosition();
    Input::SetMouseButton(2, true);
    frames.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    Input::SetMousePosition(Vector3(0.0f, 9000.0f, 0.0f));
    frames.Step();
    // 1000 pixels change the size by 1, so 5 becomes 4. At that rate the next 9000 pixels would
    // give 4 - 9 = -5, which is held at 0.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f) << "dragging down zooms in";
    Input::SetMousePosition(Vector3(0.0f, 0.0f, 0.0f));
    frames.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.0f);
}

TEST_F(CameraRenderTest, HostileModelNamesWriteNothing) {
    frames.Step();
    // The names cover parent folders, both kinds of separator, an empty name, one that is too long
    // and one with a zero byte inside. The last needs its length of 8, since the literal would
    // otherwise end at "nul".
    const std::vector<std::string> names = {"../escape", "..", "a/b", "a\\b", "", std::string(65, 'n'),
                                            std::string("nul\0name", 8)};
    for (const std::string& name : names) {
        EXPECT_FALSE(CameraRender::IsPlainFileName(name)) << name;
        // A new recorder for each name, so the count of 1 belongs to this name alone.
        testing::LogRecorder log;
        model->SetName(name);
        Input::PressKey(KeyCode::S);
        Input::PressKey(KeyCode::LeftShift);
        frames.Step();
        Input::ReleaseAll();
        EXPECT_EQ(log.Count(engine::LogType::Error, "refusing the model name"), 1) << name;
    }
    // A dot inside a name is allowed, so the check does not simply refuse dots.
    EXPECT_TRUE(CameraRender::IsPlainFileName("hero.v2"));
    EXPECT_FALSE(std::filesystem::exists(dataRoot.path().parent_path() / "escape.bytes"));
    // Both outcomes are accepted: the name may be refused before or after the folder is made, as
    // long as no file appears in it.
    EXPECT_TRUE(!std::filesystem::exists(dataRoot.path() / CameraRender::PropertyFolder) ||
                std::filesystem::is_empty(dataRoot.path() / CameraRender::PropertyFolder));
}

TEST_F(CameraRenderTest, ADataPathWithoutTheMarkerIsALoggedErrorAndNothingIsStored) {
    testing::LogRecorder log;
    EXPECT_EQ(CameraRender::FolderBase("/opt/game/assets"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    // An empty base stands for "no folder found", and the path function answers it with nullopt,
    // which leaves a save with nowhere to write.
    tool->propertyFolderBase.clear();
    EXPECT_EQ(tool->PropertyFilePath("hero"), std::nullopt);
}

TEST_F(CameraRenderTest, AFileOfAnotherKindLeavesTheModelsFramingAlone) {
    // Written before the first frame step, because the tool looks for the file when it takes up
    // the model.
    Spit(FileOf("hero"), "not a framing record at all");
    auto* property = model->AddComponent<CameraRenderProperty>();
    // A marker value: a file that fails to load must not reset a framing the model already
    // carries.
    property->modelSize = 99.0f;
    frames.Step();
    EXPECT_EQ(property->modelSize, 99.0f);
}

class AttachmentMountTest : public ::testing::Test {
protected:
    GameObject* Child(GameObject* parent, const char* name, Vector3 local = Vector3::zero()) {
        auto* object = GameObject::Create(name);
        // With false the local values are kept when the parent changes, and the line below then
        // sets the position relative to that parent.
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetLocalPosition(local);
        return object;
    }
    // Must stay declared before bone, whose initializer uses it; members are initialized in order
    // of declaration. The bone ends up at (0.5, 1, 0) in the world.
    GameObject* model = GameObject::Create("model");
    GameObject* bone = Child(Child(model, "spine", Vector3(0.0f, 1.0f, 0.0f)), "WeaponBone", Vector3(0.5f, 0.0f, 0.0f));
};

TEST_F(AttachmentMountTest, TheAttachmentsPointLandsOnTheBone) {
    auto* sword = GameObject::Create("sword");
    Child(sword, "MountPoint", Vector3(0.0f, 0.25f, 0.0f));
    EXPECT_TRUE(CameraRender::AttachObjectTo(model, "WeaponBone", sword, "MountPoint", false));
    EXPECT_EQ(sword->transform()->parent(), bone->transform());
    // It is the mount point that lands on the bone, not the sword's root: with no rotation or
    // scale the root sits 0.25 lower, at (0.5, 0.75, 0).
    ExpectNear(sword->transform()->Find("MountPoint")->position(), bone->transform()->position());
}

TEST_F(AttachmentMountTest, WithReplaceTheBoneIsClearedButAnAttachmentAlreadyThereIsKeptAndNotMounted) {
    auto* old = Child(bone, "old shield");
    old->AddComponent<engine::MeshRenderer>();
    auto* sword = Child(bone, "sword");
    auto* blade = sword->AddComponent<engine::MeshRenderer>();
    Child(sword, "MountPoint");
    // Mounting through the bone list: AttachObjectTo would first take the sword off the bone.
    EXPECT_FALSE(CameraRender::AttackObjectTo(model->GetComponentsInChildren<engine::Transform>(true), "WeaponBone",
                                              sword, "MountPoint", true));
    // The renderer is switched off at once because the object itself is only marked for
    // destruction and would otherwise still be drawn.
    EXPECT_FALSE(old->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(old->IsDestroying());
    EXPECT_FALSE(sword->IsDestroying()) << "never destroyed to make room for itself";
    EXPECT_TRUE(blade->enabled());

    // An unknown bone and an empty bone name are both reported by the return value.
    EXPECT_FALSE(CameraRender::AttachObjectTo(model, "NoSuchBone", sword, "MountPoint", false));
    EXPECT_FALSE(CameraRender::AttachObjectTo(model, "", sword, "MountPoint", false));
}

TEST(CharacterLightTest, TheLastSkinnedMeshGetsTheShaderAndLightValues) {
    auto* model = GameObject::Create("model");
    // Gives each part a material and shader of its own, so a change to one part cannot show up on
    // the other.
    auto part = [&](const char* name, bool withMesh) {
        auto* object = GameObject::Create(name);
        object->transform()->SetParent(model->transform());
        auto* skin = object->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMaterial(std::make_shared<engine::Material>(std::make_shared<engine::Shader>(
            engine::ShaderDescription{"test/skin"})));
        if (withMesh) skin->sharedMesh = std::make_shared<engine::Mesh>();
        return skin;
    };
    auto* body = part("body", true);
    // Added after the body, so taking simply the last skinned renderer would pick this one, which
    // has no mesh to light.
    auto* empty = part("no mesh", false);
    auto* light = model->AddComponent<CharacterLight>();
    light->lightDir0 = engine::Vector4(0.0f, 3.0f, 4.0f, 0.0f);
    light->set_ShowType(1);
    // The light does its setup on this frame step; until then lightMaterial is not checked.
    testing::FrameStepper().Step();

    ASSERT_EQ(light->lightMaterial, body->sharedMaterial()) << "its own instance, on the last with a mesh";
    EXPECT_NE(empty->sharedMaterial()->shader()->name(), CharacterLight::ShaderNames[1]);
    EXPECT_EQ(light->lightMaterial->shader()->name(), CharacterLight::ShaderNames[1]);
    // The direction is sent normalized: (0, 3, 4) has length 5, which gives (0, 0.6, 0.8).
    EXPECT_EQ(light->lightMaterial->GetVector("_LightDir0"), engine::Vector4(0.0f, 0.6f, 0.8f, 0.0f));
    light->set_ShowType(3);
    EXPECT_EQ(light->lightMaterial->shader()->name(), CharacterLight::ShaderNames[1]) << "type 3 keeps it";
}

}  // namespace
}  // namespace zt
