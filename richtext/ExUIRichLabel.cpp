/*
 * Stores a label's text with angle brackets turned into square ones, so "<b>" is kept as "[b]".
 */
#include "richtext/ExUIRichLabel.h"

#include <algorithm>

#include "platform/engine/ScriptRegistry.h"

namespace zt {

void ExUIRichLabel::set_text(std::string text) {
    std::replace(text.begin(), text.end(), '<', '[');
    std::replace(text.begin(), text.end(), '>', ']');
    text_ = std::move(text);
}

ZT_SCRIPT(ExUIRichLabel, UIWidget) {}

}  // namespace zt
