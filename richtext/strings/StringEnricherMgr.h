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
    // The game's template functions, registered after richtext's own at
    // Init; the shell installs them (null: richtext's own only).
    using GameFunctions = void (*)(StringEnricher& enricher);
    static void SetGameFunctions(GameFunctions registerGameFunctions) { gameFunctions_ = registerGameFunctions; }
    // A syntax error in a reference raises StringEnricherSyntaxError.
    static std::string EnrichString(const std::string& text);
    StringEnricher* enricher() const { return enricher_.get(); }

    // A reference: the opening marker, the body, the closing marker.
    static constexpr const char* ReferenceOpening = "${";
    static constexpr char ReferenceClosing = '}';
    // A value that is put into a text before it is expanded (a player's
    // name in a mail, say) with its reference markers taken out, so it
    // cannot add references of its own. Taking a marker out joins its
    // neighbours ("$${{x", "$}{x"), so the result holds no "${" and no '}'
    // however the markers were interleaved.
    static std::string StripReferenceMarkers(const std::string& value);

private:
    inline static GameFunctions gameFunctions_ = nullptr;
    std::unique_ptr<StringEnricher> enricher_;
};

}  // namespace zt
