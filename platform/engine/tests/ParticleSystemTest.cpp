/*
 * Drives particle systems through simulated frames and checks when they count as playing,
 * emitting, alive or stopped. The first test runs a table of settings against one system whose
 * base play time is fixed, stepping a frame clock to just before and just after the expected end.
 * The others stop, play and deactivate a parent with a child system, and look up renderers by
 * concrete and by base type.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

using engine::ParticleSystem;

struct EndCase {
    const char* what;
    std::function<void(ParticleSystem&)> setUp;
    float lastPlaying;  // clock seconds still playing
    // A negative value marks a system that never ends, so the checks for the end are skipped.
    float firstEnded;   // clock seconds no longer playing
};

TEST(ParticleSystemTest, EndOfPlay) {
    // Base play time is duration 1.0 plus lifetime 0.5, so 1.5 s. At speed 2 it ends at 0.75 s,
    // which falls between the 0.1 s frames at 0.7 and 0.8; at time scale 0.5 it takes 3.0 s.
    const std::vector<EndCase> cases = {
        {"duration plus start lifetime", [](ParticleSystem&) {}, 1.4f, 1.5f},
        {"after the start delay", [](ParticleSystem& p) { p.main.startDelay = 0.5f; }, 1.9f, 2.0f},
        {"at simulation speed", [](ParticleSystem& p) { p.main.simulationSpeed = 2.0f; }, 0.7f, 0.8f},
        {"on scaled time", [](ParticleSystem&) { engine::Time::SetTimeScale(0.5f); }, 2.9f, 3.0f},
        {"on unscaled time when asked",
         [](ParticleSystem& p) {
             engine::Time::SetTimeScale(0.5f);
             p.main.useUnscaledTime = true;
         },
         1.4f, 1.5f},
        {"a looping system plays on", [](ParticleSystem& p) { p.main.loop = true; }, 100.0f, -1.0f},
        {"emission off changes nothing", [](ParticleSystem& p) { p.emission.enabled = false; }, 1.4f, 1.5f},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the case's own set-up, because some cases change the global time scale.
        zt::testing::ResetProcessState();
        auto* fx = engine::GameObject::Create("fx")->AddComponent<ParticleSystem>();
        fx->main.loop = false;
        fx->main.duration = 1.0f;
        fx->main.startLifetime = 0.5f;
        c.setUp(*fx);
        EXPECT_TRUE(fx->isPlaying());  // played on awake
        zt::testing::FrameStepper frames;
        frames.Run(c.lastPlaying, 0.1f);
        EXPECT_TRUE(fx->isPlaying());
        if (c.firstEnded < 0) continue;
        frames.Run(c.firstEnded - c.lastPlaying, 0.1f);
        EXPECT_FALSE(fx->isPlaying());
        EXPECT_TRUE(fx->isStopped());
    }
}

TEST(ParticleSystemTest, StopWithChildrenAndLingeringParticles) {
    auto* root = engine::GameObject::Create("fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* childGo = engine::GameObject::Create("sparks");
    childGo->transform()->SetParent(root->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    child->main.startLifetime = 1.0f;
    // With no arguments, Stop reaches the children too but only ends emission, so particles
    // already out live on for the child's 1.0 s lifetime.
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(child->isStopped());  // its particles still live
    EXPECT_TRUE(parent->IsAlive());
    zt::testing::FrameStepper frames;
    frames.Run(1.0f, 0.1f);
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // Passing false keeps the stop to the parent alone, and clearing removes its particles, so it
    // is stopped with no frame in between.
    parent->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(parent->isEmitting());
    // An object that goes inactive stops; it plays again on becoming active.
    root->SetActive(false);
    EXPECT_FALSE(child->isPlaying());
    root->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
    child->main.playOnAwake = false;
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystemTest, RenderersKeepTheirSettings) {
    auto* go = engine::GameObject::Create("trail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->Clear();
    trail->Clear();
    EXPECT_EQ(trail->clearCount(), 2);
    auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetEnabled(false);
    EXPECT_FALSE(go->GetComponent<engine::ParticleSystemRenderer>()->enabled());
    // The lookup by base type finds both the trail and the particle renderer, the disabled one
    // included.
    EXPECT_EQ(go->GetComponents<engine::Renderer>().size(), 2u);
}

}  // namespace
