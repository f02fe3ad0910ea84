#include "platform/engine/Vector4.h"

namespace engine {

std::string Vector4::ToString() const {
    // Appended, not "(" + text: GCC 12 warns falsely (-Wrestrict) on a literal before a temporary.
    return std::string("(").append(detail::FormatFixed(x, 1)).append(", ").append(detail::FormatFixed(y, 1)).append(", ")
        .append(detail::FormatFixed(z, 1)).append(", ").append(detail::FormatFixed(w, 1)).append(")");
}

}  // namespace engine
