#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the fight-report list; for now it only initialises.
class ActionReportManager : public SingleBase<ActionReportManager> {
public:
    void Init() override { SetInited(true); }
    // Each use-skill request is also written to the log.
    bool logSkillRequest = false;
};

}  // namespace zt
