#pragma once

#include <map>
#include <vector>

#include "core/SingleManager.h"

namespace zt {

// Manager of guild battles; for now it only initialises.
class GuildBattleManager : public SingleBase<GuildBattleManager> {
public:
    void Init() override { SetInited(true); }
    // The rule shown on entering a guild battle.
    int get_ruleId() const { return ruleId_; }
    void set_ruleId(int ruleId) { ruleId_ = ruleId; }
    // The countdown before a guild battle starts; kept until its panel is built.
    void OnGuildBattleReadyTime(int ms) { readyTimes.push_back(ms); }
    std::vector<int> readyTimes;
    // The side (1 or 2) of a role in the guild battle; 0 for a role not
    // placed. Least form: the sides are set until the battle data is read.
    int GetRoleCampByRoleId(int roleId) const {
        const auto found = roleCamps.find(roleId);
        return found == roleCamps.end() ? 0 : found->second;
    }
    std::map<int, int> roleCamps;

private:
    int ruleId_ = 0;
};

}  // namespace zt
