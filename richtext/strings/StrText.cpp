/*
 * Keeps a label's string id and current text, handing both to the installed source on request.
 */
#include "richtext/strings/StrText.h"

namespace zt {

void StrText::SetId(std::int32_t id) {
    if (id == strId_) return;
    strId_ = id;
    if (id != 0) needUpdate_ = true;
}

std::optional<std::string> StrText::GetDynString() {
    if (!source_) return std::nullopt;
    std::optional<std::string> text = source_(static_cast<std::uint32_t>(strId_), sText_.value_or(std::string()));
    // A null answer leaves the earlier text in place.
    if (text) sText_ = *text;
    return text;
}

void StrText::Clear() {
    strId_ = 0;
    sText_.reset();
    needUpdate_ = false;
}

}  // namespace zt
