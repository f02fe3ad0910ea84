/*
 * Ranks growth advice for the player by combining configured groups, items and targets with the
 * player's level and the values the server last sent. Progress runs from an evolution id to its
 * target, to the target entry for the current level, and then to the received value divided by the
 * target value; item order and tags build on it. Grades, tags and level entries all come from
 * Threshold over ascending lists. Separately, events keep a list of pushed function ids, and a
 * scene load may open the guide. Results point into the configuration, so callers do not own them.
 */
#include "features/growth/evolution/EvolutionManager.h"

#include <algorithm>
#include <utility>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// The last entry passed before the first whose bound exceeds the value;
// the lists are configured by ascending bound.
template <class T, class Passes>
const T* Threshold(const std::vector<T>& list, Passes passes) {
    // Stays null when the list is empty or its first entry already fails. With bounds 10, 20 and
    // 30 and a value of 25, the entry for 20 is returned. The loop stops at the first failure, so
    // an entry out of order behind it would not be found.
    const T* last = nullptr;
    for (const T& entry : list) {
        if (!passes(entry)) break;
        last = &entry;
    }
    return last;
}

}  // namespace

void EvolutionManager::Init() {
    popEvolution_ = false;
    // The result may be null; the lookups that read the configuration test for that and return
    // null or an empty list.
    evolutionConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEvolutionConfig>(ConfigName,
                                                                                                  "EvolutionManager");
    RegisterEvent();
    SetInited(true);
}

void EvolutionManager::RegisterEvent() {
    Events()->RegisterEvent(EventAddFunction, ZT_DELEGATE(this, &EvolutionManager::OnAddFunctionItemEvent));
    Events()->RegisterEvent(EventRemoveFunction, ZT_DELEGATE(this, &EvolutionManager::OnRemoveFunctionItemEvent));
    Events()->RegisterEvent(ZtSceneManager::EventSceneReady, ZT_DELEGATE(this, &EvolutionManager::OnLoadSceneFinished));
}

// With the flag down, the next city scene load opens nothing.
void EvolutionManager::Clear() { popEvolution_ = false; }

void EvolutionManager::SetEvolutionData(std::vector<std::int32_t> values) {
    evolutionData_ = std::move(values);
    // Raised after the new values are stored, so listeners that read them back get the new list.
    Events()->PushEvent(EventDataUpdate, true, 0.0f);
}

std::int32_t EvolutionManager::GetEvolutionDataByType(int type) const {
    // The type is used directly as an index. No data yet and a type outside the list both give 0,
    // which callers cannot tell from a real 0.
    if (!evolutionData_ || type < 0 || type >= static_cast<int>(evolutionData_->size())) return 0;
    return (*evolutionData_)[static_cast<std::size_t>(type)];
}

std::int32_t EvolutionManager::currentPower() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_Attributes()->get_PropertyMgr()->get_currentPower() : 0;
}

std::int32_t EvolutionManager::currentLv() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user the level is 0, so everything with a min_lv above 0 counts as locked.
    return user ? user->get_Attributes()->get_level() : 0;
}

std::vector<const ConfEvolutionGroup*> EvolutionManager::evolutionGroup() const {
    std::vector<const ConfEvolutionGroup*> groups;
    if (!evolutionConfig) return groups;
    for (const ConfEvolutionGroup& group : evolutionConfig->group()) groups.push_back(&group);
    const std::int32_t level = currentLv();
    // Built in configured order and sorted stably, so equal groups keep it.
    std::stable_sort(groups.begin(), groups.end(), [level](const ConfEvolutionGroup* a, const ConfEvolutionGroup* b) {
        const bool lockedA = a->min_lv() > level, lockedB = b->min_lv() > level;
        // When just one of the two is locked, the unlocked one goes first. Unlocked groups then go
        // by id and locked ones by the level that opens them. At level 30, groups 1 (min_lv 40), 2
        // (10), 3 (1) and 4 (35) come out as 2, 3, 4, 1.
        if (lockedA != lockedB) return lockedB;
        return lockedA ? a->min_lv() < b->min_lv() : a->group_id() < b->group_id();
    });
    return groups;
}

const ConfEvolutionGroup* EvolutionManager::GetEvolutionGroupById(int id) const {
    // The list is built and sorted anew on each call. The temporary list may go after the loop,
    // because the pointer returned leads into the configuration.
    for (const ConfEvolutionGroup* group : evolutionGroup())
        if (group->group_id() == id) return group;
    return nullptr;
}

std::vector<const ConfEvolutionItem*> EvolutionManager::GetEvolutionItemById(int groupId) const {
    std::vector<const ConfEvolutionItem*> items;
    const ConfEvolutionGroup* group = GetEvolutionGroupById(groupId);
    // An unknown group id gives an empty list.
    if (!group) return items;
    for (const ConfEvolutionItem& item : group->item()) items.push_back(&item);
    const std::int32_t level = currentLv();
    // Progress is looked up once per item rather than once per comparison.
    std::vector<std::pair<const ConfEvolutionItem*, float>> keyed;
    keyed.reserve(items.size());
    // Only custom items need their progress. The others carry 0, which is never compared, since
    // the sort reads it only when both items are custom.
    for (const ConfEvolutionItem* item : items)
        keyed.emplace_back(item, item->custom() ? GetEvolutionProgress(item->evolution_id()) : 0.0f);
    // Both unlocked and of different kinds, the item list gives no order:
    // custom items go first so the comparison stays a strict weak order.
    std::stable_sort(keyed.begin(), keyed.end(), [level](const auto& x, const auto& y) {
        const ConfEvolutionItem& a = *x.first;
        const ConfEvolutionItem& b = *y.first;
        const bool lockedA = a.min_lv() > level, lockedB = b.min_lv() > level;
        if (lockedA != lockedB) return lockedB;
        // Locked items go by the level that opens them, then by the smaller weight.
        if (lockedA) {
            if (a.min_lv() != b.min_lv()) return a.min_lv() < b.min_lv();
            return a.weight() < b.weight();
        }
        if (a.custom() != b.custom()) return a.custom();
        if (a.custom()) {
            // The least advanced custom item comes first: 0.2 goes before 0.8.
            if (x.second != y.second) return x.second < y.second;
        } else if (a.stars() != b.stars()) {
            // Other items run the opposite way, with more stars first.
            return a.stars() > b.stars();
        }
        return a.weight() < b.weight();
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].first;
    return items;
}

const ConfEvolutionLevel* EvolutionManager::GetEvolutionLevel() const {
    if (!evolutionConfig) return nullptr;
    const std::int32_t level = currentLv();
    // The bound is inclusive: a target_lv equal to the player's level counts as reached.
    return Threshold(evolutionConfig->level(), [level](const ConfEvolutionLevel& e) { return e.target_lv() <= level; });
}

const ConfEvolutionScore* EvolutionManager::GetEvolutionScore(float ratio) const {
    if (!evolutionConfig) return nullptr;
    // Bounds are in percent while the ratio is a fraction: 0.75 becomes 75, which picks the entry
    // for 60 from bounds 0, 60 and 80.
    const float percent = ratio * 100.0f;
    return Threshold(evolutionConfig->score(),
                     [percent](const ConfEvolutionScore& e) { return static_cast<float>(e.percent()) <= percent; });
}

// A power of 0 is caught before the division, so 0 of 0 gives 0 and not NaN. 4500 of 6000 gives
// 0.75. When no grade is reached, or there is no configuration, the icon is an empty string.
std::string EvolutionManager::GetEvolutionScore(std::int32_t power, std::int32_t targetPower) const {
    // A target of 0 gives an infinite ratio, which reaches the last grade.
    const float ratio = power == 0 ? 0.0f : static_cast<float>(power) / static_cast<float>(targetPower);
    const ConfEvolutionScore* score = GetEvolutionScore(ratio);
    return score ? score->icon() : std::string();
}

const ConfEvolutionTag* EvolutionManager::GetEvolutionTag(float progress) const {
    if (!evolutionConfig) return nullptr;
    const float percent = progress * 100.0f;
    return Threshold(evolutionConfig->tag(),
                     [percent](const ConfEvolutionTag& e) { return static_cast<float>(e.percent()) <= percent; });
}

std::string EvolutionManager::GetEvolutionTag(std::int32_t evolutionId) const {
    const ConfEvolutionTag* tag = GetEvolutionTag(GetEvolutionProgress(evolutionId));
    return tag ? tag->tag_desc() : std::string();
}

float EvolutionManager::GetEvolutionProgress(std::int32_t evolutionId) const {
    const ConfEvolutionTarget* target = GetEvolutionTargetById(evolutionId);
    const ConfEvolutionTargetItem* targetItem = GetEvolutionTargetItem(target);
    // A null target also gives a null targetItem, so target can be read below. The result is not
    // capped: 20 of 50 gives 0.4, and 75 of 50 gives 1.5.
    if (!targetItem || targetItem->target_value() == 0.0f) return 0.0f;
    return static_cast<float>(GetEvolutionDataByType(target->evolution_type())) / targetItem->target_value();
}

const ConfEvolutionTarget* EvolutionManager::GetEvolutionTargetById(std::int32_t evolutionId) const {
    if (!evolutionConfig) return nullptr;
    for (const ConfEvolutionTarget& target : evolutionConfig->target())
        if (target.evolution_id() == evolutionId) return &target;
    return nullptr;
}

// Picks the target for the player's current level, so the same received value can mean less
// progress after a level-up. Null if the first entry's level is not reached.
const ConfEvolutionTargetItem* EvolutionManager::GetEvolutionTargetItem(const ConfEvolutionTarget* target) {
    if (!target) return nullptr;
    const std::int32_t level = currentLv();
    return Threshold(target->evolution_item(), [level](const ConfEvolutionTargetItem& e) { return e.lv() <= level; });
}

void EvolutionManager::OnAddFunctionItemEvent(const ClientEvent& event) {
    std::int32_t id = 0;
    if (!event.GetParameter(0, id)) return;
    // An id is kept once, however often it is added; the event below goes out even for a repeat.
    if (std::find(pushFunctionIds_.begin(), pushFunctionIds_.end(), id) == pushFunctionIds_.end())
        pushFunctionIds_.push_back(id);
    Events()->PushEvent(EventFunctionPushChange, true, 0.0f, true);
}

void EvolutionManager::OnRemoveFunctionItemEvent(const ClientEvent& event) {
    std::int32_t id = 0;
    if (!event.GetParameter(0, id)) return;
    if (auto it = std::find(pushFunctionIds_.begin(), pushFunctionIds_.end(), id); it != pushFunctionIds_.end())
        pushFunctionIds_.erase(it);
    if (pushFunctionIds_.size() == 1) Events()->PushEvent(EventFunctionPushChange, true, 0.0f, false);
}

void EvolutionManager::OnLoadSceneFinished(const ClientEvent&) {
    // In any other scene the flag stays set, so the guide waits for the next city load.
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() != CitySceneType || !popEvolution_) return;
    SingletonBase<OpenFunctionManager>::GetInstance()->OpenFunctionById(GuideFunctionId);
    // Cleared once the guide has been opened, so later city loads do not open it again.
    popEvolution_ = false;
}

}  // namespace zt
