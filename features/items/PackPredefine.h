#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace zt {

// Presentation constants of the bag: the frame and background pictures of
// each item quality.
class PackPredefine {
public:
    static constexpr const char* ItemClassName = "ConfItemClass";

    // The frame picture of quality `classType` (the second style when
    // `alternative`), with its background in `background`; both empty for a
    // quality the table has no entry for.
    static std::string GetClassNameByType(std::int32_t classType, std::string& background, bool alternative);
    // The colour tag of quality `itemClass` ("[rrggbb]"), empty for a quality
    // the table has no entry or no code for.
    static std::string GetClassColorCode(std::int32_t itemClass);
    // The colour of a hexadecimal code ("rrggbb" or "rrggbbaa", with or
    // without the tag's brackets or a "#"); opaque white when it does not parse.
    static engine::Color ParseColorByColorHex(std::string_view code);
};

}  // namespace zt
