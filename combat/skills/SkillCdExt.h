#pragma once

#include "world/entities/BaseEntityExt.h"

namespace zt {

// The skill cooldowns of a character. Nothing is kept yet: the skill system
// fills this in.
class SkillCdExt : public BaseEntityExt {
public:
    using BaseEntityExt::BaseEntityExt;
};

}  // namespace zt
