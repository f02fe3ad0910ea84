#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zt {

// The geocoding service's answer, as plain records. A member record absent
// from the answer is none; the initial record (before any answer) has every
// member record, with empty texts and the codes -1.
//
// The answer's JSON keys:
//   {"status": 0, "result": {"location": {"lng": 121.4, "lat": 31.2},
//    "formatted_address": "...", "business": "...",
//    "address_component": {"country": "...", "country_code": 0, "province": "...", "city": "...",
//      "district": "...", "town": "...", "postcode": "...", "street": "...", "street_number": "...",
//      "direction": "...", "distance": "..."},
//    "pois": [], "roads": [], "regions": [], "description": "...", "city_code": 131}}
struct GPSInfo {
    double lng = 0.0;
    double lat = 0.0;
};

struct AddressComponent {
    std::string country;
    int country_code = -1;
    std::string province;
    std::string city;
    std::string district;
    std::string town;
    std::string postcode;
    std::string street;
    std::string street_number;
    std::string direction;
    std::string distance;
};

struct DetailResult {
    std::optional<GPSInfo> location = GPSInfo{};
    std::string formatted_address;
    std::string business;
    std::optional<AddressComponent> addressComponent = AddressComponent{};
    // Read and ignored: their entries are kept as JSON texts.
    std::vector<std::string> pois, roads, regions;
    std::string description;
    int cityCode = -1;
};

struct LocationInfo {
    static constexpr std::size_t MaxAnswerBytes = 64u * 1024u;
    // Objects and lists inside one another, the answer itself the first.
    static constexpr int MaxNesting = 64;

    int status = -1;
    std::optional<DetailResult> result = DetailResult{};

    // Reads an answer. Throws std::runtime_error for malformed JSON, an
    // answer longer than MaxAnswerBytes or nested deeper than MaxNesting, a
    // value of the wrong kind, or a code that is no whole number within int;
    // a missing key leaves its member as none or at its default.
    static LocationInfo Read(const std::string& json);
};

}  // namespace zt
