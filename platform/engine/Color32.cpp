/*
 * Formats a colour as text, with its four byte channels as decimal numbers.
 */
#include "platform/engine/Color32.h"

namespace engine {

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " + std::to_string(a) +
           ")";
}

}  // namespace engine
