/*
 * Finds a tactics entry by skill logic id with a linear scan, returning a pointer into the list.
 */
#include "config/PBFightSettingConfig.h"

namespace zt::ConfRuntime {

const PBAutoFightTacticsInfo* PBAutoFightTactics::FindInfo(std::int32_t skillLogicId) const {
    for (const auto& e : info())
        if (e.skill_logic_id() == skillLogicId) return &e;
    return nullptr;
}

}  // namespace zt::ConfRuntime
