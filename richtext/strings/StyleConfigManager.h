#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "config/PBAtlasGroupConfig.h"
#include "core/Singleton.h"
#include "platform/engine/Color.h"
#include "platform/engine/Font.h"

namespace zt {

class UIFont;

// One named text style: the configured record and what is read from it. A
// style without its `fore` part reads as the defaults (white, size 24).
class StyleInfoData {
public:
    explicit StyleInfoData(ConfStyleInfo record) : record_(std::move(record)) {}

    const ConfStyleInfo& record() const { return record_; }
    engine::Color color() const;
    bool isUnderLine() const { return fore() && fore()->underline() > 0; }
    bool isOpenGradient() const { return fore() && (!fore()->upcolor().empty() || !fore()->downcolor().empty()); }
    engine::Color upColor() const;
    engine::Color downColor() const;
    bool isOutLine() const { return fore() && !fore()->outlinecolor().empty(); }
    engine::Color outLineColor() const;
    int size() const { return fore() ? fore()->size() : 24; }
    int outLineWidth() const { return fore() ? fore()->outlinewidth() : 1; }
    std::string trueColorFontName() const { return fore() ? fore()->truecolorfont() : std::string(); }
    // Loaded on first use and shared by every style naming the same font.
    engine::Font* trueColorFont() const;
    bool bold() const { return fore() && fore()->bold() > 0; }
    bool italic() const { return fore() && fore()->italic() > 0; }
    bool strike() const { return fore() && fore()->strike() > 0; }
    int sub() const { return fore() ? fore()->sub() : 0; }

    // The style's bitmap font, resolved when the style is first asked for.
    std::shared_ptr<UIFont> bitmapFont;

private:
    const ConfFore* fore() const { return record_.fore(); }
    ConfStyleInfo record_;
};

// Named text styles from the style configuration entity, read once.
class StyleConfigManager : public Singleton<StyleConfigManager> {
public:
    static constexpr const char* ConfigName = "StyleConfig";
    // Where style fonts (bitmap and dynamic) are loaded from.
    static constexpr const char* FontFolder = "Fonts/";

    void OnInit() override;

    // Null for an empty name or one without a record; found styles are kept.
    const StyleInfoData* GetStyleInfo(const std::string& name);
    // The raw record, not kept; null without one.
    const ConfStyleInfo* GetPBStyleInfo(const std::string& name) const;
    std::shared_ptr<UIFont> GetBitMapFont(const std::string& fontName);
    // A style put in place of the configured one (owners and fixtures).
    void SetStyleInfo(const std::string& name, ConfStyleInfo record);

    // '#' then RRGGBB and an optional AA; missing pairs read FF, bad digits
    // 15. The first character is skipped unseen.
    static engine::Color GetColorByFFFormat(const std::string& text, const engine::Color& fallback);

private:
    const ConfStyleConfig* config_ = nullptr;
    std::unordered_map<std::string, ConfStyleInfo> overrides_;
    std::unordered_map<std::string, std::unique_ptr<StyleInfoData>> styles_;
    std::unordered_map<std::string, std::shared_ptr<UIFont>> bitmapFonts_;
};

}  // namespace zt
