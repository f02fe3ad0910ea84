/*
 * Loads named text styles from XML into one static table and binds handles to its entries by name.
 * ParserAllFontInfo fills the table and GetFontInfoAtXml turns the attributes of one look into an
 * ExUIFont; Init then points a handle at the shared entry, so a setting changed through one handle
 * shows in the others bound to it. The table has to be loaded before Init, because a handle whose
 * name is not found is left with an empty StyleInfo of its own. ControlPlay steps a frame
 * animation whose counters belong to the caller.
 */
#include "richtext/exui/ExUIRichStyle.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "config/XmlTextReader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Number.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/strings/StyleConfigManager.h"
#include "ui/widgets/ExUIFont.h"

namespace zt {

namespace {

// Font attributes of a look in the style XML.
constexpr const char* FontAttribute = "font";
constexpr const char* ColorAttribute = "color";
constexpr const char* AlphaAttribute = "alpha";
constexpr const char* UnderlineAttribute = "underline";
constexpr const char* SizeAttribute = "size";
constexpr const char* GradientTopAttribute = "gradientTop";
constexpr const char* GradientBottomAttribute = "gradientBottom";
constexpr const char* EffectColorAttribute = "effectColor";
constexpr const char* EffectWidthAttribute = "effectWidth";
constexpr const char* TrueTypeAttribute = "trueTypeFont";

// The whole text has to be a number, apart from blanks or tabs behind it: "1.5 " is accepted and
// "1.5px" is not. value may be overwritten even when the result is false, so callers go by the
// result.
bool ReadFloat(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    return end && *end == '\0';
}

}  // namespace

void StyleInfo::AddStyle(std::shared_ptr<ExUIRichFontStyle> frame) {
    if (!frame) return;
    // The old count is the new frame's position, so index, frameCount and the place in frames stay
    // in step.
    frame->index = frameCount++;
    frames.push_back(std::move(frame));
}

// One frame with a hover or press look is enough to make the whole style multi-state.
bool StyleInfo::IsMulitiState() const {
    for (const auto& frame : frames)
        if (frame && (frame->HasHoverFont() || frame->GetPressFontInfo())) return true;
    return false;
}

void StyleInfo::FreeFontStyleList() {
    frames.clear();
    frameCount = 0;
}

std::unordered_map<std::string, std::shared_ptr<StyleInfo>>& ExUIRichStyle::Table() {
    static std::unordered_map<std::string, std::shared_ptr<StyleInfo>> table = [] {
        // Registered once, when the table is first used. The hook's call to Table() relies on this
        // initialiser having finished, since re-entering a static's initialisation is undefined.
        engine::StaticState::AddResetHook([] { Table().clear(); });
        return std::unordered_map<std::string, std::shared_ptr<StyleInfo>>();
    }();
    return table;
}

void ExUIRichStyle::Init(std::string_view name) {
    // Lets go of the entry of an earlier name first, so the writes that follow reach a private
    // StyleInfo and not one shared through the table.
    Free();
    info->frameInterval = 0;
    // The handle then has no frames but keeps its former name, which Free carries over.
    if (name.empty()) return;
    ParserFontInfo(name);
}

void ExUIRichStyle::ParserFontInfo(std::string_view name) {
    info->name = std::string(name);
    const auto it = Table().find(info->name);
    if (it == Table().end()) return;
    info = it->second;
    // Without a font lookup the handle is still bound to its entry, but the looks stay unresolved
    // and multiState is not refreshed.
    if (!ExUIRichCommon::delegateGetFont()) return;
    for (const auto& frame : info->frames) {
        ExUIRichFontStyle::Resolve(frame->GetFontInfo().get());
        ExUIRichFontStyle::Resolve(frame->GetHoverFontInfo().get());
        ExUIRichFontStyle::Resolve(frame->GetPressFontInfo().get());
    }
    multiState = info->IsMulitiState();
}

void ExUIRichStyle::Free() {
    // A shared table entry keeps its frames: the handle lets go of it instead.
    const std::string name = info->name;
    info = std::make_shared<StyleInfo>();
    info->name = name;
}

const ExUIRichFontStyle* ExUIRichStyle::GetFontStyle(int index) const {
    if (index < 0 || index >= static_cast<int>(info->frames.size())) return nullptr;
    return info->frames[static_cast<size_t>(index)].get();
}

// The counters are passed in, so several pieces can play one style at their own pace. A frame
// lasts interval + 1 calls: with interval 2 the tick reaches 3 on the third call, and only then
// does the frame change.
void ExUIRichStyle::ControlPlay(int& tick, int& interval, int& frameIndex, int& frameCount, int& playedCycles) const {
    if (++tick > interval) {
        tick = 0;
        if (frameIndex < frameCount - 1) {
            ++frameIndex;
        } else if (info->cyclePlayTimes == -1) {
            frameIndex = 0;
        } else if (playedCycles < info->cyclePlayTimes) {
            // cyclePlayTimes counts the restarts, not the passes. With 3 frames and a value of 1
            // the order is 0 1 2 0 1 2, after which frame 2 stays; with 0 there is a single pass.
            ++playedCycles;
            frameIndex = 0;
        } else {
            frameIndex = frameCount - 1;
        }
    }
    // Brings in a start index of -1, and also the -1 that the last-frame branch yields for a style
    // without frames.
    if (frameIndex < 0 || frameIndex > frameCount - 1) frameIndex = 0;
}

// The pointer belongs to the table entry. It stays valid only while that entry lives, so a reload
// or reset can end it unless a handle still shares the entry.
const ExUIRichFontStyle* ExUIRichStyle::GetFontStyle(std::string_view name) {
    const auto it = Table().find(std::string(name));
    if (it == Table().end() || it->second->frames.empty()) return nullptr;
    return it->second->frames.front().get();
}

bool ExUIRichStyle::ParserAllFontInfo(const std::string& xmlText) {
    if (xmlText.empty()) return true;
    auto& table = Table();
    // Handles bound earlier keep their old entries alive and see the new table only after another
    // Init.
    table.clear();
    pugi::xml_document document;
    if (!XmlTextReader::Parse(xmlText, document)) return false;
    for (const pugi::xml_node& styleNode : document.document_element().children()) {
        if (styleNode.type() != pugi::node_element) continue;
        const pugi::xml_attribute nameAttribute = styleNode.attribute(StyleNameAttribute);
        if (!nameAttribute) continue;
        auto entry = std::make_shared<StyleInfo>();
        const std::string name = nameAttribute.value();
        int interval = 0;
        if (const pugi::xml_attribute intervalAttribute = styleNode.attribute(IntervalAttribute)) {
            if (!runtime::Int32::TryParse(intervalAttribute.value(), interval)) {
                engine::Debug::LogError("ExUIRichStyle: style " + name + " has an interval that is no number");
                // A bad interval costs the style only its timing; its frames are still loaded.
                interval = 0;
            }
        }
        // Each element child counts as a frame whatever its tag is, even when it holds none of the
        // three looks.
        for (const pugi::xml_node& frameNode : styleNode.children()) {
            if (frameNode.type() != pugi::node_element) continue;
            auto frame = std::make_shared<ExUIRichFontStyle>();
            // The setter comes in as a member pointer, so one lambda serves all three looks. A
            // missing tag returns before the setter is called, leaving the frame without that
            // look.
            const auto look = [&](const char* tag, void (ExUIRichFontStyle::*set)(ExUIRichFontStyle::Look)) {
                const pugi::xml_node lookNode = frameNode.child(tag);
                if (!lookNode) return;
                auto font = std::make_shared<ExUIFont>();
                GetFontInfoAtXml(lookNode, *font);
                ExUIRichFontStyle::Resolve(font.get());
                ((*frame).*set)(std::move(font));
            };
            look(NormalTag, &ExUIRichFontStyle::SetFont);
            look(HoverTag, &ExUIRichFontStyle::SetHoverFont);
            look(PressTag, &ExUIRichFontStyle::SetPressFont);
            entry->frames.push_back(std::move(frame));
        }
        // The frames were pushed directly and not through AddStyle, so their indexes and the frame
        // count are set here.
        for (size_t i = 0; i < entry->frames.size(); ++i) entry->frames[i]->index = static_cast<int>(i);
        entry->name = name;
        entry->frameInterval = interval;
        entry->frameCount = static_cast<int>(entry->frames.size());
        // The first style of a name wins, as try_emplace leaves an existing entry alone. A style
        // without frames is not entered, so looking up its name finds nothing.
        if (entry->frameCount > 0) table.try_emplace(name, std::move(entry));
    }
    return true;
}

// Only attributes that are present change the font; for the others the caller's values remain.
void ExUIRichStyle::GetFontInfoAtXml(const pugi::xml_node& element, ExUIFont& font) {
    if (const pugi::xml_attribute a = element.attribute(FontAttribute)) {
        font.fontName = a.value();
        // Drops the font found for the previous name before the new name is resolved.
        font.font.reset();
        ExUIRichFontStyle::Resolve(&font);
    }
    if (const pugi::xml_attribute a = element.attribute(ColorAttribute)) {
        const std::string value = a.value();
        // Needs the '#' and at least six more characters: "#FF8800" is read as a colour, while
        // "#FFF" and "FF8800" select the default colour.
        if (value.size() > 6 && value[0] == '#') {
            font.color = GetColorByFFFormat(value, engine::Color::white());
            font.useDefaultColor = false;
        } else {
            font.useDefaultColor = true;
        }
    }
    if (const pugi::xml_attribute a = element.attribute(AlphaAttribute)) {
        int alpha = 0;
        // Maps 0 to 255 onto 0 to 1, so "128" gives about 0.502. Text that is no number gives full
        // opacity, and still counts as an explicit alpha.
        font.alpha = runtime::Int32::TryParse(a.value(), alpha) ? static_cast<float>(alpha) / 255.0f : 1.0f;
        font.useDefaultAlpha = false;
    }
    if (const pugi::xml_attribute a = element.attribute(UnderlineAttribute)) {
        const std::string value = a.value();
        // Anything but an empty value or "0" turns the underline on, even "false".
        font.markupStyle = !value.empty() && value != UnderlineOff;
    }
    if (const pugi::xml_attribute a = element.attribute(SizeAttribute)) {
        int size = 0;
        font.fontSize = runtime::Int32::TryParse(a.value(), size) ? size : 0;
    }
    if (const pugi::xml_attribute a = element.attribute(GradientTopAttribute)) {
        font.gradientTop = GetColorByFFFormat(a.value(), engine::Color::white());
        font.gradient = true;
    }
    if (const pugi::xml_attribute a = element.attribute(GradientBottomAttribute)) {
        font.gradientBottom = GetColorByFFFormat(a.value(), engine::Color::white());
        font.gradient = true;
    }
    if (const pugi::xml_attribute a = element.attribute(EffectColorAttribute)) {
        font.outlineColor = GetColorByFFFormat(a.value(), engine::Color::black());
        font.outline = true;
    }
    if (const pugi::xml_attribute a = element.attribute(EffectWidthAttribute)) {
        float width = 0.0f;
        // An unreadable width such as "2px" becomes 0, yet the outline is still switched on.
        font.outlineDistance = ReadFloat(a.value(), width) ? width : 0.0f;
        font.outline = true;
    }
    if (const pugi::xml_attribute a = element.attribute(TrueTypeAttribute)) font.trueTypeFontName = a.value();
}

engine::Color ExUIRichStyle::GetColorByFFFormat(std::string_view text, const engine::Color& defaultColour) {
    return StyleConfigManager::GetColorByFFFormat(std::string(text), defaultColour);
}

}  // namespace zt
