/*
 * Drives a UI particle controller on top of the particle manager that the fixture starts, and
 * checks each step from three sides: the instance the controller holds, the number of active
 * interface effects, and the request and use counts of the loader and the cache. A play creates
 * the instance at once, while the loaded callback arrives some frames later, so values that depend
 * on loading are read after stepping frames. The last test goes through the attached effect
 * manager instead, without a controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/tests/EffectFixture.h"
#include "platform/engine/LayerMask.h"
#include "testing/CombatConfigBuilder.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIParticleWidget.h"
#include "ui/widgets/UiParticles.h"

namespace zt::effecttest {
namespace {

// Interface effects loaded through the real particle manager from effect
// bundles on disk.
class ParticleControllerTest : public EffectFixture {
protected:
    // The base fixture is set up first, and both effects are declared before Start() runs. The 2
    // second duration of fx_glow is the value the tests later read back through Duration().
    void SetUp() override {
        EffectFixture::SetUp();
        Effect({.name = "fx_glow", .duration = 2.0f, .childSystems = 1});
        Effect({.name = "fx_burst"});
        Start();
    }
    static int ActiveUiEffects() { return Particles()->GetParticleCount(ParticleManager::UiType, 0); }
};

// Holds one controller through a whole cycle: first play, replay of the same name, change of name,
// stop, and a second stop with nothing held.
TEST_F(ParticleControllerTest, PlayingANameLoadsItOnceUnderTheControllerAndAnotherNameGivesItBack) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    auto* controller = go->AddComponent<UIParticleController>();
    ASSERT_NE(controller->mParticleWidget.get(), nullptr);
    EXPECT_EQ(go->GetComponent<UIParticleWidget>(), controller->mParticleWidget.get());
    int loads = 0;
    controller->onLoaded = [&loads] { ++loads; };
    // Taken as a baseline, so the later check counts just the requests made by this test and not
    // those from the fixture's start.
    const int requests = ResourceExplorer::GetInstance()->applyCount();

    EXPECT_TRUE(controller->Play("fx_glow"));
    ParticleInstance* first = controller->mInstance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_particleType(), ParticleManager::UiType);
    EXPECT_EQ(first->transform()->parent(), go->transform());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(first->gameObject()->layer(), engine::LayerMask::NameToLayer(UIParticleController::InterfaceLayerName));
    // The instance already exists here, but its playing state and duration are checked only once
    // the loaded callback has fired.
    ASSERT_TRUE(FrameUntil([&] { return loads == 1; }));
    EXPECT_TRUE(first->get_playing());
    EXPECT_FLOAT_EQ(controller->Duration(), 2.0f);

    EXPECT_TRUE(controller->Play("fx_glow"));
    EXPECT_EQ(controller->mInstance.get(), first) << "played again, not loaded again";
    // Two plays of the same name add a single load request to the baseline.
    EXPECT_EQ(ResourceExplorer::GetInstance()->applyCount(), requests + 1);
    EXPECT_EQ(ActiveUiEffects(), 1);

    EXPECT_TRUE(controller->Play("fx_burst"));
    EXPECT_NE(controller->mInstance.get(), nullptr);
    EXPECT_EQ(controller->m_EffectName, "fx_burst");
    EXPECT_EQ(ActiveUiEffects(), 1) << "the first went back before the second came";
    // Giving the instance back also drops the cache's use count for the old name to zero.
    EXPECT_EQ(Cache()->UsingCount("fx_glow"), 0);

    controller->Stop();
    EXPECT_EQ(controller->mInstance.get(), nullptr);
    EXPECT_EQ(ActiveUiEffects(), 0);
    EXPECT_FLOAT_EQ(controller->Duration(), 0.0f);
    controller->Stop();  // nothing left to give back
    // The call log records each request, including the replay that loaded nothing and the stop
    // that had nothing to release.
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"Play fx_glow", "Play fx_glow", "Play fx_burst", "Stop", "Stop"}));
}

TEST_F(ParticleControllerTest, PlayLoadsOnDemandAnEmptyNameFailsAndAHiddenObjectGivesItsEffectBack) {
    engine::GameObject* go = engine::GameObject::Create("Slot");
    auto* controller = go->AddComponent<UIParticleController>();
    // No effect name has been assigned yet, so the overload without arguments fails just like an
    // explicit empty name.
    EXPECT_FALSE(controller->Play());
    EXPECT_FALSE(controller->Play(""));
    EXPECT_EQ(controller->mInstance.get(), nullptr);

    // Play() without arguments takes its name from this field.
    controller->m_EffectName = "fx_glow";
    EXPECT_TRUE(controller->Play());
    ASSERT_NE(controller->mInstance.get(), nullptr);
    EXPECT_EQ(ActiveUiEffects(), 1);
    // Deactivating the object releases the effect without a call to Stop().
    go->SetActive(false);
    EXPECT_EQ(controller->mInstance.get(), nullptr);
    EXPECT_EQ(ActiveUiEffects(), 0);

    // A name the manager makes nothing of: no instance, and still true.
    go->SetActive(true);
    controller->m_EffectName = "fx_missing";
    EXPECT_TRUE(controller->Play());
}

TEST_F(ParticleControllerTest, WithoutTheEffectsNothingLoadsAndNothingGoesBack) {
    // The service slot is emptied before the controller is created, so the controller never sees
    // an effects service.
    services::Slot<IUiParticles>::Install(nullptr);
    auto* controller = engine::GameObject::Create("Button")->AddComponent<UIParticleController>();
    // True does not promise an instance: the call succeeds here although nothing can be loaded,
    // and the pointer below stays null.
    EXPECT_TRUE(controller->Play("fx_glow"));
    EXPECT_TRUE(controller->Play());
    EXPECT_EQ(controller->mInstance.get(), nullptr);
    EXPECT_EQ(controller->Duration(), 0.0f);
    controller->Stop();
    EXPECT_EQ(ActiveUiEffects(), 0);
    EXPECT_EQ(Cache()->UsingCount("fx_glow"), 0);
}

TEST_F(ParticleControllerTest, PlayModeTwoPlaysWhenTheControllerWakes) {
    engine::GameObject* go = engine::GameObject::Create("Auto");
    // The object is inactive while the component is added, which holds back its wake-up until the
    // name and play mode are set. On an active object the component would wake inside
    // AddComponent, before either field had its value.
    go->SetActive(false);
    auto* controller = go->AddComponent<UIParticleController>();
    controller->m_EffectName = "fx_burst";
    controller->m_PlayMode = UIParticleController::PlayOnAwake;
    go->SetActive(true);
    EXPECT_NE(controller->mInstance.get(), nullptr);
}

TEST_F(ParticleControllerTest, AnInterfaceEffectWhoseAnchorIsMissingStaysWhereTheManagerPutIt) {
    testing::CombatConfigBuilder config;
    // The effect asks for bone 9 and an offset of (4, 5, 0), but nullptr is passed below, so there
    // is nothing to attach to. The particle then stays under the manager's active root and the
    // offset is not applied as its local position.
    config.Effect({.id = 18, .name = "fx_burst", .type = 2, .stickBone = 9, .offset = {4, 5, 0}});
    config.Install();
    const int id = AttachedFxManager::GetInstance()->AddFxByEffectID4Actor(18, nullptr, 1, 0);
    Frame();
    const AbstractActiveEffect* effect = AttachedFxManager::GetInstance()->FindActive(id);
    ASSERT_NE(effect, nullptr);
    ParticleInstance* particle = effect->get_particle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->get_particleType(), ParticleManager::UiType);
    EXPECT_EQ(particle->transform()->parent(), Particles()->get_activeRootTran());
    EXPECT_NE(particle->transform()->localPosition(), engine::Vector3(4, 5, 0));
}

}  // namespace
}  // namespace zt::effecttest
