/*
 * Looks up how one race stands to another; the pair is directed, so a row (1, 2) does not answer
 * for (2, 1).
 */
#include "config/PBCampConfig.h"

namespace zt::ConfRuntime {

std::int32_t PBRaceRelationList::Relation(const PBRaceRelationList* list, std::int32_t fromRace, std::int32_t toRace) {
    if (list)
        for (const auto& e : list->race_relation())
            if (e.race1() == fromRace && e.race2() == toRace) return e.relation();
    return 3;
}

}  // namespace zt::ConfRuntime
