/*
 * Checks that engine components can be created and filled in by name through the script registry,
 * as data does it. The test looks up a type, adds it to an object, sets its fields from serialized
 * values, then reads the result back through the typed component to prove that the write arrived.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ScriptRegistry.h"

namespace {

using engine::ScriptRegistry;
using engine::SerializedValue;

// Data names the engine's animation, particle and physics classes like any script.
TEST(EngineScriptsTest, DataSetsAnimationParticleAndColliderFields) {
    auto* go = engine::GameObject::Create("fx");
    const auto* particles = ScriptRegistry::FindType("ParticleSystem");
    ASSERT_NE(particles, nullptr);
    // The registry returns a general component pointer; the cast is valid because the type was
    // looked up as ParticleSystem just above.
    auto* system = static_cast<engine::ParticleSystem*>(ScriptRegistry::AddComponent(go, *particles));
    ASSERT_NE(system, nullptr);
    const auto* main = ScriptRegistry::FindField(*particles, "main");
    ASSERT_NE(main, nullptr);
    // One write fills the whole nested record. The start lifetime is itself a record, and its
    // "constant" entry of 0.5 becomes the value read back below.
    EXPECT_TRUE(main->set(*system, SerializedValue::Record({
                                       {"duration", SerializedValue::Float(1.5)},
                                       {"loop", SerializedValue::Bool(false)},
                                       {"startLifetime", SerializedValue::Record({{"constant", SerializedValue::Float(0.5)}})},
                                   })));
    EXPECT_FLOAT_EQ(system->main.duration, 1.5f);
    EXPECT_FALSE(system->main.loop);
    EXPECT_FLOAT_EQ(system->main.startLifetime, 0.5f);

    const auto* sphere = ScriptRegistry::FindType("SphereCollider");
    ASSERT_NE(sphere, nullptr);
    auto* collider = ScriptRegistry::AddComponent(go, *sphere);
    // The registry knows the base class too, so a sphere collider also counts as a Collider.
    EXPECT_TRUE(ScriptRegistry::IsA(*collider, *ScriptRegistry::FindType("Collider")));
    EXPECT_TRUE(ScriptRegistry::FindField(*sphere, "isTrigger")->set(*collider, SerializedValue::Bool(true)));
    // Looked up on the sphere type like its own fields, and read back below through the enabled()
    // accessor.
    EXPECT_TRUE(ScriptRegistry::FindField(*sphere, "enabled")->set(*collider, SerializedValue::Bool(false)));
    EXPECT_TRUE(go->GetComponent<engine::SphereCollider>()->isTrigger);
    EXPECT_FALSE(go->GetComponent<engine::SphereCollider>()->enabled());

    const auto* animatorType = ScriptRegistry::FindType("Animator");
    ASSERT_NE(animatorType, nullptr);
    auto* animator = static_cast<engine::Animator*>(ScriptRegistry::AddComponent(go, *animatorType));
    auto controller = std::make_shared<engine::RuntimeAnimatorController>("hero");
    controller->AddState("idle", std::make_shared<engine::AnimationClip>("idle", 1.0f, true));
    EXPECT_TRUE(ScriptRegistry::FindField(*animatorType, "runtimeAnimatorController")
                    ->set(*animator, SerializedValue::AssetRef(controller)));
    // No update has run, so setting the field must itself start the controller's first state, not
    // merely store the reference.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

}  // namespace
