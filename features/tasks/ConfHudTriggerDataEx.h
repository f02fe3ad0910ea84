#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
    static const ConfHudTriggerInfo* GetConfHudTriggerInfoById(std::int32_t id) { return GetTriggerInfo(id); }
    // True when some row of the id has an auto_trigger_level the level reaches.
    static bool IsUIShowForLevel(std::int32_t id, std::int32_t level);

    // The rows of the type, in order, that the event with `params` fires.
    // The result is one list for the whole class, emptied and refilled by
    // every call: it lives only until the next call.
    static const std::vector<const ConfHudTriggerInfo*>& GetConfHudTriggerInfo(std::int32_t type,
                                                                               std::span<const std::int32_t> params);
    // Whether the event of the row's own type with `params` fires it: the
    // start-up read always; a task change (task id, status) and a guide event
    // (two ints) when both fields match; a level change when the player's
    // level reaches the value (the parameter is not read); a dungeon event
    // when the value equals it; an activity level when the first activity
    // opening at that level is the value.
    static bool CheckIsTrgger(const ConfHudTriggerInfo& info, std::span<const std::int32_t> params);

    // Event arguments by type: TaskComplete task id and status; Level the player's level;
    // Copy one argument; Guide two; Activity the first activity id that opens at the event's
    // level (the activity feature finds it). A trigger of another type, a value of the wrong
    // number of fields or a field that is no integer never fires.
    static bool CheckIsTrgger(const ConfHudTriggerInfo& info, EHudTriggerType type, std::span<const std::int32_t> args);

private:
    // The event's parameters as the resolved check compares them; false when
    // nothing can fire (no player, no activity at the level).
    static bool ResolveArgs(EHudTriggerType type, std::span<const std::int32_t> params, std::int32_t (&out)[2],
                            std::size_t& count);
    inline static std::vector<const ConfHudTriggerInfo*> triggerResult;
};

}  // namespace zt
