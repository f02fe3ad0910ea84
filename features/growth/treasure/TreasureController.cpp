/*
 * Keeps the player's treasures in step with server messages and passes their skill levels and the
 * equipped skill on to SkillDataManager. Messages update the treasure list, the fight treasure,
 * the resonance level or the energy, and changes of fight treasure and energy are announced as
 * client events. equipMaxEnergy is a copy of the fight treasure's cost and is the base of the
 * energy percent. The display order is built on request by SortTreasureGroup, and the neighbour
 * lookups read the order it last left.
 */
#include "features/growth/treasure/TreasureController.h"

#include <algorithm>
#include <climits>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfTreasure.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/items/ItemUtils.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/treasure.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }

void Raise(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }

const ConfTreasure* RowOf(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(id, true);
}

bool Affordable(const std::string& consume) { return ItemUtils::IsConsumeEnough(consume, false, false, false); }

}  // namespace

// --- Treasure ------------------------------------------------------------------------------

void Treasure::Initialization(std::int32_t treasureId, std::int32_t treasureLevel) {
    id = treasureId;
    level = treasureLevel;
    confTreasure = RowOf(id);
    // Without a row maxLevel stays 0, so a treasure of level 1 counts as being at its top level
    // and CanUpgrade returns false.
    if (!confTreasure) {
        engine::Debug::Log("Treasure: no row for treasure " + std::to_string(id));
        return;
    }
    maxLevel = confTreasure->max_level();
    name = confTreasure->name();
    secialId = confTreasure->skill_id();
    // Must follow the assignment of secialId, which is the key of the skill lookup.
    UpdateMaxEnergy();
}

std::int32_t Treasure::UpdateMaxEnergy() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return 0;
    const auto skill = Skills()->GetSkillDataByServerSkillID(user->get_entityId(), secialId);
    if (!skill) return 0;
    maxEnergy = skill->GetCostAp();
    return maxEnergy;
}

void Treasure::UpgradeLevel(std::int32_t newLevel) {
    level = newLevel;
    UpdateMaxEnergy();
}

// At level 3 of 5 this looks for the record of level 4 and checks the price in that record. A
// missing record means no upgrade.
bool Treasure::CanUpgrade() const {
    if (level >= maxLevel) return false;
    const ConfTreasureLevel* next = TreasureController::GetConfTreasureLevel(confTreasure, level + 1);
    return next && Affordable(next->upgrade_consume());
}

const ConfTreasureLevel* Treasure::GetCurLevelConf() const {
    return TreasureController::GetConfTreasureLevel(confTreasure, level);
}

// At level 3 of 5 this gives record 4, at level 5 record 5. The result is null when the row lacks
// that record.
const ConfTreasureLevel* Treasure::GetNextLevelConf() const {
    return TreasureController::GetConfTreasureLevel(confTreasure, level < maxLevel ? level + 1 : level);
}

// --- TreasureController --------------------------------------------------------------------

void TreasureController::Init() { SetInited(get_confTreasureGroup() != nullptr); }

// The list owns the result. Adding treasures leaves the pointer valid, since the objects are held
// through unique_ptr, but EnterGameNotify destroys them all.
Treasure* TreasureController::GetTreasure(std::int32_t id) const {
    for (const auto& treasure : treasureList)
        if (treasure->id == id) return treasure.get();
    return nullptr;
}

void TreasureController::AddTreasure(std::int32_t id, std::int32_t level) {
    auto treasure = std::make_unique<Treasure>();
    treasure->Initialization(id, level);
    // Read before the move below, after which the local pointer is empty.
    const std::int32_t skill = treasure->secialId;
    treasureList.push_back(std::move(treasure));
    UpdateSkillLevel(skill, level);
}

void TreasureController::UpgradeTreasure(std::int32_t id, std::int32_t level) {
    Treasure* treasure = GetTreasure(id);
    if (!treasure) {
        engine::Debug::LogError("TreasureController: upgrade of treasure " + std::to_string(id) + " not owned");
        return;
    }
    // The cost is read after the skill took its new level, and the fight
    // treasure's need follows it, or the energy percent would use the old cost.
    UpdateSkillLevel(treasure->secialId, level);
    treasure->UpgradeLevel(level);
    if (id == equipId) equipMaxEnergy = treasure->maxEnergy;
}

void TreasureController::UpdateSkillLevel(std::int32_t skillId, std::int32_t level) {
    Skills()->SetUserSkillLevel(skillId, level);
}

void TreasureController::SetEquipTreasureId(std::int32_t id) {
    // Has to run while equipId still names the old treasure; after the assignment the lookup would
    // find the new one.
    ClearOldEquipSkill();
    equipId = id;
    Treasure* treasure = GetTreasure(equipId);
    // An id that is not held is still recorded in equipId, but no skill is equipped for it.
    if (!treasure) return;
    equipMaxEnergy = treasure->maxEnergy;
    InitEquipSkill();
}

void TreasureController::ClearOldEquipSkill() {
    if (Treasure* old = GetTreasure(equipId)) Skills()->UnEquipTreasureSkill(old->secialId);
}

void TreasureController::InitEquipSkill() {
    if (Treasure* treasure = GetTreasure(equipId)) Skills()->EquipTreasureSkill(treasure->secialId);
}

bool TreasureController::CanUnlock(std::int32_t id) {
    const ConfTreasure* row = RowOf(id);
    if (!row) return false;
    // The price is checked only once the conditions are met.
    return ConditionCheckMgr::IsReachCondAll(row->unlock_cond(), false) && Affordable(row->unlock_consume());
}

// Searches by the record's level value, not by position, so the records need no particular order.
// The result points into the configuration row, and the caller does not own it.
const ConfTreasureLevel* TreasureController::GetConfTreasureLevel(const ConfTreasure* row, std::int32_t level) {
    if (!row) return nullptr;
    for (const ConfTreasureLevel& record : row->conf_level())
        if (record.level() == level) return &record;
    return nullptr;
}

const ConfTreasureLevel* TreasureController::GetConfTreasureLevel(std::int32_t id, std::int32_t level) {
    return GetConfTreasureLevel(RowOf(id), level);
}

const ConfTreasureResonanceLevel* TreasureController::GetTreasureResonanceLevelConfig(std::int32_t level) {
    const ConfTreasureResonance* resonance = get_confTreasureResonance();
    if (!resonance) return nullptr;
    for (const ConfTreasureResonanceLevel& record : resonance->conf_level())
        if (record.level() == level) return &record;
    return nullptr;
}

bool TreasureController::InSortList(std::int32_t id) const {
    return std::find(sortTreasureList.begin(), sortTreasureList.end(), id) != sortTreasureList.end();
}

// Each pass appends ids that are not yet listed, so the first matching group decides the place.
// With configured ids 10, 20, 30, 40, 50, fight treasure 30, 50 marked top, 10 also held and 40
// unlockable, the order is 30, 50, 10, 40, 20.
void TreasureController::SortTreasureGroup() {
    sortTreasureList.clear();
    // Also loads the group, which the four passes use without a null check. Without it the list
    // stays empty, even of the fight treasure.
    if (!get_confTreasureGroup()) return;
    // An equipId of 0 means no fight treasure.
    if (equipId != 0) sortTreasureList.push_back(equipId);
    SortTop();
    SortUnlock();
    SortCanUnLock();
    SortLock();
}

// Top treasures go ahead whether or not they are held. Like the other passes, it keeps
// configuration order within its group.
void TreasureController::SortTop() {
    for (std::int32_t id : confTreasureGroup->treasure_id()) {
        const ConfTreasure* row = RowOf(id);
        if (!InSortList(id) && row && row->is_top() == 1) sortTreasureList.push_back(id);
    }
}

void TreasureController::SortUnlock() {
    for (std::int32_t id : confTreasureGroup->treasure_id())
        if (!InSortList(id) && GetTreasure(id)) sortTreasureList.push_back(id);
}

void TreasureController::SortCanUnLock() {
    for (std::int32_t id : confTreasureGroup->treasure_id())
        if (!InSortList(id) && CanUnlock(id)) sortTreasureList.push_back(id);
}

// Runs last and takes whatever the earlier passes left, including ids without a configuration row.
void TreasureController::SortLock() {
    for (std::int32_t id : confTreasureGroup->treasure_id())
        if (!InSortList(id)) sortTreasureList.push_back(id);
}

// In the order 30, 50, 10 the next after 10 is 30; a list of one gives back the same id.
std::int32_t TreasureController::GetNextTreasureFromGroup(std::int32_t id) const {
    const auto it = std::find(sortTreasureList.begin(), sortTreasureList.end(), id);
    if (it == sortTreasureList.end()) return 0;
    return std::next(it) == sortTreasureList.end() ? sortTreasureList.front() : *std::next(it);
}

// In the order 30, 50, 10 the one before 30 is 10.
std::int32_t TreasureController::GetPrevTreasureFromGroup(std::int32_t id) const {
    const auto it = std::find(sortTreasureList.begin(), sortTreasureList.end(), id);
    if (it == sortTreasureList.end()) return 0;
    return it == sortTreasureList.begin() ? sortTreasureList.back() : *std::prev(it);
}

void TreasureController::EnterGameNotify(const pb::PBMsgS2CTreasureEnterGameNotify* msg) {
    if (!msg) return;
    resonanceLevel = msg->resonance_level();
    // Unequipped while its treasure is still held: a fight treasure missing
    // from the new list would otherwise keep its skill in the treasure slot.
    ClearOldEquipSkill();
    // Pointers obtained earlier from GetTreasure end here, as the list is rebuilt from the
    // message.
    treasureList.clear();
    for (const pb::PBMsgTreasure& treasure : msg->treasure()) AddTreasure(treasure.id(), treasure.level());
    // Comes after the rebuild because the fight treasure is looked up in the new list.
    SetEquipTreasureId(msg->fight_treasure_id());
}

void TreasureController::ResonanceNotify(const pb::PBMsgS2CTreasureResonanceNotify* msg) {
    if (msg) resonanceLevel = msg->level();
}

void TreasureController::UnlockTreasure(const pb::PBMsgS2CTreasureUnlockResponse* resp) {
    // The response carries no level here; a newly unlocked treasure starts at level 1.
    if (resp) AddTreasure(resp->id(), 1);
}

void TreasureController::UpgradeTreasure(const pb::PBMsgS2CTreasureUpgradeResponse* resp) {
    if (resp) UpgradeTreasure(resp->id(), resp->level());
}

void TreasureController::EquipTreasure(const pb::PBMsgS2CTreasureFightResponse* resp) {
    if (!resp) return;
    SetEquipTreasureId(resp->id());
    // Raised after the switch, so a listener that reads the controller sees the new fight
    // treasure.
    Raise(FightTreasureChangedEvent);
}

// The change event goes out on each call, even for an equal value. The full event follows it and
// repeats with each report that is still at 100 percent or more.
void TreasureController::EnergyNotify(std::int32_t value) {
    curEnergy = value;
    Raise(EnergyChangedEvent);
    if (curEnergy != 0 && equipMaxEnergy != 0 && get_energyPercent() >= 100) Raise(EnergyFullEvent);
}

// With 50 energy of 80 the quotient gives 62.5 and the result is 62. A zero cost returns 0 before
// the division.
std::int32_t TreasureController::get_energyPercent() const {
    if (curEnergy == 0 || equipMaxEnergy == 0) return 0;
    // Both values become floats first; an integer division of 50 by 80 would give 0.
    const float percent = static_cast<float>(curEnergy) / static_cast<float>(equipMaxEnergy) * 100.0f;
    // Out of range the conversion is undefined in C++; the bounds are what a percent can say.
    if (percent >= 2147483520.0f) return INT_MAX;
    // 2147483520 is the largest float below 2^31, so values from there on, and their negative
    // mirror, go to the integer limits.
    if (percent <= -2147483520.0f) return INT_MIN;
    return static_cast<std::int32_t>(percent);
}

// Counts the configured treasures, held or not.
std::int32_t TreasureController::get_maxTreasureNum() {
    const ConfTreasureGroup* group = get_confTreasureGroup();
    return group ? static_cast<std::int32_t>(group->treasure_id().size()) : 0;
}

// The number of records serves as the top level, which relies on levels numbered from 1 without
// gaps.
std::int32_t TreasureController::get_maxResonanceLevel() {
    const ConfTreasureResonance* resonance = get_confTreasureResonance();
    return resonance ? static_cast<std::int32_t>(resonance->conf_level().size()) : 0;
}

// A failed lookup is not remembered, so the next call tries again.
const ConfTreasureGroup* TreasureController::get_confTreasureGroup() {
    if (!confTreasureGroup)
        confTreasureGroup = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfTreasureGroup>(TreasureGroupName);
    return confTreasureGroup;
}

// Looked up on first use and then kept; a null result is tried again at the next call.
const ConfTreasureResonance* TreasureController::get_confTreasureResonance() {
    if (!confTreasureResonance)
        confTreasureResonance =
            XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfTreasureResonance>(TreasureResonanceName);
    return confTreasureResonance;
}

}  // namespace zt
