#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "protocol/records/entity.pb.h"

namespace zt {

class CharacterEntity;

// The buffs on a character. The buff system fills this in; for now it keeps
// the lists it was given, answers the control tests from the server's list
// of control effects and keeps the skill-range bonuses.
class BuffExt {
public:
    // Control effects the server reports (stun, root, petrify, silence,
    // confusion, knock-up, knock-back, invincible).
    enum Effect : std::int32_t { Stun = 1, Root = 2, Petrify = 3, Silence = 4, Confusion = 5, KnockUp = 6,
                                 KnockBack = 7, Invincible = 9 };

    explicit BuffExt(CharacterEntity* owner) : owner(owner) {}

    void AddBuffList(const pb::PBEntityBuffList& list) {
        for (const pb::PBEntityBuff& buff : list.buff()) buffIds.push_back(buff.buff_id());
    }
    void SetBuffEffect(const google::protobuf::RepeatedField<int32_t>& effect) {
        buffEffect.assign(effect.begin(), effect.end());
    }
    void OnUpdate() { ++updates; }
    void ClearBuff() {
        buffIds.clear();
        buffEffect.clear();
        ++clears;
    }

    bool IsCanMove() const { return !HasAny({Stun, Root, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanNormalAttack() const { return !HasAny({Stun, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanUseSkill() const { return !HasAny({Stun, Petrify, Silence, Confusion, KnockUp, KnockBack}); }
    bool IsCanUseItem() const { return !HasAny({Stun, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanAttacked() const { return !HasAny({Invincible}); }

    // The range bonus of one skill, 0 when none.
    float GetBuffModifyRange(std::int32_t skillId) const {
        auto it = skillModifyRange.find(skillId);
        return it == skillModifyRange.end() ? 0.0f : it->second;
    }
    void AddSkillModifyRange(std::int32_t skillId, float range) { skillModifyRange[skillId] = range; }
    void RemoveSkillModifyRange(std::int32_t skillId) { skillModifyRange.erase(skillId); }

    CharacterEntity* owner;
    std::vector<int> buffIds;
    std::vector<int> buffEffect;
    int updates = 0;
    int clears = 0;

private:
    bool HasAny(std::initializer_list<std::int32_t> blocking) const {
        for (int effect : buffEffect)
            for (std::int32_t b : blocking)
                if (effect == b) return true;
        return false;
    }

    std::unordered_map<std::int32_t, float> skillModifyRange;
};

}  // namespace zt
