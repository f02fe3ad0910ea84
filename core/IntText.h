#pragma once

#include <optional>
#include <string_view>

namespace zt {

// Integer attributes of downloaded documents are kept as the text they were
// read as and converted when read.
// The decimal integer of `text` (an optional sign, digits, nothing else), or
// none when it is not one or does not fit in 32 bits.
std::optional<int> ParseIntText(std::string_view text);
// 0 for an empty text; 0 and an error line naming `what` for a text that is not a number.
int IntText(std::string_view text, std::string_view what);

}  // namespace zt
