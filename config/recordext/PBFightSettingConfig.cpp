/*
 * Finds a skill's tactics by linear scan; the result points into the record's own list.
 */
#include "config/PBFightSettingConfig.h"

namespace zt::ConfRuntime {

const PBAutoFightTactics* PBFightSettingConfig::FindTactics(std::int32_t skillId) const {
    for (const auto& e : tactics())
        if (e.skill_id() == skillId) return &e;
    return nullptr;
}

}  // namespace zt::ConfRuntime
