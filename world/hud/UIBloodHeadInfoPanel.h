#pragma once

#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The health-bar part of the head widgets: a kind of its own over the base.
class UIBloodHeadInfoPanel final : public UIRoamHeadInfoBase {};

}  // namespace zt
