#pragma once

#include "platform/engine/Component.h"

namespace zt {

// One slot of the skill bar (its behaviour comes with the skill bar).
class SkillBarItem : public engine::MonoBehaviour {};

}  // namespace zt
