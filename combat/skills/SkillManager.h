#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfSkill.h"
#include "config/ConfSkillIdList.h"
#include "config/ConfSkillLogic.h"
#include "core/Singleton.h"

namespace zt {

class ClientEvent;
class SkillData;

// The skill-id table indexed by (skill id, layer, rune id, rune level). Each
// key keeps its rows in table order, so the first row whose level range holds
// the level is the one a scan of the whole table would find.
class SkillGroupIndex {
public:
    void Build(const std::vector<ConfSkillIDInfo>& rows);
    std::int32_t Find(std::int32_t skillId, std::int32_t level, std::int32_t layer, std::int32_t runeId,
                      std::int32_t runeLevel) const;
    // The table read row by row, first match winning.
    static std::int32_t Scan(const std::vector<ConfSkillIDInfo>& rows, std::int32_t skillId, std::int32_t level,
                             std::int32_t layer, std::int32_t runeId, std::int32_t runeLevel);

private:
    struct Range {
        std::int32_t minLvl, maxLvl, groupId;
    };
    struct Key {
        std::int32_t skillId, layer, runeId, runeLevel;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    std::unordered_map<Key, std::vector<Range>, KeyHash> ranges_;
};

// The target masks of one stage row, parsed once.
struct SkillLogicMasks {
    std::int32_t relation = 0, status = 0, entityType = 0, creatureType = 0, breakOption = 0;
};

// Skill id and circumstances to the skill row (group id), the cast kind of a
// stage, and the expression ids.
class SkillManager : public Singleton<SkillManager> {
public:
    static constexpr const char* ConfSkillIdListName = "ConfSkillIdList";
    static constexpr int SceneLoadedEvent = 37;

    void OnInit();
    void OnReConnect() {}
    void Clear() {}

    // 0 when no row matches; a skill without a rune asks with rune 0, level 0.
    std::int32_t GetGroupId(std::int32_t skillId, std::int32_t level, std::int32_t layer, std::int32_t runeId,
                            std::int32_t runeLevel);
    // 3 without a stage, 1 sung, 2 looped, 0 instant.
    static std::int32_t GetSkillType(const ConfSkillLogic* logic);
    const ConfSkillIdList* get_ConfSkillIdList();
    std::int32_t get_ExpressID();
    void OnLoadSceneFinished(const ClientEvent& event);
    // The masks of a stage row, parsed on its first use and kept by row id.
    const SkillLogicMasks& GetLogicMasks(const ConfSkillLogic& logic);
    // Whether a mask holds a type. The mask widens without its sign: a
    // 32-character mask sets bit 31 and must not let types 32 to 63 pass.
    static bool MaskHas(std::int32_t mask, int type);
    // A stage row by id, from the sheet the skill rows are read from.
    static const ConfSkillLogic* GetSkillLogic(std::int32_t logicId);

private:
    std::unordered_map<std::int32_t, SkillLogicMasks> logicMasks_;
    std::int32_t expressIdCounter = 0;
    const ConfSkillIdList* confSkillIdList = nullptr;
    const ConfSkillIdList* indexedList_ = nullptr;
    SkillGroupIndex index_;
};

// One skill of the player seen through the skill-id table.
class SingleSkillLogic {
public:
    void Init(std::int32_t skillId, std::int32_t level, std::int32_t slot, std::int32_t userEntityId);
    std::int32_t GetSlot() const { return slot; }
    std::int32_t GetSecialID() const { return specialId; }
    std::int32_t GetSkillLevel() const { return skillLevel; }
    std::int32_t GetUserEntity() const { return userEntityId; }
    void SetSkillLevel(std::int32_t level) { skillLevel = level; }
    std::int32_t GetSkillID();
    const ConfSkill* GetConfSkill() const;
    std::int32_t GetSkillStageNum() const;
    const ConfSkillLogic* GetConfSkillLogic(std::int32_t stage) const;
    const ConfSkillUI* GetConfSkillUI() const;
    std::string GetIcon() const;
    std::int32_t GetCDId() const;
    float GetCDTime() const;
    std::int32_t GetSkillType() const;

private:
    std::int32_t skillId = 0;
    std::int32_t specialId = 0;
    std::int32_t skillLevel = 0;
    std::int32_t slot = -1;
    std::int32_t userEntityId = 0;
};

// The skill records the learning pages show.
class LearnSkillManager : public Singleton<LearnSkillManager> {
public:
    void OnInit() { learnSkillData.clear(); }
    void OnReConnect() {}
    void Clear() {}
    void SetLearnSkillData(std::vector<std::shared_ptr<SkillData>> list) { learnSkillData = std::move(list); }
    const std::vector<std::shared_ptr<SkillData>>& GetLearnSkillData() const { return learnSkillData; }

private:
    std::vector<std::shared_ptr<SkillData>> learnSkillData;
};

// The stage logic of a skill row: stages 0 to 4 name their rows, a later
// stage below the count names none.
const ConfSkillLogic* StageLogic(const ConfSkill* row, std::int32_t stage);

}  // namespace zt
