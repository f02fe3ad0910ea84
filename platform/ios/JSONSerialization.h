#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zt::iOS {

// The value model of the property stores and the JSON calls: text, bool,
// number, null, list and map.
using Value = nlohmann::json;

// JSON in and out. Input from outside is bounded in size and nesting; bad
// input gives null, never an exception.
class JSONSerialization {
public:
    static constexpr std::size_t DefaultMaxBytes = 4u << 20;
    static constexpr int DefaultMaxDepth = 64;

    static std::optional<Value> Parse(std::string_view text, std::size_t maxBytes = DefaultMaxBytes,
                                      int maxDepth = DefaultMaxDepth);
    static std::string WriteCompact(const Value& value);
    static std::string WritePretty(const Value& value);
};

}  // namespace zt::iOS
