#pragma once

#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The script of the health-bar panel's prefab: a type of its own, behaving as its base.
class UIBloodHeadInfoPanel final : public UIRoamHeadInfoBase {};

}  // namespace zt
