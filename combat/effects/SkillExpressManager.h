#pragma once

#include <vector>

#include "config/ConfSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "core/Singleton.h"

namespace zt {

// Skill presentation. So far the rows of the skill expressions and the
// entities whose presentation was stopped.
class SkillExpressManager : public Singleton<SkillExpressManager> {
public:
    const ConfSkillExpress* GetSkillExpressConfig(int id) const {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillExpress>(id, "ConfSkillExpress", true);
    }
    void StopSkill(int entityId) { stopped.push_back(entityId); }

    std::vector<int> stopped;
};

}  // namespace zt
