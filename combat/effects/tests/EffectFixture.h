#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/CombatScripts.h"
#include "combat/effects/ParticleManager.h"
#include "combat/effects/ParticleResMgr.h"
#include "core/ComponentPool.h"
#include "core/MgrBase.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "resources/loading/ResourceExplorer.h"
#include "testing/EffectPrefabBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"

namespace zt::effecttest {

// Effect bundles read through the loading facade, with frames as the game
// runs them for effects: the clock and the engine, the component pool, the
// actor assembly, then every manager's update. `Base` holds the data root
// and the frame stepper `frames`.
template <class Base>
class EffectRoad : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterCombatScripts);
    }

    void Effect(testing::EffectPrefabSpec spec) { testing::AddEffectBundle(set, spec); }
    // Writes the bundles into the writable folder and starts the loading facade.
    void Start() {
        set.Write();
        StartLoading();
    }
    // Starts the loading facade on the bundles already in place.
    void StartLoading() {
        bool started = false;
        ResourceExplorer::GetInstance()->Init([&started] { started = true; });
        ASSERT_TRUE(this->frames.StepUntil([&] { return started; }, 200));
    }
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        this->frames.Step(seconds);
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(seconds);
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(seconds);
        MgrBase::UpdateAll(seconds);
    }
    void Run(float seconds, float frame = 0.0625f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) Frame(frame);
    }
    bool FrameUntil(const std::function<bool()>& done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool Arrived(ParticleInstance* instance) {
        return FrameUntil([instance] { return instance->get_ParticleObj() != nullptr || instance->get_loadFailed(); });
    }

    // Two instances of a name not loaded yet, the first played at once: one
    // request shared, nothing before a later frame, then each its own copy of
    // the one template.
    void TwoInstancesOfANewName(const std::string& name, ParticleInstance*& first, ParticleInstance*& second) {
        const int requests = ResourceExplorer::GetInstance()->applyCount();
        first = Get(name);
        second = Get(name);
        EXPECT_EQ(ResourceExplorer::GetInstance()->applyCount(), requests + 1) << "one request shared";
        EXPECT_EQ(first->get_ParticleObj(), nullptr) << "arrives in a later frame";
        first->Play();
        ASSERT_TRUE(Arrived(first));
        ASSERT_TRUE(Arrived(second));
        ASSERT_NE(first->get_ParticleObj(), nullptr);
        EXPECT_NE(first->get_ParticleObj(), second->get_ParticleObj()) << "each its own copy of the one template";
    }

    static ParticleManager* Particles() { return ParticleManager::GetInstance(); }
    static ParticleResMgr* Cache() { return ParticleResMgr::GetInstance(); }
    static ParticleInstance* Get(const std::string& name, int type = 1) {
        return Particles()->GetParticleInstance(name, type, 0);
    }
    // Active, fake and failed counts of a type.
    static std::vector<int> Counts(int type) {
        return {Particles()->GetParticleCount(type, 0), Particles()->GetParticleCount(type, 1),
                Particles()->GetParticleCount(type, 2)};
    }

    testing::BundleSetBuilder set;
};

// A temporary data root whose bundles are written straight into the writable folder.
class FramedDataRoot : public testing::DataRootTest {
protected:
    testing::FrameStepper frames;
};

using EffectFixture = EffectRoad<FramedDataRoot>;

}  // namespace zt::effecttest
