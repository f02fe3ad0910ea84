#pragma once

#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The script of the concise name panel's prefab: a type of its own, behaving as its base.
class UIHeadConciseNamePanel final : public UIRoamHeadInfoBase {};

}  // namespace zt
