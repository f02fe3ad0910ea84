#pragma once

#include <string>

#include "core/SingleManager.h"

namespace zt {

// Manager of the text enricher; until the markup exists, texts pass unchanged.
class StringEnricherMgr : public SingleBase<StringEnricherMgr> {
public:
    void Init() override { SetInited(true); }
    static std::string EnrichString(const std::string& text) { return text; }
};

}  // namespace zt
