/*
 * Resolves style names to style data with fonts and colours, loading fonts when they are first
 * needed. GetStyleInfo builds a style from the record GetPBStyleInfo finds and keeps it, while the
 * colour accessors parse their text at each call. Records set through SetStyleInfo take precedence
 * over the configuration that OnInit fetches. Bitmap fonts are cached in the manager and dynamic
 * fonts in one map shared by all styles.
 */
#include "richtext/strings/StyleConfigManager.h"

#include "config/XmlConfigManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UIFont.h"

namespace zt {

namespace {

// An unloaded asset still held here reads as gone, as the engine's did.
bool Gone(const engine::Object* object) {
    // The null test has to come first, since the other two dereference the object.
    return !object || object->IsDestroying() || object->handle()->object == nullptr;
}

// Dynamic fonts of every style, shared for the whole run.
std::unordered_map<std::string, engine::FontPtr>& DynamicFonts() {
    static std::unordered_map<std::string, engine::FontPtr> fonts = [] {
        // Registered once, when the map is first used. The hook re-enters DynamicFonts, so it must
        // not run before this initialiser has returned.
        engine::StaticState::AddResetHook([] { DynamicFonts().clear(); });
        return std::unordered_map<std::string, engine::FontPtr>();
    }();
    return fonts;
}

// White stands in both for a missing record and for an empty colour text.
engine::Color ColorOr(const ConfFore* fore, const std::string& (ConfFore::*field)() const) {
    return fore ? StyleConfigManager::GetColorByFFFormat((fore->*field)(), engine::Color::white()) : engine::Color::white();
}

}  // namespace

engine::Color StyleInfoData::color() const { return ColorOr(fore(), &ConfFore::color); }
engine::Color StyleInfoData::upColor() const { return ColorOr(fore(), &ConfFore::upcolor); }
engine::Color StyleInfoData::downColor() const { return ColorOr(fore(), &ConfFore::downcolor); }
engine::Color StyleInfoData::outLineColor() const { return ColorOr(fore(), &ConfFore::outlinecolor); }

engine::Font* StyleInfoData::trueColorFont() const {
    const std::string name = trueColorFontName();
    if (name.empty()) return nullptr;
    auto& fonts = DynamicFonts();
    // An entry whose font is gone counts as a miss and is overwritten below. The returned pointer
    // is borrowed from the map, so callers should not keep it across a reset.
    if (auto it = fonts.find(name); it != fonts.end() && !Gone(it->second.get())) return it->second.get();
    engine::FontPtr loaded = engine::Resources::Load<engine::Font>(StyleConfigManager::FontFolder + name);
    // A failed load is not stored, so the next call tries again.
    if (!loaded) return nullptr;
    fonts[name] = loaded;
    return loaded.get();
}

void StyleConfigManager::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfStyleConfig>(ConfigName, "StyleConfigManager");
}

// The pointer belongs to styles_ and ends when SetStyleInfo replaces that name. Unknown names are
// not remembered, so a record that appears later is found.
const StyleInfoData* StyleConfigManager::GetStyleInfo(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = styles_.find(name); it != styles_.end()) return it->second.get();
    const ConfStyleInfo* record = GetPBStyleInfo(name);
    if (!record) return nullptr;
    auto style = std::make_unique<StyleInfoData>(*record);
    if (record->fore() && !record->fore()->font().empty()) style->bitmapFont = GetBitMapFont(record->fore()->font());
    return (styles_[name] = std::move(style)).get();
}

// Overrides work even without a configuration. Otherwise the list is searched from the front and
// the first record of that name wins.
const ConfStyleInfo* StyleConfigManager::GetPBStyleInfo(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (auto it = overrides_.find(name); it != overrides_.end()) return &it->second;
    if (!config_) return nullptr;
    for (const ConfStyleInfo& info : config_->styleinfo())
        if (info.name() == name) return &info;
    return nullptr;
}

std::shared_ptr<UIFont> StyleConfigManager::GetBitMapFont(const std::string& fontName) {
    if (fontName.empty()) return nullptr;
    if (auto it = bitmapFonts_.find(fontName); it != bitmapFonts_.end() && !Gone(it->second.get())) return it->second;
    std::shared_ptr<UIFont> font = engine::Resources::Load<UIFont>(FontFolder + fontName);
    if (!font) return nullptr;
    bitmapFonts_[fontName] = font;
    return font;
}

void StyleConfigManager::SetStyleInfo(const std::string& name, ConfStyleInfo record) {
    // The record takes the name it is stored under, whatever name it carried before.
    record.set_name(name);
    overrides_[name] = std::move(record);
    // Drops the built style so that the next GetStyleInfo uses the new record.
    styles_.erase(name);
}

// The first character is skipped unread, and two hex digits each are taken from 1, 3, 5 and 7.
// "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; the last pair is missing and becomes
// 1. The fallback serves only an empty text.
engine::Color StyleConfigManager::GetColorByFFFormat(const std::string& text, const engine::Color& fallback) {
    if (text.empty()) return fallback;
    auto pair = [&](std::size_t at) {
        if (text.size() < at + 2) return 1.0f;
        return static_cast<float>(NGUIMath::HexToDecimal(text[at]) * 16 + NGUIMath::HexToDecimal(text[at + 1])) / 255.0f;
    };
    return engine::Color(pair(1), pair(3), pair(5), pair(7));
}

}  // namespace zt
