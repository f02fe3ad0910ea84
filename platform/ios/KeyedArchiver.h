#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

// Keyed archives as JSON. Every object node carries its class name under
// "$class"; texts, numbers, bools and lists are plain. The root sits under
// "$top"/"root" beside the archiver's name and version. Archives read from
// files are outside input: bounded in size and nesting, and refused unless
// every object node is tagged.
//
//   auto bytes = KeyedArchiver::archivedDataWithRootObject(
//       KeyedArchiver::Object("Order", {{"productId", "gems.6"}}));
class KeyedArchiver {
public:
    static constexpr std::size_t MaxArchiveBytes = 4u << 20;
    static constexpr int MaxDepth = 32;
    static constexpr const char* ClassKey = "$class";

    // An object node of class `className` with `members` (a map).
    static Value Object(const std::string& className, Value members = Value::object());
    // The class of an object node, or empty.
    static std::string ClassOf(const Value& node);

    static std::string archivedDataWithRootObject(const Value& root);
    static std::optional<Value> unarchiveObjectWithData(std::string_view data);

    static bool archiveRootObject(const Value& root, const std::filesystem::path& path);
    static std::optional<Value> unarchiveObjectWithFile(const std::filesystem::path& path);
};

}  // namespace zt::iOS
