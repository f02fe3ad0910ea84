/*
 * Parses the geocoder's JSON text into plain records, with limits on its size and nesting. Read
 * checks the length, parses, and then descends through ReadResult and ReadComponent, using small
 * readers that look up one key each. In those readers a missing or null key gives a default or
 * none, while a value of the wrong kind throws. Library exceptions are turned into
 * std::runtime_error, so callers have one type to catch.
 */
#include "login/location/LocationInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zt {

namespace {

using Json = nlohmann::json;

std::string Text(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A value that is not a string makes get throw the library's type error, which Read converts.
    return it == object.end() || it->is_null() ? std::string() : it->get<std::string>();
}

// Being noreturn lets Integer end in a call to it without a return value.
[[noreturn]] void Refuse(const char* key, const char* what) {
    throw std::runtime_error(std::string("\"") + key + "\" " + what);
}

double Real(const Json& object, const char* key, double fallback) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    // Whole numbers pass too, so 121 is read as 121.0.
    if (!it->is_number()) Refuse(key, "is not a number");
    return it->get<double>();
}

// A code: a whole number within int. The library's own conversion casts a
// float such as 1e10 or a large unsigned value without looking.
int Integer(const Json& object, const char* key, int fallback) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    // Must precede the signed test, because is_number_integer is also true for unsigned values.
    // Read as int64, 18446744073709551615 would become -1 and pass the range check.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Refuse(key, "is out of range");
        return static_cast<int>(value);
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            Refuse(key, "is out of range");
        return static_cast<int>(value);
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // The range is tested before the cast, since converting a double outside int is undefined.
        // 1e10 stops here, 1.5 fails the next check and 131.0 becomes 131. The negated form would
        // also refuse NaN.
        if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
            Refuse(key, "is out of range");
        if (value != std::trunc(value)) Refuse(key, "is not a whole number");
        return static_cast<int>(value);
    }
    Refuse(key, "is not a number");
}

// The record under `key` when it is there as an object.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw std::runtime_error(std::string("\"") + key + "\" is not an object");
    // Points into the parsed document, so it must not outlive it.
    return &*it;
}

std::vector<std::string> List(const Json& object, const char* key) {
    std::vector<std::string> entries;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return entries;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    // Entries are kept in serialised form, so a text entry retains its quotes.
    for (const Json& entry : *it) entries.push_back(entry.dump());
    return entries;
}

AddressComponent ReadComponent(const Json& json) {
    AddressComponent component;
    component.country = Text(json, "country");
    component.country_code = Integer(json, "country_code", -1);
    component.province = Text(json, "province");
    component.city = Text(json, "city");
    component.district = Text(json, "district");
    component.town = Text(json, "town");
    component.postcode = Text(json, "postcode");
    component.street = Text(json, "street");
    component.street_number = Text(json, "street_number");
    component.direction = Text(json, "direction");
    component.distance = Text(json, "distance");
    return component;
}

DetailResult ReadResult(const Json& json) {
    DetailResult result;
    // A new DetailResult starts with its optional records present. Without the resets here and
    // below, an answer lacking a location would look like one at 0, 0.
    result.location.reset();
    if (const Json* location = Member(json, "location"))
        result.location = GPSInfo{Real(*location, "lng", 0.0), Real(*location, "lat", 0.0)};
    result.formatted_address = Text(json, "formatted_address");
    result.business = Text(json, "business");
    result.addressComponent.reset();
    if (const Json* component = Member(json, "address_component")) result.addressComponent = ReadComponent(*component);
    result.pois = List(json, "pois");
    result.roads = List(json, "roads");
    result.regions = List(json, "regions");
    result.description = Text(json, "description");
    result.cityCode = Integer(json, "city_code", -1);
    return result;
}

}  // namespace

LocationInfo LocationInfo::Read(const std::string& text) {
    // Checked before parsing, so an oversized text costs no parsing work: 65,536 bytes pass,
    // 65,537 do not.
    if (text.size() > MaxAnswerBytes)
        throw std::runtime_error("answer of " + std::to_string(text.size()) + " bytes is over the bound");
    try {
        // Refused while it is read: keeping the lists' entries as text walks
        // them recursively, as does freeing the document.
        const Json json = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
            // The parser reports the outermost object at depth 0, so level 64 arrives as depth 63
            // and passes, while level 65 arrives as 64 and is refused.
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                depth >= MaxNesting)
                throw std::runtime_error("the answer nests deeper than " + std::to_string(MaxNesting) + " levels");
            return true;
        });
        if (!json.is_object()) throw std::runtime_error("the answer is not an object");
        LocationInfo info;
        // A missing status reads as -1, which LBSManager does not take as success.
        info.status = Integer(json, "status", -1);
        info.result.reset();
        if (const Json* result = Member(json, "result")) info.result = ReadResult(*result);
        return info;
    } catch (const Json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

}  // namespace zt
