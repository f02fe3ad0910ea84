// Display-text templates as mails, tasks and return-code texts bring them,
// and a player's name put into one. The first byte splits the input into a
// name and a template. A stripped name holds no reference marker, strips to
// itself, keeps its other bytes in order, and expands as plain text in a
// reference; a template either expands or raises its syntax error, and a
// text with no reference comes back unchanged.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "richtext/strings/StringEnricher.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "richtext/strings/StringEnricherUtils.h"

namespace {

using zt::StringEnricher;
using zt::StringEnricherMgr;

std::string name;

std::optional<std::string> Variables(const std::string& variable) {
    if (variable == "name") return name;
    return std::nullopt;
}

StringEnricher& Enricher() {
    static StringEnricher* enricher = [] {
        auto* made = new StringEnricher();
        made->RegisterStringGetter(&Variables);
        made->RegisterFunction("id", [](std::string s) { return s; });
        made->RegisterFunction("echo", [](std::vector<std::string> parts) {
            std::string out;
            for (const std::string& part : parts) out += part + "|";
            return out;
        });
        made->RegisterFunction("pair", [](std::string s, std::int32_t n) { return s + "#" + std::to_string(n); });
        made->RegisterFunction("longs", [](std::int64_t a, std::uint64_t b) { return std::to_string(a) + std::to_string(b); });
        made->RegisterFunction("reals", [](float a, double b, bool c) { return std::to_string(a + b) + (c ? "y" : "n"); });
        made->RegisterFunction("uints", [](std::vector<std::uint32_t> v) { return std::to_string(v.size()); });
        made->RegisterFunction("self", [] { return std::string("${self()}"); });
        made->RegisterFunction("twice", [] { return std::string("${twice()}${twice()}"); });
        // The game's functions that need no configuration.
        using U = zt::StringEnricherUtils;
        made->RegisterFunction("GetPosition2", &U::GetPosition2);
        made->RegisterFunction("GetPosition3", &U::GetPosition3);
        made->RegisterFunction("GetGuildBattleCamp", &U::GetGuildBattleCamp);
        made->RegisterFunction("ParseValToStr", &U::ParseValToStr);
        made->RegisterFunction("TestFun", &U::TestFun);
        return made;
    }();
    return *enricher;
}

bool IsSubsequence(const std::string& part, const std::string& whole) {
    std::size_t at = 0;
    for (const char ch : whole)
        if (at < part.size() && part[at] == ch) ++at;
    return at == part.size();
}

}  // namespace

ZT_FUZZ_TARGET(StringTemplateFuzz) {
    zt::fuzz::FuzzInput in(input);
    const std::size_t nameLength = in.Byte();
    const std::string raw = in.Text(nameLength);
    const std::string text = in.RestText();

    name = StringEnricherMgr::StripReferenceMarkers(raw);
    ZT_FUZZ_CHECK(name.find(StringEnricherMgr::ReferenceOpening) == std::string::npos);
    ZT_FUZZ_CHECK(name.find(StringEnricherMgr::ReferenceClosing) == std::string::npos);
    ZT_FUZZ_CHECK(StringEnricherMgr::StripReferenceMarkers(name) == name);
    ZT_FUZZ_CHECK(IsSubsequence(name, raw));

    StringEnricher& enricher = Enricher();
    ZT_FUZZ_CHECK(enricher.EnrichString("<${$name}>") == "<" + name + ">");
    try {
        const std::string expanded = enricher.EnrichString(text);
        if (text.find(StringEnricher::Opening) == std::string::npos) ZT_FUZZ_CHECK(expanded == text);
    } catch (const zt::StringEnricherSyntaxError&) {
        ZT_FUZZ_CHECK(text.find(StringEnricher::Opening) != std::string::npos);
    }
    // A body as a caller hands it over, without the text's bound on length.
    try {
        (void)enricher.GetString(text);
    } catch (const zt::StringEnricherSyntaxError&) {
    }
}
