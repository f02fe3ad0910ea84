/*
 * Gives layers, states and transition results their numbers. Layers and states are counted
 * separately, both from 0, so a bare 2 may be the action layer or Dying. Code elsewhere passes
 * these numbers around as plain ints, and the compiler will not catch a mix-up.
 */
#pragma once

namespace zt {

// The fixed numbering of a character's state machine: five layers and 31
// states, unique across the layers of one machine.
struct StateConstants {
    static constexpr int LiveLayer = 0;
    static constexpr int MovementLayer = 1;
    static constexpr int ActionLayer = 2;
    static constexpr int TacticLayer = 3;
    static constexpr int TeamFollowLayer = 4;
    static constexpr int LayerCount = 5;

    // RebirthState compares the live request with a literal 3 and resets it to 0, beside the ids
    // Rebirth and Alive; renumbering here does not reach those literals.
    static constexpr int Alive = 0;
    static constexpr int Dead = 1;
    static constexpr int Dying = 2;
    static constexpr int Rebirth = 3;
    static constexpr int Stand = 4;
    static constexpr int Move = 5;
    static constexpr int Free = 6;
    static constexpr int CastingSkill = 7;
    static constexpr int Fishing = 8;
    static constexpr int Picking = 9;
    static constexpr int UseItem = 10;
    static constexpr int Talking = 11;
    static constexpr int Story = 12;
    static constexpr int Transfer = 13;
    static constexpr int Hug = 14;
    static constexpr int BeHug = 15;
    static constexpr int MountShow = 16;
    static constexpr int ChuanGong = 17;
    static constexpr int TacticMain = 18;
    // The tactic ids have gaps: 19 and 22 carry no name.
    static constexpr int TacticFollow = 20;
    static constexpr int TacticFighting = 21;
    static constexpr int TacticReturnOrigin = 23;
    static constexpr int TacticMove2Target = 24;
    static constexpr int TacticClose2Target = 25;
    static constexpr int TacticAlongPathPoints = 26;
    static constexpr int TeamFollowIdle = 27;
    static constexpr int TeamFollowAutoFight = 28;
    static constexpr int TeamFollowFarDisMove = 29;
    static constexpr int TeamFollowNearDisMove = 30;
    // One past the highest id, 30, so the gaps are counted too. NoState has the same value and is
    // therefore no valid index into a table of this size.
    static constexpr int StateCount = 31;
    // What every query answers for a missing layer or state.
    static constexpr int NoState = 31;
};

// What a requested transition answers.
struct StateTransitResult {
    // Success is 0, so a plain truth test reads backwards; compare with the name.
    static constexpr int Success = 0;
    static constexpr int TargetLocked = 1;
    static constexpr int Refused = 2;
    static constexpr int NotInLayer = 3;
    static constexpr int SameFrameBounce = 4;
};

}  // namespace zt
