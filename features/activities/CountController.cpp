/*
 * Looks up and updates the player's counters in one stored list. Searches are linear and return
 * the first match, or null when there is no list or no match. The pointers lead into the list, so
 * they must not be kept across a new full list.
 */
#include "features/activities/CountController.h"

namespace zt {

void CountController::UpdateCountData(const pb::PBS2CRoleCountNofity& update) {
    if (!counts) return;
    // The whole entry is overwritten, not merged field by field.
    for (const pb::PBCount& entry : update.count_list())
        if (pb::PBCount* current = FindByType(entry.count_type())) *current = entry;
}

pb::PBCount* CountController::FindByType(int counterType) {
    if (!counts) return nullptr;
    for (pb::PBCount& entry : *counts->mutable_count_list())
        if (entry.count_type() == counterType) return &entry;
    return nullptr;
}

const pb::PBCount* CountController::GetPBCountByCounterType(int counterType) const {
    if (!counts) return nullptr;
    for (const pb::PBCount& entry : counts->count_list())
        if (entry.count_type() == counterType) return &entry;
    return nullptr;
}

const pb::PBCount* CountController::GetPBCountByCounterId(int counterId) const {
    if (!counts) return nullptr;
    for (const pb::PBCount& entry : counts->count_list())
        if (entry.count_id() == counterId) return &entry;
    return nullptr;
}

void CountController::SetCount(const pb::PBCount& count) {
    // The list must exist before the search, since add_count_list below needs it when no entry
    // matches.
    if (!counts) counts.emplace();
    if (pb::PBCount* current = FindByType(count.count_type()))
        *current = count;
    else
        *counts->add_count_list() = count;
}

}  // namespace zt
