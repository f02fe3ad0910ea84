#include "features/team/TeamManager.h"

namespace zt {

const TeamOperationTable<TeamManager>& TeamManager::Operations() {
    static const TeamOperationTable<TeamManager> table("TeamManager", {{"CheckInTeam", &TeamManager::CheckInTeam}}, {});
    return table;
}

}  // namespace zt
