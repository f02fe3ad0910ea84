/*
 * Resolves a skill id, level, layer and rune to a group id, and from there to the skill row and
 * its stage rows. SkillManager loads the id table on first use, indexes it by hash and keeps
 * parsed stage masks. SingleSkillLogic stores only the id and level and goes through that lookup
 * again on each query, because the layer follows the user's current status. A missing row travels
 * through the chain as null or 0, and the getters at the end turn it into a default value.
 */
#include "combat/skills/SkillManager.h"

#include "combat/effects/SkillExpressManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/BitHelper.h"
#include "core/ClientEventManager.h"
#include "core/CommonUtils.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

// Each field is cast to 32 unsigned bits first, so a negative value does not fill the upper half
// with ones. Multiplying between fields makes their order count, and the final shift folds high
// bits into the low ones.
std::size_t SkillGroupIndex::KeyHash::operator()(const Key& k) const noexcept {
    std::uint64_t h = static_cast<std::uint32_t>(k.skillId);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.layer);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.runeId);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.runeLevel);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void SkillGroupIndex::Build(const std::vector<ConfSkillIDInfo>& rows) {
    ranges_.clear();
    // The row count is an upper bound, since rows that differ only in level range share one key.
    ranges_.reserve(rows.size());
    for (const ConfSkillIDInfo& row : rows)
        ranges_[Key{row.skill_id(), row.layer(), row.rune_id(), row.rune_level()}].push_back(
            Range{row.min_lvl(), row.max_lvl(), row.skill_group_id()});
}

// Both level bounds are inclusive. With ranges 1 to 10 and then 10 to 20 under one key, level 10
// returns the first group. A gap between ranges returns 0, just as an unknown key does.
std::int32_t SkillGroupIndex::Find(std::int32_t skillId, std::int32_t level, std::int32_t layer, std::int32_t runeId,
                                   std::int32_t runeLevel) const {
    auto it = ranges_.find(Key{skillId, layer, runeId, runeLevel});
    if (it == ranges_.end()) return 0;
    for (const Range& r : it->second)
        if (r.minLvl <= level && level <= r.maxLvl) return r.groupId;
    return 0;
}

// Gives the same answer as Find on an index built from the same rows, at the cost of reading the
// table on each call.
std::int32_t SkillGroupIndex::Scan(const std::vector<ConfSkillIDInfo>& rows, std::int32_t skillId, std::int32_t level,
                                   std::int32_t layer, std::int32_t runeId, std::int32_t runeLevel) {
    for (const ConfSkillIDInfo& row : rows)
        if (row.skill_id() == skillId && row.layer() == layer && row.min_lvl() <= level && level <= row.max_lvl() &&
            row.rune_id() == runeId && row.rune_level() == runeLevel)
            return row.skill_group_id();
    return 0;
}

void SkillManager::OnInit() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        SceneLoadedEvent, ZT_DELEGATE(this, &SkillManager::OnLoadSceneFinished));
}

const ConfSkillIdList* SkillManager::get_ConfSkillIdList() {
    // A failed load is asked for again on the next use.
    if (!confSkillIdList)
        confSkillIdList =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfSkillIdList>(ConfSkillIdListName, "SkillManager");
    return confSkillIdList;
}

std::int32_t SkillManager::GetGroupId(std::int32_t skillId, std::int32_t level, std::int32_t layer,
                                      std::int32_t runeId, std::int32_t runeLevel) {
    const ConfSkillIdList* list = get_ConfSkillIdList();
    if (!list) return 0;
    // The index belongs to the list at this address. A different list triggers a rebuild, but rows
    // changed in place under the same pointer would not be noticed.
    if (indexedList_ != list) {
        index_.Build(list->skill_id_list());
        indexedList_ = list;
    }
    return index_.Find(skillId, level, layer, runeId, runeLevel);
}

// Singing is tested first, so a stage with both a sing time and a loop count is 1, not 2.
std::int32_t SkillManager::GetSkillType(const ConfSkillLogic* logic) {
    if (!logic) return 3;
    if (logic->sing_time() > 0) return 1;
    if (logic->loop() > 0) return 2;
    return 0;
}

// Ids run from 0 to 99 and then start again, so an id is unique only among the latest 100 handed
// out.
std::int32_t SkillManager::get_ExpressID() {
    if (expressIdCounter >= 100) expressIdCounter = 0;
    return expressIdCounter++;
}

void SkillManager::OnLoadSceneFinished(const ClientEvent&) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // No user entity may exist when a scene finishes loading, in which case there is nothing to
    // stop.
    if (user) Singleton<SkillExpressManager>::GetInstance()->StopSkill(user->get_entityId());
}

const SkillLogicMasks& SkillManager::GetLogicMasks(const ConfSkillLogic& logic) {
    // One lookup both finds and inserts, so parsing happens only for a new id. References returned
    // earlier stay valid as the map grows, because unordered_map does not move its elements on a
    // rehash.
    auto [it, added] = logicMasks_.try_emplace(logic.id());
    if (added) {
        it->second.relation = CommonUtils::GetMask(logic.relation_mask());
        it->second.status = CommonUtils::GetMask(logic.status_mask());
        it->second.entityType = CommonUtils::GetMask(logic.entity_type_mask());
        it->second.creatureType = CommonUtils::GetMask(logic.creature_type_mask());
        it->second.breakOption = CommonUtils::GetMask(logic.break_option());
    }
    return it->second;
}

const ConfSkillLogic* SkillManager::GetSkillLogic(std::int32_t logicId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillLogic>(logicId, true);
}

bool SkillManager::MaskHas(std::int32_t mask, int type) {
    return BitHelper::BitCheck(static_cast<std::int64_t>(static_cast<std::uint32_t>(mask)), type);
}

const ConfSkillLogic* StageLogic(const ConfSkill* row, std::int32_t stage) {
    // With a skillcount of 3, stages 0 to 2 pass and stage 3 gives null even if the row names a
    // fourth part. A negative stage gives null too.
    if (!row || stage < 0 || stage >= row->skillcount()) return nullptr;
    std::int32_t id = -1;
    switch (stage) {
    case 0: id = row->part1_skill(); break;
    case 1: id = row->part2_skill(); break;
    case 2: id = row->part3_skill(); break;
    case 3: id = row->part4_skill(); break;
    case 4: id = row->part5_skill(); break;
    default: return nullptr;
    }
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillLogic>(id, true);
}

void SingleSkillLogic::Init(std::int32_t id, std::int32_t level, std::int32_t slotIndex, std::int32_t userEntity) {
    specialId = id;
    skillLevel = level;
    slot = slotIndex;
    userEntityId = userEntity;
}

// Uses the layer of the current user entity, not the stored userEntityId, and asks without a rune.
// The result can change between calls when HighStatus changes, so callers should not assume two
// calls return the same row.
const ConfSkill* SingleSkillLogic::GetConfSkill() const {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return nullptr;
    const int layer = user->get_MoveAbility() ? user->get_MoveAbility()->HighStatus : 0;
    const std::int32_t group = Singleton<SkillManager>::GetInstance()->GetGroupId(specialId, skillLevel, layer, 0, 0);
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkill>(group, true);
}

// Without a row it returns the id found by the last successful call, or 0 if there was none.
std::int32_t SingleSkillLogic::GetSkillID() {
    if (const ConfSkill* row = GetConfSkill()) skillId = row->id();
    return skillId;
}

std::int32_t SingleSkillLogic::GetSkillStageNum() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->skillcount() : 0;
}

const ConfSkillLogic* SingleSkillLogic::GetConfSkillLogic(std::int32_t stage) const {
    return StageLogic(GetConfSkill(), stage);
}

const ConfSkillUI* SingleSkillLogic::GetConfSkillUI() const {
    const ConfSkill* row = GetConfSkill();
    return row ? XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillUI>(row->ui_info_id(), true) : nullptr;
}

std::string SingleSkillLogic::GetIcon() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    return ui ? ui->icon() : std::string();
}

// The cooldown id and time come from stage 0 alone; later stages are not consulted.
std::int32_t SingleSkillLogic::GetCDId() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->self_cdid() : 0;
}

float SingleSkillLogic::GetCDTime() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->show_cd_time() : 0.0f;
}

// This is the type configured on the skill row, with 5 for no row. It is a different scale from
// SkillManager::GetSkillType, which derives its value from a stage's sing time and loop.
std::int32_t SingleSkillLogic::GetSkillType() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->skill_type() : 5;
}

}  // namespace zt
