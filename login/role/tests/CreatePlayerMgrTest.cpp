// The role preview: building, placement, idle animations on the manual clock,
// swipe rotation, and the creation scene's settings.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "combat/effects/ShadowRender.h"
#include "core/ComponentPool.h"
#include "core/LayerUtils.h"
#include "login/role/CreatePlayerConfig.h"
#include "login/role/CreatePlayerMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/RoleScreenFixture.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::RoleGenderSpec;
using testing::RolePlacement;
using testing::RoleTemplateSpec;

// Compares each axis to within 0.001, since positions and angles are floats that may come back
// slightly changed from the transform.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

constexpr int WeaponFashion = 5001;
constexpr int DressFashion = 5002;

// Each test starts from installed data in which the occupations differ on purpose: 2 has both
// sexes with placements, 3 has sex 1 without a placement, and 4 has sex 1 and no weapon built into
// its model. The tests choose an occupation for the case they need, so changing a template here
// changes what several of them prove.
class CreatePlayerMgrTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Position, angles, scale, standby clip and idle sound. Each value differs from the
        // neutral one, so a setting that isn't applied shows up.
        RolePlacement warrior{{1, 2, 3}, {0, 30, 0}, {2, 2, 2}, "stand_warrior", 77};
        // The empty clip and sound 0 stand for settings left out, which the second half of the
        // placement test relies on.
        RolePlacement quiet{{4, 0, 0}, {}, {1, 1, 1}, "", 0};
        testing::RoleScreenFixture fixture;
        fixture.Template({2, {{1, 21, "bone_m", warrior}, {2, 22, "bone_f", quiet}}})
            .Template({3, {{1, 31, "bone_m", std::nullopt}}})
            .Template({4, {{1, 41}}, false});
        // Both fashions fit occupation 4, sex 1, with model 71 for the weapon and 72 for the
        // dress. The mesh names let a test tell which one was hung on the role.
        fixture.config()
            .Fashion({WeaponFashion, 1, 1, "", "Sword", "", {{4, 1, 71, 0, {}}}})
            .Fashion({DressFashion, 3, 1, "", "Robe", "", {{4, 1, 72, 0, {}}}})
            .ModelInfo(71, "sword_mesh")
            .ModelInfo(72, "robe_mesh");
        // Read while the data is being built, so a derived fixture has to set idle before it calls
        // this SetUp.
        if (idle) fixture.IdlePlay({2.0f, 4.0f, "idle_wave"});
        fixture.CreationScene(CreatePlayerConfig::ConfigName,
                              {{1, 0, 0}, {0, 90, 0}, "fly_sel", {}, {}, "fly_other", {{2, "cam_two"}, {3, "cam_three"}},
                               0, 0, 1.5f, {0, 0, 5}});
        fixture.Install();
    }
    static CreatePlayerMgr* Mgr() { return MonoBehaviourSingle<CreatePlayerMgr>::GetInstance(); }
    // A frame with the pool and the assembly hand-over, which generate the model.
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        // The clock moves first because the pool and the assembly take their step from deltaTime.
        // Idle play comes last and so sees a model handed over in the same frame.
        frames.Step(seconds);
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        Mgr()->PlayIdleUpdate();
    }
    // Frames until every waiting model is handed over (one per 0.05 s).
    void HandOver() {
        // The limit of 100 frames ends the loop if the queue never empties, so the test fails on a
        // later check instead of hanging.
        for (int i = 0; i < 100 && SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount() > 0; ++i) Frame();
    }

    // Game time moves at most a third of a second a frame.
    void Advance(float seconds) {
        // Splits the time into frames of 0.1 s: 0.25 becomes 0.1, 0.1 and 0.05. Stopping at 1e-4
        // keeps a rounding remainder from adding one more tiny frame.
        for (float left = seconds; left > 1e-4f; left -= 0.1f) Frame(std::min(left, 0.1f));
    }

    bool idle = true;
    testing::FrameStepper frames;
};

TEST_F(CreatePlayerMgrTest, ThePreviewStandsWhereItsCreationPlacementSays) {
    // The shadow exists under the expected name and is switched on before the preview is built, so
    // the build can make it follow the new model.
    auto* shadow = engine::GameObject::Create(CreatePlayerMgr::ShadowObjectName)->AddComponent<ShadowRender>();
    Singleton<EntityManager>::GetInstance()->set_ShowRuntimeShadow(1);
    ActorInstance* actor = Mgr()->CreatePlayerInstance(2, 1, nullptr, true);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(Mgr()->preview(), actor);
    ExpectNear(actor->transform()->position(), {1, 2, 3});
    ExpectNear(actor->transform()->eulerAngles(), {0, 30, 0});
    ExpectNear(actor->transform()->localScale(), {2, 2, 2});
    EXPECT_EQ(actor->gameObject()->layer(), LayerUtils::PlayerLayer());
    EXPECT_EQ(Mgr()->standbyAnimation(), "stand_warrior");
    EXPECT_EQ(Mgr()->currentAnimation(), "stand_warrior");
    EXPECT_EQ(Mgr()->idleSoundId(), 77);
    EXPECT_EQ(shadow->get_centerTarget(), actor->transform()) << "the runtime shadow follows the preview";

    // A placement without a clip or a sound: the default clip, the sound of the model before.
    ActorInstance* other = Mgr()->CreatePlayerInstance(2, 2, nullptr, true);
    ASSERT_NE(other, nullptr);
    ExpectNear(other->transform()->position(), {4, 0, 0});
    EXPECT_EQ(Mgr()->standbyAnimation(), CreatePlayerMgr::DefaultStandbyAnimation);
    EXPECT_EQ(Mgr()->idleSoundId(), 77);
    EXPECT_FALSE(actor->gameObject()->activeSelf()) << "the first preview went back to the pool";
}

TEST_F(CreatePlayerMgrTest, AnOccupationWithoutABuiltInWeaponHangsTheRolesWeaponOnItsBone) {
    pb::PBRoleFashionView view;
    // The dress is added before the weapon, so taking simply the first fashion would fail; one
    // attached actor named sword_mesh shows that the weapon was picked out.
    view.add_fashions()->set_id(DressFashion);
    view.add_fashions()->set_id(WeaponFashion);
    ActorInstance* actor = Mgr()->CreatePlayerInstance(4, 1, &view, true);
    ASSERT_NE(actor, nullptr);
    // The weapon's mesh comes through the assembly queue, so its object can be checked only after
    // the hand-over.
    HandOver();
    ASSERT_EQ(actor->get_attachedActors().size(), 1u);
    ActorInstance* weapon = actor->get_attachedActors()[0].get();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->GetActorObj(), nullptr);
    EXPECT_EQ(weapon->GetActorObj()->name(), "sword_mesh");
    EXPECT_EQ(weapon->transform()->parent(), actor->GetBoneByIndex(PlayerEntity::WeaponBone));
}

TEST_F(CreatePlayerMgrTest, WhatCannotBeBuiltLeavesNoPreviewAndTheOldOneGone) {
    // Occupation 5 has no template, 3 has no sex 2, and 3 with sex 1 has no placement, so each row
    // stops the build for a different reason.
    struct Case {
        const char* what;
        int occupation, sex;
    } cases[] = {{"no template", 5, 1}, {"no such sex", 3, 2}, {"no creation placement", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round first builds a working preview, so the failing call has an old one to remove.
        ActorInstance* before = Mgr()->CreatePlayerInstance(2, 1, nullptr, true);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(Mgr()->CreatePlayerInstance(c.occupation, c.sex, nullptr, true), nullptr);
        EXPECT_EQ(Mgr()->preview(), nullptr);
        EXPECT_FALSE(before->gameObject()->activeSelf());
        EXPECT_EQ(Mgr()->nextIdleTime(), 0.0f) << "idle play is off";
    }
}

TEST_F(CreatePlayerMgrTest, IdleAnimationsStartAfterTheLoadAndThenAtRandomIntervals) {
    // A fixed seed makes the drawn intervals the same on each run; the checks themselves use just
    // the configured 2 to 4 seconds.
    engine::Random::InitState(7);
    ActorInstance* actor = Mgr()->CreatePlayerInstance(2, 1, nullptr, true);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(Mgr()->nextIdleTime(), 0.0f) << "nothing before the model has loaded";
    HandOver();  // the model is generated; its loaded callback asks for an idle now
    ASSERT_NE(actor->GetActorObj(), nullptr);
    Frame();
    EXPECT_EQ(Mgr()->currentAnimation(), "idle_wave");
    EXPECT_EQ(actor->LastAnimationName, "idle_wave");
    const float started = engine::Time::time();
    const float next = Mgr()->nextIdleTime();
    EXPECT_GE(next - started, 2.0f);
    EXPECT_LE(next - started, 4.0f);

    // The clip has ended, but the guard keeps it for a second.
    Advance(0.9f);
    EXPECT_EQ(Mgr()->currentAnimation(), "idle_wave");
    // 0.9 s was still inside the one-second guard; 0.2 s more makes 1.1 s, and the standby clip is
    // back.
    Advance(0.2f);
    EXPECT_EQ(Mgr()->currentAnimation(), "stand_warrior");
    EXPECT_EQ(actor->LastAnimationName, "stand_warrior");

    // The clip is checked before each frame, not after, because the frame that takes the clock
    // past next already starts the idle clip.
    while (engine::Time::time() <= next) {
        EXPECT_EQ(Mgr()->currentAnimation(), "stand_warrior");
        Frame(0.1f);
    }
    EXPECT_EQ(Mgr()->currentAnimation(), "idle_wave") << "the next one starts once its time has passed";
}

// The last argument turns idle play off. Ten seconds is well past the longest interval of 4, so an
// idle would have shown by then.
TEST_F(CreatePlayerMgrTest, APreviewWithoutIdlePlayOrIdleSettingsNeverIdles) {
    ActorInstance* actor = Mgr()->CreatePlayerInstance(2, 1, nullptr, false);
    ASSERT_NE(actor, nullptr);
    Advance(10.0f);
    EXPECT_EQ(Mgr()->currentAnimation(), "stand_warrior");
    EXPECT_EQ(Mgr()->nextIdleTime(), 0.0f);
}

class CreatePlayerMgrNoIdleTest : public CreatePlayerMgrTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which reads the flag while it builds the data.
        idle = false;
        CreatePlayerMgrTest::SetUp();
    }
};

// Here idle play is asked for but has no settings, the reverse of the test before.
TEST_F(CreatePlayerMgrNoIdleTest, WithoutIdleSettingsThePreviewNeverIdles) {
    ASSERT_NE(Mgr()->CreatePlayerInstance(2, 1, nullptr, true), nullptr);
    Advance(10.0f);
    EXPECT_EQ(Mgr()->currentAnimation(), "stand_warrior");
    EXPECT_EQ(Mgr()->nextIdleTime(), 0.0f);
}

TEST_F(CreatePlayerMgrTest, ASwipeOfTenUnitsTurnsThePreviewBySixDegreesBack) {
    ActorInstance* actor = Mgr()->CreatePlayerInstance(2, 1, nullptr, true);
    ASSERT_NE(actor, nullptr);
    // The preview starts at 30 degrees and ends at 24, so 10 units across turn it by -6, or -0.6 a
    // unit. The 50 units in y leave all three angles alone.
    Mgr()->RotationCharacter(10.0f, 50.0f);
    ExpectNear(actor->transform()->eulerAngles(), {0, 24, 0});
    Mgr()->Clear();
    Mgr()->RotationCharacter(10.0f, 0.0f);  // nothing to turn
    EXPECT_EQ(Mgr()->preview(), nullptr);
}

TEST_F(CreatePlayerMgrTest, TheCreationSceneSettingsReadAsConfiguredOrNeutral) {
    auto* config = CreatePlayerConfig::GetInstance();
    ExpectNear(config->GetFlyInPos(true), {1, 0, 0});
    ExpectNear(config->GetEuler(true), {0, 90, 0});
    EXPECT_EQ(config->GetFlyInAnim(true), "fly_sel");
    EXPECT_EQ(config->GetFlyInAnim(false), "fly_other");
    EXPECT_EQ(config->GetCameraAnim(3), "cam_three");
    // Camera clips are configured for occupations 2 and 3, so 5 reads as an empty name and not as
    // an error.
    EXPECT_EQ(config->GetCameraAnim(5), "") << "an occupation without a camera clip";
    EXPECT_FLOAT_EQ(config->GetFullDisappearTime(), 1.5f);
    ExpectNear(config->GetFlyOutLocalPos(), {0, 0, 5});
    EXPECT_EQ(config->GetSceneParamer(), nullptr);
}

}  // namespace
}  // namespace zt
