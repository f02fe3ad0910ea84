#pragma once

#include "platform/engine/Component.h"

namespace zt {

// One award line of a tip list (its behaviour comes with the award panels).
class AwardTip : public engine::MonoBehaviour {};

}  // namespace zt
