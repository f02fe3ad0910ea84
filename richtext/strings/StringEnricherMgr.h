#pragma once

#include <memory>
#include <string>

#include "core/SingleManager.h"
#include "richtext/strings/StringEnricher.h"

namespace zt {

// Owns the game's one text enricher; features pass display texts through
// EnrichString before they show them. Before Init, texts pass unchanged.
class StringEnricherMgr : public SingleBase<StringEnricherMgr> {
public:
    void Init() override;
    // A syntax error in a reference raises StringEnricherSyntaxError.
    static std::string EnrichString(const std::string& text);
    StringEnricher* enricher() const { return enricher_.get(); }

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

private:
    std::unique_ptr<StringEnricher> enricher_;
};

}  // namespace zt
