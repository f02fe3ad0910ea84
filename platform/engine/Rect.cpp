/*
 * Formats a rectangle as text, with each of its four values fixed to two decimals.
 */
#include "platform/engine/Rect.h"

namespace engine {

std::string Rect::ToString() const {
    return "(x:" + detail::FormatFixed(x, 2) + ", y:" + detail::FormatFixed(y, 2) + ", width:" +
           detail::FormatFixed(width, 2) + ", height:" + detail::FormatFixed(height, 2) + ")";
}

}  // namespace engine
