/*
 * Measures text, picks fonts, turns sprite quads into discs and delivers link clicks to the
 * application. The font resolver and the click handler are process-wide, and one reset hook,
 * registered the first time Resolver runs, drops both. A click given as text is split into number
 * and parameters, then passes through the numeric SendGameEvent, which calls the handler directly.
 */
#include "richtext/exui/ExUIRichCommon.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Color32.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Font.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIBasicSprite.h"
#include "platform/widgets/UIFont.h"
#include "richtext/exui/ExUIRichFont.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/exui/ExUIRichStyle.h"

namespace zt {

namespace {

ExUIRichCommon::DelegateGetFont& Resolver() {
    static ExUIRichCommon::DelegateGetFont resolver = [] {
        engine::StaticState::AddResetHook([] {
            Resolver() = nullptr;
            ExUIRichCommon::SetOnEventClick(nullptr);
        });
        return ExUIRichCommon::DelegateGetFont();
    }();
    return resolver;
}

}  // namespace

void ExUIRichCommon::SetOnEventClick(OnEventClick handler) {
    Resolver();  // registers the reset of both callbacks
    onEventClick_ = handler;
}

void ExUIRichCommon::SetDelegateGetFont(DelegateGetFont resolver) { Resolver() = std::move(resolver); }

const ExUIRichCommon::DelegateGetFont& ExUIRichCommon::delegateGetFont() { return Resolver(); }

const UIFont* ExUIRichCommon::GetFontInfo(const ExUIRichStyle* style, const ExUIRichFont* richFont, int index) {
    if (style) {
        // A frame that exists decides alone, even when its GetFont gives null; the rich font is
        // asked only when the frame is missing.
        if (const ExUIRichFontStyle* frame = style->GetFontStyle(index)) return frame->GetFont();
    }
    return richFont ? richFont->baseFont : nullptr;
}

int ExUIRichCommon::GetStringWidth(std::string_view text, int length, const UIFont* font) {
    if (text.empty() || !font) return 0;
    // The converted string is a temporary that lives until this call returns, so the view stays
    // valid.
    return GetStringWidth(std::u16string_view(runtime::Utf16::ToUtf16(text)), length, font);
}

int ExUIRichCommon::GetStringWidth(std::u16string_view text, int length, const UIFont* font) {
    if (text.empty() || !font) return 0;
    const int n = std::min(length, static_cast<int>(text.size()));
    const int size = font->defaultSize();
    int sum = 0;
    if (engine::Font* dynamic = font->dynamicFont()) {
        // A dynamic font has metrics only for characters it has rasterised, so the request must
        // precede GetCharacterInfo.
        dynamic->RequestCharactersInTexture(text, size, font->mDynamicFontStyle);
        for (int i = 0; i < n; ++i) {
            const char16_t c = text[static_cast<size_t>(i)];
            engine::CharacterInfo info;
            if (!dynamic->GetCharacterInfo(c, info, size, font->mDynamicFontStyle)) continue;
            // A backslash followed by t is measured as one tab: at size 20 the pair adds 40. Both
            // units must lie within the first n, otherwise the backslash counts with its own
            // advance.
            if (c == u'\\' && i + 1 < n && text[static_cast<size_t>(i) + 1] == u't') {
                sum += 2 * size;
                ++i;
            } else if (c == u'\t') {
                sum += 2 * size;
            } else {
                sum += info.advance;
            }
        }
        return sum;
    }
    int previous = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[static_cast<size_t>(i)];
        const BMGlyph* glyph = font->bmFont().GetGlyph(c);
        if (!glyph) continue;
        if (c == u'\t') {
            sum += 2 * size + glyph->advance;
        } else {
            sum += glyph->advance;
            // Here previous is the last unit that had a glyph, or 0 for none yet; units without a
            // glyph are skipped and do not break the pair.
            if (previous != 0) sum += glyph->GetKerning(previous);
        }
        previous = c;
    }
    return sum;
}

// The lists are rewritten whole and the offset is ignored, so they must hold this sprite's quad
// alone.
void ExUIRichCommon::ChangeSimpleSpriteToCircle(UIWidget* widget, int, BetterList<engine::Vector3>* vertices,
                                                BetterList<engine::Vector2>* uvs,
                                                BetterList<engine::Color32>* colours) {
    const auto* sprite = dynamic_cast<const UIBasicSprite*>(widget);
    if (!sprite || sprite->type() != UIBasicSprite::Simple || !vertices || vertices->size < 3) return;
    constexpr float step = 0.17453294f;  // ten degrees
    constexpr int steps = 18;
    // Read before the list is cleared. Vertices 0 and 2 serve as opposite corners: (0, 0) and
    // (100, 60) give centre (50, 30) and half sizes 50 and 30.
    const engine::Vector3 v0 = (*vertices)[0], v2 = (*vertices)[2];
    const float hx = (v2.x - v0.x) * 0.5f, hy = (v2.y - v0.y) * 0.5f;
    const float cx = v0.x + hx, cy = v0.y + hy;
    vertices->Clear();
    // Each quad is the centre plus three rim points ten degrees apart, and shares its last rim
    // point with the next: 0, 10, 20, then 20, 30, 40, up to 340, 350, 360, which closes the ring.
    for (int k = 0; k < 2 * steps; k += 2) {
        vertices->Add(engine::Vector3(cx, cy, 0.0f));
        for (int j = 0; j < 3; ++j) {
            const float angle = static_cast<float>(k + j) * step;
            vertices->Add(engine::Vector3(cx + hx * std::cos(angle), cy - hy * std::sin(angle), 0.0f));
        }
    }
    if (uvs && uvs->size >= 3) {
        const engine::Vector2 u0 = (*uvs)[0], u2 = (*uvs)[2];
        const float hu = (u2.x - u0.x) * 0.5f, hv = (u2.y - u0.y) * 0.5f;
        const float cu = u0.x + hu, cv = u0.y + hv;
        uvs->Clear();
        // Same order and angles as the vertices, so each vertex gets the texture point matching
        // its place.
        for (int k = 0; k < 2 * steps; k += 2) {
            uvs->Add(engine::Vector2(cu, cv));
            for (int j = 0; j < 3; ++j) {
                const float angle = static_cast<float>(k + j) * step;
                uvs->Add(engine::Vector2(cu + hu * std::cos(angle), cv - hv * std::sin(angle)));
            }
        }
    }
    if (colours && colours->size > 0) {
        const engine::Color32 first = (*colours)[0];
        colours->Clear();
        // Runs after the vertices are rebuilt, to match their new count; all of them take the
        // first colour, so a gradient across the corners is lost.
        for (int i = 0; i < vertices->size; ++i) colours->Add(first);
    }
}

bool ExUIRichCommon::SendGameEvent(int id, const Params& parameters) {
    if (!onEventClick_) return false;
    onEventClick_(id, parameters ? runtime::Box(*parameters) : runtime::Box());
    return true;
}

bool ExUIRichCommon::SendGameEvent(std::string_view text) {
    if (text.empty()) return false;
    const size_t comma = text.find(',');
    std::string_view idText = text, paramText;
    // "12,a,b" gives the id "12" and the parameters "a,b". With a leading comma the whole text
    // stays as the id and fails to parse.
    if (comma != std::string_view::npos && comma > 0 && comma < text.size()) {
        idText = text.substr(0, comma);
        paramText = text.substr(comma + 1);
    }
    const Params parameters = GetGameEventParamList(paramText);
    int id = 0;
    try {
        id = runtime::Int32::Parse(idText);
    } catch (const runtime::Exception& e) {
        engine::Debug::LogWarning("ExUIRichCommon: event \"" + std::string(text) + "\" has no id: " + e.Message());
        return false;
    }
    return SendGameEvent(id, parameters);
}

ExUIRichCommon::Params ExUIRichCommon::GetGameEventParamList(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        parts.emplace_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        // After a trailing comma this equals the text's size, which substr allows, so "a," gives
        // "a" and an empty part.
        from = comma + 1;
    }
    return parts;
}

}  // namespace zt
