#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigPathUtility.h"

namespace zt {

// Reads a group of the development layout (loose XML files) into the bytes of
// the matching binary container, so the group registers with the same
// databases and answers the same look-ups. Every file is bounded input: a
// broken object file is logged and left out, a broken row is logged and ends
// its file, duplicates are logged and the later one skipped.
class DevLayoutReader {
public:
    // Nothing for absent settings. The group name is `group` without the prefix.
    static std::optional<std::vector<std::uint8_t>> ReadXmlGroup(const XmlGroupSettings* settings);
    static std::optional<std::vector<std::uint8_t>> ReadSheetGroup(const XmlSheetGroupSettings* settings);

    static std::string GroupName(const std::optional<std::string>& group);
};

}  // namespace zt
