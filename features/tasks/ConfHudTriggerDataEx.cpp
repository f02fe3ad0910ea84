#include "features/tasks/ConfHudTriggerDataEx.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "config/XmlConfigManager.h"

namespace zt {
namespace {

// "a,b" into integers; nullopt unless every field is a whole integer.
std::optional<std::vector<std::int32_t>> ParseInts(std::string_view text) {
    std::vector<std::int32_t> out;
    while (true) {
        const auto comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
        out.push_back(value);
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

const ConfHudTriggerData* ConfHudTriggerDataEx::GetConfHudTriggerData() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHudTriggerData>(EntityName, "ConfHudTriggerDataEx");
}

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
    for (const auto& info : data->trigger_list())
        if (info.trigger_ui().find(name) != std::string::npos) return &info;
    return nullptr;
}

bool ConfHudTriggerDataEx::CheckIsTrgger(const ConfHudTriggerInfo& info, EHudTriggerType type,
                                         std::span<const std::int32_t> args) {
    if (info.trigger_type_enum() != type) return false;
    const auto values = ParseInts(info.trigger_value());
    if (!values) return false;
    const auto& v = *values;
    const auto arg = [&](std::size_t i) -> std::optional<std::int32_t> {
        return i < args.size() ? std::optional<std::int32_t>(args[i]) : std::nullopt;
    };
    switch (type) {
    case EHudTriggerType::TaskComplete:
    case EHudTriggerType::Guide:
        return v.size() == 2 && arg(0) == v[0] && arg(1) == v[1];
    case EHudTriggerType::Level:
        return v.size() == 1 && arg(0) && *arg(0) >= v[0];
    case EHudTriggerType::Copy:
    case EHudTriggerType::Activity:
        return v.size() == 1 && arg(0) == v[0];
    default:
        return false;
    }
}

}  // namespace zt
