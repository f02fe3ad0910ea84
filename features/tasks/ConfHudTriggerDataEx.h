#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfHeadInfoConfig.h"

namespace zt {

// The HUD trigger entity and the test whether an event fires one of its triggers.
class ConfHudTriggerDataEx {
public:
    static constexpr const char* EntityName = "ConfHudTriggerData";

    static const ConfHudTriggerData* GetConfHudTriggerData();
    // First entry of the list with the id; null when there is none (or no entity).
    static const ConfHudTriggerInfo* GetTriggerInfo(std::int32_t id);
    static const ConfHudTriggerInfo* FindTriggerInfo(const ConfHudTriggerData& data, std::int32_t id);
    // The first entry whose trigger_ui contains the name; null when none does.
    static const ConfHudTriggerInfo* GetConfHudTriggerInfoByUIName(std::string_view name);

    // Event arguments by type: TaskComplete task id and status; Level the player's level;
    // Copy one argument; Guide two; Activity the first activity id that opens at the event's
    // level (the activity feature finds it). A trigger of another type, a value of the wrong
    // number of fields or a field that is no integer never fires.
    static bool CheckIsTrgger(const ConfHudTriggerInfo& info, EHudTriggerType type, std::span<const std::int32_t> args);
};

}  // namespace zt
