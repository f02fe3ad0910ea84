#include "richtext/strings/StringEnricherMgr.h"

#include "richtext/strings/StringEnricherUtils.h"

namespace zt {

void StringEnricherMgr::Init() {
    if (enricher_) return;
    enricher_ = std::make_unique<StringEnricher>();
    StringEnricherUtils::RegisterFunctions(*enricher_);
    enricher_->RegisterStringGetter(&StringEnricherUtils::GetStrGetter);
    SetInited(true);
}

std::string StringEnricherMgr::EnrichString(const std::string& text) {
    if (text.empty()) return {};
    StringEnricherMgr* manager = GetInstance();
    if (!manager->inited() || !manager->enricher_) return text;
    return manager->enricher_->EnrichString(text);
}

}  // namespace zt
