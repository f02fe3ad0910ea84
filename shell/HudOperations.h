#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's one table of named operations (checks, visibility checks,
// clicks); configuration names pick among these and nothing else.
std::span<const HudOperation> HudOperations();
// The seven-day countdown label the HUD's buttons refresh.
std::string SevenDayFreshTime(std::string_view name);

}  // namespace zt
