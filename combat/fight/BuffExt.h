#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "protocol/records/entity.pb.h"
#include "world/entities/EntityBuffUnit.h"

namespace zt {

class CharacterEntity;
class ConfClientTransformInfo;
class ConfTransformer;
class PlayerEntity;

// The buffs on one character: what each changes on the client (its effect
// set with state, attached effects and sounds, a model scale, a
// transformation with its skills, a skill-range bonus), their expiry on
// the tick clock, the control tests from the server's effect list, the
// sorted display lists, the one buff the player may cancel and the
// world-level experience buff.
class BuffExt {
public:
    using BuffPtr = std::shared_ptr<EntityBuffUnit>;
    using BuffList = std::vector<BuffPtr>;

    // Control effects the server reports.
    enum Effect : std::int32_t { Stun = 1, Root = 2, Petrify = 3, Silence = 4, Confusion = 5, KnockUp = 6,
                                 KnockBack = 7, Invincible = 9 };
    static constexpr int EventBuffsChanged = 9071;
    static constexpr int EventTransformSkillsChanged = 9073;
    static constexpr int EventCancelableBuffChanged = 9074;
    static constexpr std::int32_t WorldLevelBuffIdentify = 888;
    static constexpr std::int32_t WorldLevelUpBuff = 405600701;
    static constexpr std::int32_t WorldLevelDownBuff = 405600702;
    static constexpr float CancelInterval = 0.2f;

    explicit BuffExt(CharacterEntity* owner) : owner(owner) {}

    void SetBuffEffect(const google::protobuf::RepeatedField<int32_t>& effects) {
        buffEffects.assign(effects.begin(), effects.end());
    }
    bool IsCanMove() const { return !HasAny({Stun, Root, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanNormalAttack() const { return !HasAny({Stun, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanUseSkill() const { return !HasAny({Stun, Petrify, Silence, Confusion, KnockUp, KnockBack}); }
    bool IsCanUseItem() const { return !HasAny({Stun, Petrify, Confusion, KnockUp, KnockBack}); }
    bool IsCanAttacked() const { return !HasAny({Invincible}); }

    void AddBuff(std::int32_t identifyId, std::int32_t buffId, std::int32_t durationMs, std::int32_t allTimeMs,
                 std::int32_t buffCount, bool isClientBuff);
    void RemoveBuff(std::int32_t identifyId, bool isClientBuff);
    void AddBuffList(const pb::PBEntityBuffList& list);
    void OnUpdate();
    void ClearBuff();

    // Null until the first buff was added.
    const BuffList* GetShowBuffList();
    const BuffList* GetIconBuffList();
    void SetShowBuffListDirty();
    void DoBuffScale();

    bool CanCancelBuff() const { return canCancelBuff; }
    void CancelTransform();
    void SetCanCancelBuff(std::int32_t identifyId);
    void ClearCanCancelStatus();
    bool HasTransformBuff() const { return transformBuffCount > 0; }

    // The range bonus of one skill, 0 when none.
    float GetBuffModifyRange(std::int32_t skillId) const {
        auto it = skillRangeModifiers.find(skillId);
        return it == skillRangeModifiers.end() ? 0.0f : it->second;
    }
    void AddSkillModifyRange(std::int32_t skillId, float range) { skillRangeModifiers[skillId] = range; }
    void RemoveSkillModifyRange(std::int32_t skillId) { skillRangeModifiers.erase(skillId); }

    void BuffTransform(const ConfTransformer* transformer);
    void BuffTransform(PlayerEntity* player, const ConfClientTransformInfo* info);
    void RevertBuffTransform(const ConfTransformer* transformer);

    void ChangeWorldLevelExpRate(std::int32_t ratePercent);
    std::int32_t GetWorldExpRate() const { return worldExpRate < 0 ? -worldExpRate : worldExpRate; }

    void DestoryBuff(EntityBuffUnit& unit);

    // By entity id; nothing (or null) when the id names no character.
    static void AddBuff(std::int32_t entityId, std::int32_t identifyId, std::int32_t buffId, std::int32_t durationMs,
                        std::int32_t allTimeMs, std::int32_t buffCount);
    static void RemoveBuff(std::int32_t entityId, std::int32_t identifyId);
    static const BuffList* GetShowBuffList(std::int32_t entityId);
    static bool IsWorldLevelBuff(std::int32_t identifyId) { return identifyId == WorldLevelBuffIdentify; }
    static int ShowBuffCompare(const EntityBuffUnit* a, const EntityBuffUnit* b);
    static bool IsUseTransformBuffSkill(std::int32_t transformerType) {
        return transformerType == 2 || transformerType == 3;
    }

    const BuffList& get_buffList() const { return buffList; }
    std::int32_t get_transformBuffCount() const { return transformBuffCount; }
    std::int32_t get_cancelBuffIdentifyId() const { return cancelBuffIdentifyId; }
    const ConfClientTransformInfo* get_currentTransformInfo() const { return currentTransformInfo; }

    CharacterEntity* owner;
    std::vector<int> buffEffects;

private:
    bool HasAny(std::initializer_list<std::int32_t> blocking) const {
        for (int effect : buffEffects)
            for (std::int32_t b : blocking)
                if (effect == b) return true;
        return false;
    }
    bool OwnerIsUser() const;
    // Starts the buff's timing: permanent for -1, else ending `durationMs` from now.
    static void SetTiming(EntityBuffUnit& unit, std::int32_t durationMs, std::int32_t allTimeMs);

    BuffList buffList;
    bool buffListMade = false;
    BuffList showBuffList;
    BuffList iconBuffList;
    bool showListDirty = false;
    bool canCancelBuff = false;
    std::int32_t cancelBuffIdentifyId = 0;
    std::int32_t worldExpRate = 0;
    std::int32_t transformBuffCount = 0;
    const ConfClientTransformInfo* currentTransformInfo = nullptr;
    std::unordered_map<std::int32_t, float> skillRangeModifiers;
    float nextCancelTime = -1.0f;
};

}  // namespace zt
