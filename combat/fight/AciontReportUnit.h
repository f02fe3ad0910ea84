#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/fight/ActionHandlerBase.h"

namespace zt {

// Turns one fight report into bound handlers and gives each hit the time
// it lands: the end of the caster's cast plus the projectile's flight, or
// the report's time spread by `hitInterval` between targets.
class AciontReportUnit {
public:
    static constexpr float hitInterval = 0.005f;
    using TargetList = std::vector<std::int32_t>;

    // Appends the report's handlers to `output` (their hit times set).
    static void ParseReport(const pb::PBFightReport& report, std::vector<ActionHandlerBase*>& output);
    static ActionHandlerBase* GetFightAction(const pb::PBFightAction& action);
    static void ComputeHitTimes(std::int32_t casterId, std::int32_t skillLogicId, const TargetList& targets);
    static void GetDefaultHitTimes(const TargetList& targets, float baseTime);
    static float GetHitTime(std::int32_t targetId, const TargetList& targets);

    // One time per target of the last report with an applied skill.
    static std::vector<float>& hitTimes();

private:
    // A target list no pending handler holds any more, emptied.
    static std::shared_ptr<TargetList> FreeTargetList();
};

}  // namespace zt
