/*
 * Formats a colour as RGBA text with three decimal places for each channel.
 */
#include "platform/engine/Color.h"

namespace engine {

std::string Color::ToString() const {
    return "RGBA(" + detail::FormatFixed(r, 3) + ", " + detail::FormatFixed(g, 3) + ", " + detail::FormatFixed(b, 3) +
           ", " + detail::FormatFixed(a, 3) + ")";
}

}  // namespace engine
