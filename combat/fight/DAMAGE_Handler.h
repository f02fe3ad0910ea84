#pragma once

#include "combat/fight/ActionHandlerBase.h"

namespace zt {

class CharacterEntity;

// A hit, a miss or a heal on one target: the floating number, the HP step
// towards the server's value, the pet's hate, the blink and the hit effect.
class DAMAGE_Handler : public ActionHandlerOf<DAMAGE_Handler, pb::DAMAGE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    void Abandon() override;

    void SetSkillID(std::int32_t id) { skillId = id; }
    void DealHandle(CharacterEntity* target);
    void DealHP(CharacterEntity* target, std::int32_t amount);
    static void FlushPetHateValue(std::int32_t attackerId, std::int32_t targetId, std::int32_t value, bool skip);

    std::int32_t targetId = 0;
    std::int32_t damageType = 0;
    std::int32_t damageValue = 0;
    std::int32_t hpAfter = 0;
    std::int32_t skillId = 0;
    std::int32_t debugParam4 = 0;
    std::int32_t debugParam5 = 0;
    std::int32_t hitFxId = 0;
    bool hasActualHp = false;
    // The server sent the HP after the hit: only then does 0 mean a kill.
    bool hasHpAfter = false;
};

}  // namespace zt
