#include "platform/engine/Vector4.h"

namespace engine {

std::string Vector4::ToString() const {
    return "(" + detail::FormatFixed(x, 1) + ", " + detail::FormatFixed(y, 1) + ", " + detail::FormatFixed(z, 1) +
           ", " + detail::FormatFixed(w, 1) + ")";
}

}  // namespace engine
