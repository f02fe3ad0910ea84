/*
 * Passes label clicks on as client events and turns style tags into markup. Init installs the
 * click handler, which forwards to OnClickLabelEvent. For text, OnCustomModifier lets
 * ParseRichText fill segments_, then looks up the style of each styled segment and wraps its text.
 * segments_ is rewritten by every parse, so it describes only the text parsed last.
 */
#include "richtext/strings/CustomLabelManager.h"

#include <algorithm>

#include "core/ClientEventManager.h"
#include "richtext/strings/StyleConfigManager.h"
#include "richtext/strings/UILabelOnClickEvent.h"

namespace zt {

namespace {

// Built by appending: GCC 12 warns about "literal" + std::string once inlined.
std::string Wrapped(const std::string& text, const std::string& open, const char* close) {
    return std::string(open).append(text).append(close);
}

}  // namespace

void CustomLabelManager::Init() {
    // The lambda captures this, so the manager has to outlive the installed handler.
    UILabelOnClickEvent::handler() = [this](int id, const std::vector<std::string>& fields) { OnClickLabelEvent(id, fields); };
}

void CustomLabelManager::OnClickLabelEvent(int id, const std::vector<std::string>& fields) {
    // A click without fields raises no event either, even when its id is positive.
    if (id <= 0 || fields.empty()) return;
    ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f, fields);
}

void CustomLabelManager::ParseRichText(const std::string& source) {
    segments_.clear();
    std::string rest = source;
    // This covers the whole text, not just tags, so the plain text "a<b" comes out as "a[b".
    std::replace(rest.begin(), rest.end(), '<', '[');
    std::replace(rest.begin(), rest.end(), '>', ']');
    auto plain = [&](std::string text) { segments_.push_back({std::move(text), 0, {}}); };
    while (!rest.empty()) {
        const std::size_t tag = rest.find(OpeningTag);
        if (tag == std::string::npos) {
            plain(std::move(rest));
            return;
        }
        // Once the leading text is cut off, the tag stands at index 0, which the fixed offsets
        // below rely on.
        if (tag > 0) {
            plain(rest.substr(0, tag));
            rest.erase(0, tag);
        }
        const std::size_t close = rest.find(']');
        const std::size_t end = rest.find(StyleEnd);
        // A name of at least two characters, closed before the style ends.
        if (close == std::string::npos || close < 5 || end == std::string::npos || end < close) {
            // A malformed tag ends the cutting: everything left becomes one plain segment,
            // including well-formed tags further on.
            plain(std::move(rest));
            return;
        }
        // For "[S=ab]hi[/S]" close is 5 and end is 8, giving the text "hi" and the name "ab"; the
        // erase then drops all 12 characters.
        segments_.push_back({rest.substr(close + 1, end - close - 1), 1, rest.substr(3, close - 3)});
        rest.erase(0, end + 4);
    }
}

std::string CustomLabelManager::OnCustomModifier(const std::string& text) {
    if (text.empty()) return {};
    ParseRichText(text);
    std::string out;
    for (const RichTextStruct& segment : segments_) {
        if (segment.kind == 0) out += segment.text;
        if (segment.kind != 1) continue;
        const ConfStyleInfo* style = StyleConfigManager::GetInstance()->GetPBStyleInfo(segment.styleName);
        // Without a usable style the text stays but its tags are gone.
        if (!style || !style->fore()) {
            out += segment.text;
            continue;
        }
        // Each wrap goes around the one before, so the colour is innermost: "hi" in bold #FF0000
        // becomes "[b][FF0000]hi[-][/b]". A colour that doesn't start with '#' is skipped.
        const ConfFore& fore = *style->fore();
        std::string piece = segment.text;
        // Any non-zero decoration counts here, unlike the style's own flags.
        if (!fore.color().empty() && fore.color()[0] == '#')
            piece = Wrapped(piece, std::string("[").append(fore.color(), 1).append("]"), "[-]");
        if (fore.underline() != 0) piece = Wrapped(piece, "[u]", "[/u]");
        if (fore.bold() != 0) piece = Wrapped(piece, "[b]", "[/b]");
        if (fore.italic() != 0) piece = Wrapped(piece, "[i]", "[/i]");
        if (fore.strike() != 0) piece = Wrapped(piece, "[s]", "[/s]");
        if (fore.sub() == 1) piece = Wrapped(piece, "[sub]", "[/sub]");
        if (fore.sub() == 2) piece = Wrapped(piece, "[sup]", "[/sup]");
        out += piece;
    }
    return out;
}

}  // namespace zt
