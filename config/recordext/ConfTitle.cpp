/*
 * Turns a title's quality text into an item colour value, trying the member name first and the
 * number second.
 */
#include "config/ConfTitle.h"

#include <charconv>
#include <cstdint>

#include "protocol/EnumNames.h"
#include "protocol/enums/item.pb.h"

namespace zt {

std::int32_t ConfTitle::quality_value() const {
    const std::string& text = quality();
    if (const auto member = EnumNames::TryParse<pb::EItemColor>(text)) return *member;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "3x" fails, and "9" parses but is no member.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && pb::EItemColor_IsValid(value))
        return value;
    return pb::ITEM_COLOR_WHITE;
}

}  // namespace zt
