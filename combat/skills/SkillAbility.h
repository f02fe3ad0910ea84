#pragma once

namespace zt {

class CharacterEntity;

// The casting state of a character. Only stopping is asked for so far.
class SkillAbility {
public:
    explicit SkillAbility(CharacterEntity* owner) : owner(owner) {}
    void StopSkill() { ++stops; }

    CharacterEntity* owner;
    int stops = 0;
};

// Automatic skill use; only characters that choose it create one.
class SkillAutoUseAbility {
public:
    explicit SkillAutoUseAbility(CharacterEntity* owner) : owner(owner) {}
    void OnUpdate() { ++updates; }

    CharacterEntity* owner;
    int updates = 0;
};

}  // namespace zt
