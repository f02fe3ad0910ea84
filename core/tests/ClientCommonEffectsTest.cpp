/*
 * Tests two helpers of ClientCommon against real scene objects: Attach, which places an object at
 * an actor or one of its bones, and DrawCircleWarnningArea, which builds a circle mesh that grows
 * to full size. The attach tests share a fixture with a loaded actor, a free object and a list of
 * the warnings logged. Expected positions are world positions, worked out as the actor's or bone's
 * position plus the offset. The growth test steps frames by hand and reads the scale between them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/CCircleMeshParam.h"
#include "combat/effects/DynamicMesh.h"
#include "core/ClientCommon.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenScale.h"
#include "testing/FrameStepper.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using zt::ActorInstance;
using zt::ClientCommon;

// The parent is set first and the world position after it, so the object ends at the given point
// wherever the parent stands.
engine::Transform* MakeAt(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(position);
    return go->transform();
}

// An actor handed its model as the assembly would.
class LoadedActor : public ActorInstance {
public:
    // Calling OnGenerated by hand lets a test decide when the model arrives, including after
    // Attach has already been asked for.
    void Load(engine::GameObject* model) { OnGenerated(model); }
};

// A model under the actor's object with a bone table of the given bones.
engine::GameObject* ModelOf(Transform* actorRoot, const std::vector<std::pair<std::string, Vector3>>& bones) {
    engine::GameObject* model = engine::GameObject::Create("model");
    model->transform()->SetParent(actorRoot, false);
    auto* table = model->AddComponent<zt::CharacterBoneInfo>();
    // A bone's number is its place in this table, so the order of the list decides which bone an
    // index means.
    for (const auto& [name, position] : bones) table->bones.emplace_back(MakeAt(name, position, model->transform()));
    return model;
}

// An actor at (10, 0, 0) with bones 0 to 35 loaded, bone i at (i, 1, 0) above it.
class AttachTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived += [this](const std::string& m, const std::string&,
                                                           engine::LogType t) {
            if (t == engine::LogType::Warning) warnings.push_back(m);
        };
        root = MakeAt("actor", Vector3(10, 0, 0));
        std::vector<std::pair<std::string, Vector3>> bones;
        // The x coordinate carries the bone number: bone 7 stands at (17, 1, 0), so a wrong bone
        // shows up as a wrong position.
        for (int i = 0; i <= 35; ++i) bones.emplace_back("bone" + std::to_string(i), Vector3(10 + i, 1, 0));
        actor = root->gameObject()->AddComponent<LoadedActor>();
        actor->Load(ModelOf(root, bones));
        object = MakeAt("effect", Vector3(100, 100, 100));
        // A start rotation that is neither the identity nor the one passed to Attach tells an
        // untouched rotation apart from a reset one.
        object->SetRotation(startRotation);
    }

    Transform* root = nullptr;
    Transform* object = nullptr;
    LoadedActor* actor = nullptr;
    std::vector<std::string> warnings;
    const Quaternion startRotation = Quaternion::Euler(30, 0, 0);
};

TEST_F(AttachTest, ModesPlaceOrAttachTheObject) {
    const Vector3 offset(0, 2, 0);
    const Quaternion given = Quaternion::Euler(0, 90, 0);
    struct Case {
        int mode;
        int bone;
        Vector3 position;
        Quaternion rotation;
        const char* parent;  // nullptr: none
    };
    // Bone 2 at (12, 1, 0) plus the offset (0, 2, 0) gives (12, 3, 0), and bone 7 in the same way
    // (17, 3, 0). Mode 0 ignores the bone and is the one mode that uses the given rotation. Modes
    // 1 and 3 make the object a child of the bone with the identity rotation, while 2 and 4 only
    // move it. Mode 3 takes bones 34 and 35 here but refuses 12. Modes 5 and -1 change nothing.
    const std::vector<Case> cases = {
        {0, 2, Vector3(10, 2, 0), given, nullptr},                        // the root, the rotation given
        {1, 2, Vector3(12, 3, 0), Quaternion::identity(), "bone2"},       // follows the bone
        {2, 2, Vector3(12, 3, 0), Quaternion::Euler(30, 0, 0), nullptr},  // moved, rotation untouched
        {4, 7, Vector3(17, 3, 0), Quaternion::Euler(30, 0, 0), nullptr},
        {2, 99, Vector3(10, 2, 0), Quaternion::Euler(30, 0, 0), nullptr},  // no such bone: the actor itself
        {3, 34, Vector3(44, 3, 0), Quaternion::identity(), "bone34"},
        {3, 35, Vector3(45, 3, 0), Quaternion::identity(), "bone35"},
        {3, 12, Vector3(100, 100, 100), Quaternion::Euler(30, 0, 0), nullptr},  // refused with a warning
        {5, 2, Vector3(100, 100, 100), Quaternion::Euler(30, 0, 0), nullptr},
        {-1, 2, Vector3(100, 100, 100), Quaternion::Euler(30, 0, 0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", bone " + std::to_string(c.bone));
        // An earlier case may have left the object under a bone, so it is detached and put back
        // before each call.
        object->SetParent(nullptr);
        object->SetPosition(Vector3(100, 100, 100));
        object->SetRotation(startRotation);
        ClientCommon::Attach(actor, object, c.mode, c.bone, offset, given);
        EXPECT_EQ(object->position(), c.position);
        EXPECT_EQ(object->rotation(), c.rotation);
        if (c.parent) {
            ASSERT_NE(object->parent(), nullptr);
            EXPECT_EQ(object->parent()->gameObject()->name(), c.parent);
        } else {
            EXPECT_EQ(object->parent(), nullptr);
        }
    }
    // The list gathers warnings over all cases, so a count of one also shows that the missing bone
    // 99 and the unknown modes 5 and -1 pass silently.
    ASSERT_EQ(warnings.size(), 1u) << "mode 3 on bone 12 only";
    EXPECT_NE(warnings[0].find("bone 12"), std::string::npos) << warnings[0];
}

TEST_F(AttachTest, ShortFormUsesTheIdentityRotationAndMissingPartsDoNothing) {
    ClientCommon::Attach(actor, object, 0, 0, Vector3(1, 0, 0));
    EXPECT_EQ(object->position(), Vector3(11, 0, 0));
    EXPECT_EQ(object->rotation(), Quaternion::identity());

    ClientCommon::Attach(nullptr, object, 0, 0, Vector3::zero());
    // Mode 3 with bone 12 logs a warning when there is an object, so the empty list below shows
    // that the null check comes first.
    ClientCommon::Attach(actor, nullptr, 3, 12, Vector3::zero());
    EXPECT_EQ(object->position(), Vector3(11, 0, 0));
    EXPECT_TRUE(warnings.empty()) << "nothing is checked without an object";
}

// Attaching in mode 1 to an actor without a model leaves the object where it is and completes the
// request when the model loads.
TEST_F(AttachTest, FollowingBeforeTheModelLoadsWaitsForIt) {
    Transform* otherRoot = MakeAt("other", Vector3(0, 0, 5));
    auto* loading = otherRoot->gameObject()->AddComponent<LoadedActor>();
    Transform* gone = MakeAt("gone", Vector3::zero());
    ClientCommon::Attach(loading, object, 1, 0, Vector3(0, 1, 0));
    ClientCommon::Attach(loading, gone, 1, 0, Vector3(0, 1, 0));
    EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(object->position(), Vector3(100, 100, 100));

    // This object is destroyed while its request is still pending; loading the model must pass
    // over it and still attach the other one.
    engine::Object::DestroyImmediate(gone->gameObject());
    // The only bone is number 0 at (0, 2, 5), and the offset (0, 1, 0) brings the object to (0, 3,
    // 5).
    loading->Load(ModelOf(otherRoot, {{"head", Vector3(0, 2, 5)}}));
    ASSERT_NE(object->parent(), nullptr);
    EXPECT_EQ(object->parent()->gameObject()->name(), "head");
    EXPECT_EQ(object->position(), Vector3(0, 3, 5));
}

TEST(WarningAreaTest, GrowsFromNothingAndCarriesTheCircle) {
    zt::testing::FrameStepper frames;
    // The clock is moved on first, so the expiry time below is checked as the current time plus
    // the lifetime and not as the lifetime alone.
    frames.Step(1.0f);
    const engine::Color red(1, 0, 0, 0.5f);
    // The circle value of 0 asks for the default shape, the lifetime is 2 seconds and the growth
    // takes 0.5 seconds.
    zt::DynamicMesh* mesh = ClientCommon::DrawCircleWarnningArea(Vector3(1, 0, 2), 3.0f, 0.0f, red, 2.0f, 0.5f);
    ASSERT_NE(mesh, nullptr);
    Transform* area = mesh->transform();
    EXPECT_EQ(area->gameObject()->name(), ClientCommon::WarningAreaName);
    EXPECT_EQ(area->position(), Vector3(1, 0, 2));
    EXPECT_EQ(area->rotation(), Quaternion::identity());
    EXPECT_EQ(area->localScale(), Vector3::zero());
    auto* circle = dynamic_cast<zt::CCircleMeshParam*>(mesh->meshParam.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->color, red);
    EXPECT_EQ(circle->radius, 3.0f);
    EXPECT_EQ(circle->material->GetFloat(zt::CCircleMeshParam::ShapeProperty), zt::CCircleMeshParam::DefaultShapeParam)
        << "0 or less";
    EXPECT_FLOAT_EQ(mesh->expireTime, engine::Time::time() + 2.0f);

    // Five frames of 0.05 s are half of the 0.5 s growth. One frame is worth 0.1 of scale, so the
    // tolerance of 0.11 allows for a tween that starts a frame early or late.
    frames.StepFrames(5, 0.05f);
    EXPECT_NEAR(area->localScale().x, 0.5f, 0.11f);
    // Eleven frames make 0.55 s, past the end of the growth, so the scale must be exactly one and
    // not overshoot.
    frames.StepFrames(6, 0.05f);
    EXPECT_EQ(area->localScale(), Vector3::one());

    zt::DynamicMesh* flat = ClientCommon::DrawCircleWarnningArea(Vector3::zero(), 1.0f, 0.8f, red, 1.0f, 0.0f);
    EXPECT_EQ(flat->transform()->localScale(), Vector3::one()) << "no grow time: full size at once";
    EXPECT_EQ(flat->GetComponent<zt::TweenScale>(), nullptr);
    // A circle value above 0 is kept as given, where the 0 of the first mesh was replaced by the
    // default.
    EXPECT_EQ(static_cast<zt::CCircleMeshParam*>(flat->meshParam.get())->shapeParam, 0.8f);
}

}  // namespace
