#pragma once

#include <string>

#include "core/SingleManager.h"

namespace zt {

// Manager of the text enricher; until the markup exists, texts pass unchanged.
class StringEnricherMgr : public SingleBase<StringEnricherMgr> {
public:
    void Init() override { SetInited(true); }
    static std::string EnrichString(const std::string& text) { return text; }

    // A reference: the opening marker, the body, the closing marker.
    static constexpr const char* ReferenceOpening = "${";
    static constexpr char ReferenceClosing = '}';
    // A value that is put into a text before it is expanded (a player's
    // name in a mail, say) with its reference markers taken out, so it
    // cannot add references of its own.
    static std::string StripReferenceMarkers(std::string value) {
        for (std::size_t at = value.find(ReferenceOpening); at != std::string::npos; at = value.find(ReferenceOpening, at))
            value.erase(at, 2);
        std::erase(value, ReferenceClosing);
        return value;
    }
};

}  // namespace zt
