#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace zt::testing {

// An item row: its type, and for what the skill bar shows of a potion its
// cooldown and icon.
struct CombatItemSpec {
    std::int32_t id = 0;
    std::int32_t itemType = 0;
    std::int32_t cdId = 0;
    std::int32_t cdValue = 0;
    std::string icon{};
};

struct SkillIdRowSpec {
    std::int32_t groupId = 0, skillId = 0, layer = 0, minLvl = 0, maxLvl = 0, runeId = 0, runeLevel = 0;
};

// A skill row (group id); `stages` are the logic ids of stages 0 to 4.
struct SkillRowSpec {
    std::int32_t id = 0, serverSkillId = 0, learnId = 0, uiId = 0;
    std::vector<std::int32_t> stages;
    std::int32_t skillType = 0, rank = 0, castRank = 0;
    std::vector<std::int32_t> runes;
};

// One area entry of a stage's target actions.
struct SkillAreaSpec {
    std::int32_t type = 0;
    float param1 = 0, param2 = 0, param4 = 0;
};

struct SkillLogicRowSpec {
    std::int32_t id = 0, costMp = 0, costAp = 0, singTime = 0, loop = 0, passive = 0;
    std::vector<std::int32_t> needCdList;
    std::vector<std::int32_t> showCdList;
    // (cd id, milliseconds) pairs the stage starts.
    std::vector<std::pair<std::int32_t, float>> todoCdList;
    // The stage's skill (the server's id), its index and kind (1 normal attack).
    std::int32_t skillId = 0, skillStage = 0, skillType = 0;
    std::int32_t clientCd = 0, circle = 0, skillShowId = 0, castTime = 0;
    float maxRange = 0;
    bool needTarget = false, keepRange = false;
    // Base-2 mask strings, the last character bit 0.
    std::string breakOption, relationMask, statusMask, entityTypeMask, creatureTypeMask;
    std::vector<SkillAreaSpec> areas;
};

// A skill expression: the effect sets of singing and casting.
struct SkillExpressSpec {
    std::int32_t id = 0, singId = 0, castFx = 0, flyFx = 0, hitFx = 0;
    std::string hurtColour, healColour;
};

struct BuffSpec {
    std::int32_t id = 0, showId = 0, endState = 0, removeId = 0, uiShow = 0, typeEx = 0, transformerId = 0,
                 accordRemove = 0;
    float scale = 0, range = 0;
    std::int32_t rangeSkillId = 0;
    // What the buff views show.
    std::string icon{}, name{}, des{};
};

// A buff's transformation: a model (type 0: `npcId`; `withModel` false: none)
// and the skills it gives (server skill ids).
struct TransformerSpec {
    std::int32_t id = 0, type = 0, npcId = 0;
    bool withModel = true, addSkill = false;
    std::vector<std::int32_t> skills;
};

struct AnimationFxSetSpec {
    std::int32_t id = 0, stateType = 0, allowMoveType = 0;
    std::vector<std::int32_t> audioIds;
    std::vector<std::int32_t> effectIds;   // ConfEffect rows attached
    std::vector<std::int32_t> specialIds;  // ConfSkillSpecial rows played
};

// A configured particle effect; times in milliseconds.
struct EffectSpec {
    std::int32_t id = 0;
    std::string name;
    std::int32_t repeat = 0;
    float playDelay = 0;
    std::int32_t type = 0;  // 0 entity, 1 world, 2 interface, 3 camera
    std::int32_t stickMode = 0, stickBone = 0;
    std::vector<float> offset;  // three floats, or none
    float deleteDelay = 0;
};

// A kind of flight: path, effect set, speed and where on the target it ends.
struct FlySetSpec {
    std::int32_t id = 0, flyType = 0, onlyMainTarget = 0, fxSet = 0;
    float speed = 0;
    std::int32_t targetStickMode = 0, targetStickBone = 0;
    std::vector<float> targetOffset;
    float parabolaHeight = 0;
};

// A special effect row: its description text.
struct SkillSpecialSpec {
    std::int32_t id = 0;
    std::string effect1;
};

// The effect settings of one graphic level (0 high to 3 very low) of the
// quality table: the effect level and the limits on others' effects.
struct QualityFxSpec {
    std::int32_t graphicLevel = 0, fxLevel = 0, otherActiveCount = 0, skillActiveCount = 0;
    bool enableSceneFx = false;
};

// A creature shape: its attach effect set.
struct TransformationSpec {
    std::int32_t id = 0, attachFx = 0;
};

// The player's warning settings (the fight settings object).
struct WarningSpec {
    float radius = 0, changeTargetRadius = 0, lockBossDis = 0, lockPlayerDis = 0;
};

// A character sheet row: its creature type and body radius.
struct CharacterSheetSpec {
    std::int32_t id = 0, creatureType = 0;
    bool attackable = true;
};

// A scene row of the scene sheet, by its client type; drugs and automatic
// fighting are allowed (the row's defaults). `needCamp`: only players of a
// camp may enter.
struct SceneRowSpec {
    std::int32_t id = 0, type = 0;
    bool needCamp = false;
};

struct SkillUIRowSpec {
    std::int32_t id = 0;
    std::string name, simpleDes, des, mark, icon;
    std::int32_t classType = 0;
    std::vector<std::string> levelParams;  // fight_param of entries 0, 1, ...
};

struct SkillLevelUpSpec {
    std::int32_t level = 0, requireLevel = 0, power = 0;
    std::string consume;
};

struct SkillLearnRowSpec {
    std::int32_t id = 0, requireLevel = 0, power = 0;
    std::vector<SkillLevelUpSpec> levels;
};

// A rune of a skill: its activation and, per level entry, the advance to it.
struct RuneLevelSpec {
    std::string condition, consume, des{};
};
struct RuneSpec {
    std::int32_t id = 0, serverSkillId = 0, maxLevel = 0;
    std::string name, condition, consume;
    std::vector<RuneLevelSpec> levels;
    std::string element{}, icon{}, iconUnequiped{};
};

// Writes the skill tables in the configuration runtime's own format into the
// configuration folder of the current data root and (re)initialises the
// configuration managers. Every sheet row goes to the default id sheet.
class CombatConfigBuilder {
public:
    CombatConfigBuilder& SkillId(SkillIdRowSpec row);
    CombatConfigBuilder& Skill(SkillRowSpec row);
    CombatConfigBuilder& Logic(SkillLogicRowSpec row);
    CombatConfigBuilder& UI(SkillUIRowSpec row);
    CombatConfigBuilder& Learn(SkillLearnRowSpec row);
    // A bare item row, enough for cost texts to name its item type.
    CombatConfigBuilder& Item(std::int32_t id, std::int32_t itemType) { return Item({.id = id, .itemType = itemType}); }
    CombatConfigBuilder& Item(CombatItemSpec row);
    CombatConfigBuilder& Express(SkillExpressSpec row);
    CombatConfigBuilder& FxSet(AnimationFxSetSpec row);
    CombatConfigBuilder& Effect(EffectSpec row);
    CombatConfigBuilder& FlySet(FlySetSpec row);
    CombatConfigBuilder& Special(SkillSpecialSpec row);
    CombatConfigBuilder& QualityFx(QualityFxSpec row);
    CombatConfigBuilder& Buff(BuffSpec row);
    CombatConfigBuilder& Transformer(TransformerSpec row);
    CombatConfigBuilder& Warning(WarningSpec warning);
    // An auto-fight tactic of a skill (by its skill id) for one logic row.
    CombatConfigBuilder& Tactic(std::int32_t skillId, std::int32_t logicId, std::int32_t type);
    CombatConfigBuilder& Transformation(TransformationSpec row);
    CombatConfigBuilder& Character(CharacterSheetSpec row);
    CombatConfigBuilder& Scene(SceneRowSpec row);
    CombatConfigBuilder& Rune(RuneSpec row);
    // An entry of the recommended rune case.
    CombatConfigBuilder& RuneRecommend(std::int32_t serverSkillId, std::int32_t runeId);
    // A treasure row with its skill, listed in the treasure group in call order.
    CombatConfigBuilder& Treasure(std::int32_t id, std::int32_t skillId);
    // A return-code row shown as a notice (event 107 with the text).
    CombatConfigBuilder& NoticeCode(std::int32_t code, std::string text);
    // A row of another record class in the default id sheet, and any further
    // configuration object, for the feature builders that extend these tables.
    CombatConfigBuilder& SheetRow(std::int32_t id, std::string typeName, std::string message);
    CombatConfigBuilder& Object(std::string name, std::string typeName, std::string message);
    void Install() const;

private:
    std::vector<SkillIdRowSpec> ids_;
    std::vector<SkillRowSpec> skills_;
    std::vector<SkillLogicRowSpec> logics_;
    std::vector<SkillUIRowSpec> uis_;
    std::vector<SkillLearnRowSpec> learns_;
    std::vector<CombatItemSpec> items_;
    std::vector<SkillExpressSpec> expresses_;
    std::vector<AnimationFxSetSpec> fxSets_;
    std::vector<EffectSpec> effects_;
    std::vector<FlySetSpec> flySets_;
    std::vector<SkillSpecialSpec> specials_;
    std::vector<QualityFxSpec> qualityFx_;
    std::vector<BuffSpec> buffs_;
    std::vector<TransformerSpec> transformers_;
    std::vector<WarningSpec> warnings_;
    std::vector<TransformationSpec> transformations_;
    std::vector<CharacterSheetSpec> characters_;
    std::vector<SceneRowSpec> scenes_;
    std::vector<std::pair<std::int32_t, std::string>> codes_;
    std::vector<RuneSpec> runes_;
    std::vector<std::array<std::int32_t, 3>> tactics_;
    std::vector<std::pair<std::int32_t, std::int32_t>> recommends_;
    std::vector<std::pair<std::int32_t, std::int32_t>> treasures_;
    std::vector<std::tuple<std::int32_t, std::string, std::string>> sheetRows_;
    std::vector<std::array<std::string, 3>> objects_;
};

}  // namespace zt::testing
