#pragma once

#include <gtest/gtest.h>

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

// Effect bundles written into a temporary data root and read through the
// loading facade, with frames as the game runs them for effects: the clock
// and the engine, the component pool, the actor assembly, then every
// manager's update.
class EffectFixture : public testing::DataRootTest {
protected:
    void SetUp() override { engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterCombatScripts); }

    void Effect(testing::EffectPrefabSpec spec) { testing::AddEffectBundle(set, spec); }
    // Writes the bundles and starts the loading facade.
    void Start() {
        set.Write();
        bool started = false;
        ResourceExplorer::GetInstance()->Init([&started] { started = true; });
        ASSERT_TRUE(frames.StepUntil([&] { return started; }, 200));
    }
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Step(seconds);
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
    testing::FrameStepper frames;
};

}  // namespace zt::effecttest
