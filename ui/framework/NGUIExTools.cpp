/*
 * Cuts plain and rich text to a printed width and offers shared helpers for button sounds, the
 * interface layer, object ancestry and widget bounds. Both cutting methods request the font's
 * characters, turn the text into UTF-16 and let FittingUnits spend a SplitWalk budget; the rich
 * version keeps one walk across its nodes, so width and kerning carry over. The cached layer, the
 * sound pause and the dynamic text callback share one State that an engine reset returns to its
 * defaults.
 */
#include "ui/framework/NGUIExTools.h"

#include <cmath>

#include "platform/engine/Font.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/NGUITools.h"
#include "richtext/ExUIRichParser.h"

namespace zt {

namespace {

struct State {
    int uiLayer = -1;
    bool buttonSoundPaused = false;
    NGUIExTools::GetDynString getDynString;
};

State& state() {
    // The hook overwrites the State in place, so a reference handed out by getDynString stays
    // valid across a reset.
    static State* current = [] {
        engine::StaticState::AddResetHook([] { state() = State{}; });
        return new State();
    }();
    return *current;
}

int CharWidth(const UIFont& font, char16_t ch, int previous) {
    if (font.isDynamic()) {
        engine::CharacterInfo info;
        if (!font.dynamicFont()->GetCharacterInfo(ch, info, font.defaultSize(), font.mDynamicFontStyle)) return 0;
        return info.advance;
    }
    const BMGlyph* glyph = font.bmFont().GetGlyph(ch);
    if (!glyph) return 0;
    // A previous of -1 means no character came before, so no kerning applies. Advance 20 with
    // kerning -2 counts as 18.
    return glyph->advance + (previous >= 0 ? glyph->GetKerning(previous) : 0);
}

}  // namespace

int NGUIExTools::uiLayer() {
    if (state().uiLayer < 0) state().uiLayer = engine::LayerMask::NameToLayer(UILayerName);
    return state().uiLayer;
}

NGUIExTools::GetDynString& NGUIExTools::getDynString() { return state().getDynString; }

void NGUIExTools::SetButtonSoundPause(bool paused) { state().buttonSoundPaused = paused; }
bool NGUIExTools::buttonSoundPaused() { return state().buttonSoundPaused; }

bool NGUIExTools::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (state().buttonSoundPaused) return false;
    NGUITools::PlaySound(clip, volume, pitch);
    return true;
}

namespace {

// One walk over the characters of one or more runs: the budget left, the
// last counted character (for kerning) and whether the walk has ended.
struct SplitWalk {
    int budget = 0;
    int previous = -1;
    bool ended = false;
};

// How many units of `units` fit in what is left of the budget.
size_t FittingUnits(const UIFont& font, std::u16string_view units, SplitWalk& walk) {
    size_t fits = 0;
    for (size_t i = 0; i < units.size() && !walk.ended; ++i) {
        const char16_t ch = units[i];
        if (ch == u'\n') {
            walk.ended = true;
            break;
        }
        if (ch == u'[') {
            if (i + 2 < units.size() && units[i + 1] == u'-' && units[i + 2] == u']') {
                i += 2;
                continue;
            }
            // Only the bracket seven units on is checked, not the six characters between, so any
            // such eight-unit group takes no width.
            if (i + 7 < units.size() && units[i + 7] == u']') {
                i += 7;
                continue;
            }
        }
        const int w = CharWidth(font, ch, walk.previous);
        // A character with no width, such as one the font lacks, does not become the kerning
        // neighbour of the next one.
        if (w == 0) continue;
        walk.previous = ch;
        walk.budget -= w;
        // Reaching zero already ends the walk, which keeps the width strictly below the limit.
        // With characters 10 wide, a budget of 25 leaves 15, then 5, then -5 and keeps two; a
        // budget of 20 keeps one.
        if (walk.budget <= 0) {
            walk.ended = true;
            break;
        }
        fits = i + 1;
    }
    return fits;
}

// A dynamic font has metrics only for characters already in its texture, so the whole text is
// requested before measuring; otherwise CharWidth would count them as zero.
void RequestCharacters(const UIFont& font, const std::string& text) {
    if (font.isDynamic()) font.dynamicFont()->RequestCharactersInTexture(text, font.defaultSize(), font.mDynamicFontStyle);
}

}  // namespace

std::string NGUIExTools::GetSplitAtLength(const std::string& text, const UIFont* font, int width) {
    if (!font) return text;
    RequestCharacters(*font, text);
    const std::u16string units = runtime::Utf16::ToUtf16(text);
    SplitWalk walk{width};
    return runtime::Utf16::ToUtf8(std::u16string_view(units).substr(0, FittingUnits(*font, units, walk)));
}

std::string NGUIExTools::GetRichSplitAtLength(const std::string& text, const UIFont* font, int width) {
    if (!font) return text;
    ExUIRichParser parser;
    parser.defaultFont = font;
    // Markup that fails to parse gives an empty string, while a missing font gives the text back
    // uncut.
    if (!parser.ParseRichText(text)) return {};
    RequestCharacters(*font, text);
    const std::u16string source = runtime::Utf16::ToUtf16(text);
    const std::u16string_view view(source);
    // The markup of the element a node sits in: its opening and closing tags.
    auto tags = [&](const ExUIRichRawInfo& raw) -> std::pair<std::u16string_view, std::u16string_view> {
        // The closing tag is taken as the last four units: start 5 and length 12 put it at units
        // 13 to 16. Elements under eight units get no tags.
        if (raw.elementLength < 8) return {};
        const size_t open = view.find(u']', static_cast<size_t>(raw.elementStart));
        if (open == std::u16string_view::npos) return {};
        return {view.substr(static_cast<size_t>(raw.elementStart), open + 1 - static_cast<size_t>(raw.elementStart)),
                view.substr(static_cast<size_t>(raw.elementStart + raw.elementLength - 4), 4)};
    };
    std::u16string result;
    SplitWalk walk{width};
    for (int i = 0; i < parser.GetNodeCount() && !walk.ended; ++i) {
        const ExUIRichTextNodeEx& node = *parser.GetRichTextNode(i);
        if (node.richType == ExUIRichType::NewLine) break;
        const ExUIRichRawInfo raw = node.rawInfo ? *node.rawInfo : ExUIRichRawInfo{};
        if (node.richType == ExUIRichType::Image) {
            // An image is charged its full width and left out whole when that uses up the budget;
            // nothing after it is added.
            walk.budget -= node.imageWidth;
            if (walk.budget <= 0) break;
            result.append(view.substr(static_cast<size_t>(raw.elementStart), static_cast<size_t>(raw.elementLength)));
            continue;
        }
        const std::u16string units = runtime::Utf16::ToUtf16(node.text);
        const size_t fits = FittingUnits(*font, units, walk);
        // Skipping here avoids writing a pair of tags around nothing.
        if (fits == 0) continue;
        const auto [open, close] = tags(raw);
        result.append(open).append(std::u16string_view(units).substr(0, fits)).append(close);
    }
    return runtime::Utf16::ToUtf8(result);
}

bool NGUIExTools::IsChild(const engine::GameObject* parent, const engine::GameObject* candidate) {
    if (!parent || !candidate) return false;
    if (parent == candidate) return true;
    // Searches down from the parent, depth first, so the cost grows with the size of its subtree.
    const engine::Transform* transform = parent->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (IsChild(transform->GetChild(i)->gameObject(), candidate)) return true;
    }
    return false;
}

engine::Bounds NGUIExTools::CalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content,
                                                          int lineHeight) {
    const engine::Bounds bounds = NGUIMath::CalculateRelativeWidgetBounds(relativeTo, content);
    engine::Vector3 center = bounds.center;
    float height = bounds.size().y;
    const float line = static_cast<float>(lineHeight);
    // With line height 20, a height of 12 becomes 20 with the centre untouched, and 45 becomes 60.
    // The test for a positive line height keeps zero out of the division below.
    if (line > height) {
        height = line;
    } else if (lineHeight > 0) {
        // Whole units, rounded half to even as the managed runtime rounds.
        center.x = std::nearbyint(center.x);
        // The 0.1 taken off first sends halves down: 3.5 becomes 3.4 and rounds to 3, where plain
        // rounding would give 4.
        center.y = std::nearbyint(center.y - 0.1f);
        height = std::ceil(height / line) * line;
    }
    return engine::Bounds(center, engine::Vector3(bounds.size().x, height, 0.0f));
}

}  // namespace zt
