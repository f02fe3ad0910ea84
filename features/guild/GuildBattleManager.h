#pragma once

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

private:
    int ruleId_ = 0;
};

}  // namespace zt
