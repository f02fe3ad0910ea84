#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"

namespace pugi {
class xml_node;
}

namespace zt {

class ExUIFont;
class ExUIRichFontStyle;

// One named style of the style table: its frames and how they animate.
class StyleInfo {
public:
    std::vector<std::shared_ptr<ExUIRichFontStyle>> frames;
    int frameCount = 0;
    int frameInterval = 0;  // fixed steps
    int cyclePlayTimes = 0;  // -1 loops for ever
    std::string name;

    void AddStyle(std::shared_ptr<ExUIRichFontStyle> frame);
    bool IsMulitiState() const;
    void FreeFontStyleList();
};

// A style element of the markup (or a link's built-in style), bound to the
// table entry of its name, which every handle of that name shares.
//   ExUIRichStyle::ParserAllFontInfo(xml);
//   ExUIRichStyle style;
//   style.Init("gold");  // style.GetHead()->GetFontInfo() is the normal look of frame 0
class ExUIRichStyle {
public:
    // Names of the style XML.
    static constexpr const char* StyleNameAttribute = "name";
    static constexpr const char* IntervalAttribute = "interval";
    static constexpr const char* NormalTag = "normal";
    static constexpr const char* HoverTag = "hover";
    static constexpr const char* PressTag = "press";
    static constexpr const char* UnderlineOff = "0";

    std::shared_ptr<StyleInfo> info = std::make_shared<StyleInfo>();
    bool multiState = false;
    int rawStart = 0;
    int rawLength = 0;

    void Init(std::string_view name);
    void ParserFontInfo(std::string_view name);
    void Free();
    void Clear() {}
    const ExUIRichFontStyle* GetFontStyle(int index) const;
    const ExUIRichFontStyle* GetHead() const { return GetFontStyle(0); }
    int GetCount() const { return info->frameCount; }
    const std::string& name() const { return info->name; }
    bool IsMulitiState() const { return multiState; }
    int GetFrameInterval() const { return info->frameInterval; }
    void SetFrameInterval(int n) { info->frameInterval = n; }
    int GetCyclePlayTimes() const { return info->cyclePlayTimes; }
    void SetCyclePlayTimes(int n) { info->cyclePlayTimes = n; }
    // One step of a frame animation; played cycles limit the loops.
    void ControlPlay(int& tick, int& interval, int& frameIndex, int& frameCount, int& playedCycles) const;

    // Frame 0 of the named table entry.
    static const ExUIRichFontStyle* GetFontStyle(std::string_view name);
    // Replaces the table (an empty text leaves it). False for XML that is
    // not well formed, the table then already emptied.
    static bool ParserAllFontInfo(const std::string& xmlText);
    static void GetFontInfoAtXml(const pugi::xml_node& element, ExUIFont& font);
    // "#RRGGBB[AA]"; a missing channel is 255, a non-hex digit 15 (the style configuration's reading).
    static engine::Color GetColorByFFFormat(std::string_view text, const engine::Color& defaultColour);

    static std::unordered_map<std::string, std::shared_ptr<StyleInfo>>& Table();
};

}  // namespace zt
