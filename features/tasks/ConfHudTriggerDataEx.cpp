/*
 * Decides which configured HUD trigger rows an event fires. ResolveArgs turns the event's raw
 * parameters into at most two integers, reading the player's level or the open activities where
 * the type needs them. The resolved CheckIsTrgger then parses a row's trigger_value text and
 * compares it with those integers by type. GetConfHudTriggerInfo resolves once and tests all rows
 * of the type, while the two-argument CheckIsTrgger does both steps for a single row. The lookups
 * by id, name and level scan the same list and treat a missing entity as no match.
 */
#include "features/tasks/ConfHudTriggerDataEx.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "config/XmlConfigManager.h"
#include "core/Singleton.h"
#include "features/activities/ActivityManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

// "a,b" into integers; nullopt unless every field is a whole integer. No
// form has more than two fields, so a third only has to make it fail; kept
// off the heap, as every level and task event parses each row.
struct Ints {
    // Only the first three values are stored, but count goes on, so "1,2,3,4" has size 4 and still
    // fails a test for one or two fields. Indexing is unchecked; test size() first.
    std::array<std::int32_t, 3> values{};
    std::size_t count = 0;
    std::size_t size() const { return count; }
    std::int32_t operator[](std::size_t i) const { return values[i]; }
    void push_back(std::int32_t v) {
        if (count < values.size()) values[count] = v;
        ++count;
    }
};

// Spaces around a field are dropped, so "5, 7" gives 5 and 7. Empty text, or a trailing comma as
// in "5,", leaves an empty field and fails the whole value.
std::optional<Ints> ParseInts(std::string_view text) {
    Ints out;
    while (true) {
        const auto comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character that does not fit, so "12a" parses as 12 and
        // only the end test rejects it. A number too large for 32 bits comes back as an error.
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
        out.push_back(value);
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

const ConfHudTriggerData* ConfHudTriggerDataEx::GetConfHudTriggerData() {
    // Made once: every level, task and guide event looks the entity up.
    static const std::string name(EntityName);
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHudTriggerData>(name, "ConfHudTriggerDataEx");
}

// The result points into data, so it must not be used after data is gone.
const ConfHudTriggerInfo* ConfHudTriggerDataEx::FindTriggerInfo(const ConfHudTriggerData& data, std::int32_t id) {
    for (const auto& info : data.trigger_list())
        if (info.id() == id) return &info;
    return nullptr;
}

const ConfHudTriggerInfo* ConfHudTriggerDataEx::GetTriggerInfo(std::int32_t id) {
    const auto* data = GetConfHudTriggerData();
    return data ? FindTriggerInfo(*data, id) : nullptr;
}

const ConfHudTriggerInfo* ConfHudTriggerDataEx::GetConfHudTriggerInfoByUIName(std::string_view name) {
    const auto* data = GetConfHudTriggerData();
    if (!data) return nullptr;
    // The row's text must contain the name, not the other way round; an empty name therefore
    // matches the first row.
    for (const auto& info : data->trigger_list())
        if (info.trigger_ui().find(name) != std::string::npos) return &info;
    return nullptr;
}

bool ConfHudTriggerDataEx::IsUIShowForLevel(std::int32_t id, std::int32_t level) {
    const auto* data = GetConfHudTriggerData();
    if (!data) return false;
    // The scan goes on past a row whose level is too high, since an id may occur more than once:
    // with rows of level 30 and 10 under one id, level 15 fails the first and passes the second.
    for (const auto& info : data->trigger_list())
        if (info.id() == id && level >= info.auto_trigger_level()) return true;
    return false;
}

// On false, the contents of out mean nothing. On true, count says how many entries were written,
// and only those may be read.
bool ConfHudTriggerDataEx::ResolveArgs(EHudTriggerType type, std::span<const std::int32_t> params,
                                       std::int32_t (&out)[2], std::size_t& count) {
    count = 0;
    switch (type) {
    case EHudTriggerType::Level: {
        const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (!user) return false;
        out[count++] = user->get_Attributes()->get_level();
        return true;
    }
    case EHudTriggerType::Activity: {
        if (params.empty()) return false;
        // The event's first parameter is replaced by the first activity id found for it, and that
        // id is what the row's value is compared with.
        const auto ids = Singleton<ActivityManager>::GetInstance()->GetOpenActivityIds(params[0]);
        if (!ids || ids->empty()) return false;
        out[count++] = ids->front();
        return true;
    }
    default:
        // out holds two entries, so further parameters are dropped. Missing ones are not an error
        // here; count stays lower and the comparison fails later.
        for (const std::int32_t p : params.first(std::min<std::size_t>(params.size(), 2))) out[count++] = p;
        return true;
    }
}

bool ConfHudTriggerDataEx::CheckIsTrgger(const ConfHudTriggerInfo& info, std::span<const std::int32_t> params) {
    const EHudTriggerType type = info.trigger_type_enum();
    if (type == EHudTriggerType::Invalid) return true;  // the start-up read takes every such row
    std::int32_t args[2];
    std::size_t count = 0;
    if (!ResolveArgs(type, params, args, count)) return false;
    return CheckIsTrgger(info, type, std::span<const std::int32_t>(args, count));
}

const std::vector<const ConfHudTriggerInfo*>& ConfHudTriggerDataEx::GetConfHudTriggerInfo(
    std::int32_t type, std::span<const std::int32_t> params) {
    // Emptied before the checks below, so an early return hands back an empty list and not the
    // rows of the previous event.
    triggerResult.clear();
    const auto* data = GetConfHudTriggerData();
    if (!data) return triggerResult;
    const auto eventType = static_cast<EHudTriggerType>(type);
    // Resolved once per event rather than per row: the player's level and
    // the activity list are the same for every row.
    std::int32_t args[2];
    std::size_t count = 0;
    // An Invalid type skips ResolveArgs and the value test, so its rows are taken with no
    // arguments at all.
    const bool any = eventType == EHudTriggerType::Invalid || ResolveArgs(eventType, params, args, count);
    if (!any) return triggerResult;
    for (const auto& info : data->trigger_list()) {
        if (info.trigger_type() != type) continue;
        if (eventType == EHudTriggerType::Invalid ||
            CheckIsTrgger(info, eventType, std::span<const std::int32_t>(args, count)))
            triggerResult.push_back(&info);
    }
    return triggerResult;
}

bool ConfHudTriggerDataEx::CheckIsTrgger(const ConfHudTriggerInfo& info, EHudTriggerType type,
                                         std::span<const std::int32_t> args) {
    if (info.trigger_type_enum() != type) return false;
    const auto values = ParseInts(info.trigger_value());
    if (!values) return false;
    const auto& v = *values;
    // A missing argument becomes nullopt, which never equals an integer. For the value "1203,3",
    // arguments 1203 and 3 fire, while 1203 alone does not.
    const auto arg = [&](std::size_t i) -> std::optional<std::int32_t> {
        return i < args.size() ? std::optional<std::int32_t>(args[i]) : std::nullopt;
    };
    switch (type) {
    case EHudTriggerType::TaskComplete:
    case EHudTriggerType::Guide:
        return v.size() == 2 && arg(0) == v[0] && arg(1) == v[1];
    case EHudTriggerType::Level:
        // The argument is tested before it is dereferenced, as reading an empty optional is
        // undefined. For the value "20", level 19 does not fire, but 20 and every higher level do.
        return v.size() == 1 && arg(0) && *arg(0) >= v[0];
    case EHudTriggerType::Copy:
    case EHudTriggerType::Activity:
        return v.size() == 1 && arg(0) == v[0];
    default:
        return false;
    }
}

}  // namespace zt
