#pragma once

#include "world/entities/BaseEntityExt.h"

namespace zt {

// Skill use of a character; keeps the skill it already showed on the
// client, so a replayed cast of it is not shown twice.
class SkillExt : public BaseEntityExt {
public:
    using BaseEntityExt::BaseEntityExt;

    void ShowExpression(int skillLogicId) { preShowSkillLogicId = skillLogicId; }
    int get_preShowSkillLogicId() const { return preShowSkillLogicId; }

private:
    int preShowSkillLogicId = 0;
};

}  // namespace zt
