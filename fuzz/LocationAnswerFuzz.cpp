// The geocoding service's answer, any bytes. It reads or is refused as a
// model of the rules says: an answer over the bound, not JSON, nested too
// deep or with a code that is no whole number within int is refused; a read
// answer holds the model's codes and texts, and each kept list entry is
// the JSON of the entry.
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzTarget.h"
#include "login/location/LocationInfo.h"

namespace {

using Json = nlohmann::json;
using zt::LocationInfo;

// A code as the rules read it; none when it must be refused.
std::optional<int> Code(const Json& object, const char* key, int fallback) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number()) return std::nullopt;
    const double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(high) ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        return value >= low && value <= high ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    const double value = it->get<double>();
    if (!(value >= low && value <= high) || value != std::trunc(value)) return std::nullopt;
    return static_cast<int>(value);
}

const Json* Object(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

ZT_FUZZ_TARGET(LocationAnswerFuzz) {
    const std::string text(input.begin(), input.end());
    std::optional<LocationInfo> info;
    try {
        info = LocationInfo::Read(text);
    } catch (const std::runtime_error&) {
    }

    // The model parses with its own bound on nesting, so a deep answer never
    // reaches a recursive walk here either.
    std::optional<Json> json;
    if (text.size() <= LocationInfo::MaxAnswerBytes) {
        try {
            json = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
                if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                    depth >= LocationInfo::MaxNesting)
                    throw std::length_error("deep");
                return true;
            });
        } catch (const std::exception&) {
        }
    }
    if (!json || !json->is_object()) {
        ZT_FUZZ_CHECK(!info);
        return;
    }
    const std::optional<int> status = Code(*json, "status", -1);
    const Json* result = Object(*json, "result");
    const Json* component = result ? Object(*result, "address_component") : nullptr;
    const std::optional<int> city = result ? Code(*result, "city_code", -1) : std::optional<int>(-1);
    const std::optional<int> country = component ? Code(*component, "country_code", -1) : std::optional<int>(-1);
    if (!status || !city || !country) {
        ZT_FUZZ_CHECK(!info);
        return;
    }
    if (!info) return;  // refused for a text or a record of the wrong kind
    ZT_FUZZ_CHECK(info->status == *status);
    ZT_FUZZ_CHECK(info->result.has_value() == (result != nullptr));
    if (!result) return;
    ZT_FUZZ_CHECK(info->result->cityCode == *city);
    ZT_FUZZ_CHECK(info->result->addressComponent.has_value() == (component != nullptr));
    if (component) ZT_FUZZ_CHECK(info->result->addressComponent->country_code == *country);
    if (const auto it = result->find("formatted_address"); it != result->end() && it->is_string())
        ZT_FUZZ_CHECK(info->result->formatted_address == it->get<std::string>());
    if (const auto pois = result->find("pois"); pois != result->end() && pois->is_array()) {
        ZT_FUZZ_CHECK(info->result->pois.size() == pois->size());
        for (std::size_t i = 0; i < pois->size(); ++i) ZT_FUZZ_CHECK(Json::parse(info->result->pois[i]) == (*pois)[i]);
    }
}
