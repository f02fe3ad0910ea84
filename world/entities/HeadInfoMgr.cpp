#include "world/entities/HeadInfoMgr.h"

#include <string>

#include "platform/engine/Debug.h"
#include "protocol/enums/combat.pb.h"

namespace zt {

void HeadInfoMgr::ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                               std::int32_t hpAfter) {
    if (shown.size() >= MaxKept) shown.erase(shown.begin());
    shown.push_back({attackerId, targetId, kind, value, hpAfter});
    const std::string kindName =
        pb::EFightDamageType_IsValid(kind) ? pb::EFightDamageType_Name(static_cast<pb::EFightDamageType>(kind))
                                           : std::to_string(kind);
    engine::Debug::Log("head info: " + kindName + " " + std::to_string(value) + " on " + std::to_string(targetId) +
                       " from " + std::to_string(attackerId) + ", hp after " + std::to_string(hpAfter));
}

}  // namespace zt
