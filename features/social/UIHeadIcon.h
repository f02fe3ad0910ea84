#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "protocol/records/player.pb.h"

namespace zt {

// A role's head picture (least form: keeps the role it was last asked to show).
class UIHeadIcon : public engine::MonoBehaviour {
public:
    void SetHeadIcon(const pb::PBPlayerMainData& role) { shownRoleId = role.role_id(); }
    std::int32_t shownRoleId = 0;
};

}  // namespace zt
