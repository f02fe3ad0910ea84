#pragma once

namespace zt {

class CharacterEntity;

// Target choice of the local player. So far only the owner rule: an entity
// with an owner in view counts as that owner (a pet as its master).
class TargetManager {
public:
    static CharacterEntity* GetOwnerCharacter(CharacterEntity* character);
};

}  // namespace zt
