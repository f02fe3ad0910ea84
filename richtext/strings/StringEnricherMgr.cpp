#include "richtext/strings/StringEnricherMgr.h"

#include "richtext/strings/StringEnricherUtils.h"

namespace zt {

void StringEnricherMgr::Init() {
    if (enricher_) return;
    enricher_ = std::make_unique<StringEnricher>();
    StringEnricherUtils::RegisterFunctions(*enricher_);
    enricher_->RegisterStringGetter(&StringEnricherUtils::GetStrGetter);
    if (gameFunctions_) gameFunctions_(*enricher_);
    SetInited(true);
}

std::string StringEnricherMgr::StripReferenceMarkers(const std::string& value) {
    static_assert(ReferenceOpening[0] == '$' && ReferenceOpening[1] == '{' && ReferenceOpening[2] == '\0');
    // One pass as a stack: a '{' arriving on a kept '$' cancels both, which is
    // what erasing markers until none is left would give, in linear time.
    std::string stripped;
    stripped.reserve(value.size());
    for (const char ch : value) {
        if (ch == ReferenceClosing) continue;
        if (ch == ReferenceOpening[1] && !stripped.empty() && stripped.back() == ReferenceOpening[0]) {
            stripped.pop_back();
            continue;
        }
        stripped.push_back(ch);
    }
    return stripped;
}

std::string StringEnricherMgr::EnrichString(const std::string& text) {
    if (text.empty()) return {};
    StringEnricherMgr* manager = GetInstance();
    if (!manager->inited() || !manager->enricher_) return text;
    return manager->enricher_->EnrichString(text);
}

}  // namespace zt
