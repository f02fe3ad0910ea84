#pragma once

namespace zt {

// Distances (world units) and times (seconds) of the user pet's behaviour.
struct PetAIConst {
    // The idle pet wanders to points this far around its owner.
    static constexpr float WanderRadius = 2.5f;
    static constexpr float WanderDelayMin = 2.5f;
    static constexpr float WanderDelayMax = 8.5f;
    // Closer than this to its wander point the idle pet stays put.
    static constexpr float MinimalStep = 0.0001f;
    static constexpr float IdleToFollow = 6.0f;
    static constexpr float IdleToFight = 6.0f;
    static constexpr float FollowToFight = 4.0f;
    static constexpr float FollowToIdle = 1.5f;
    static constexpr float FightToFollow = 6.0f;
    // Beyond this the pet is placed beside its owner instead of running.
    static constexpr float Teleport = 8.0f;
    static constexpr float TeleportOffsetX = 2.0f;
    static constexpr float TeleportOffsetZ = 2.0f;
    static constexpr float AttackInterval = 0.25f;
    static constexpr float RebirthTime = 0.5f;
};

}  // namespace zt
