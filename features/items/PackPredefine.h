#pragma once

#include <cstdint>
#include <string>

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
};

}  // namespace zt
