#include "richtext/strings/StrText.h"

#include "ui/framework/NGUIExTools.h"

namespace zt {

void StrText::SetId(std::int32_t id) {
    if (id == strId_) return;
    strId_ = id;
    if (id != 0) needUpdate_ = true;
}

std::optional<std::string> StrText::GetDynString() {
    auto& hook = NGUIExTools::getDynString();
    if (!hook) return std::nullopt;
    std::string text = sText_.value_or(std::string());
    if (!hook(static_cast<std::uint32_t>(strId_), text)) return std::nullopt;
    sText_ = text;
    return text;
}

void StrText::Clear() {
    strId_ = 0;
    sText_.reset();
    needUpdate_ = false;
}

}  // namespace zt
