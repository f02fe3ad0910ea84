#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Manager of achievements. Until the achievement messages are built it holds
// what its setters were given and records the panel requests.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    // Any achievement is completed and waits to be claimed.
    bool HasCompleteAchive() const { return hasCompleteAchive_; }
    void SetHasCompleteAchive(bool value) { hasCompleteAchive_ = value; }
    // Opens the achievement panel on a type; all zero is the default view.
    void ShowPanel(int type, int subType) { panelRequests_.emplace_back(type, subType); }
    const std::vector<std::pair<int, int>>& panelRequests() const { return panelRequests_; }

private:
    bool hasCompleteAchive_ = false;
    std::vector<std::pair<int, int>> panelRequests_;
};

}  // namespace zt
