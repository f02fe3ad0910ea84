#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Color.h"
#include "platform/engine/Font.h"

namespace zt {

class UIFont;

// One font style of the rich text: font, colour, alpha, size, gradient and
// outline, and a true-type font loaded from the resources on first use and
// shared by every record that names it.
class ExUIFont {
public:
    // Where the true-type fonts lie among the resources.
    static constexpr const char* TrueTypeFolder = "Fonts/";

    bool markupStyle = false;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<UIFont> font;
    std::string fontName;
    float alpha = 0.0f;
    bool useDefaultColor = false;
    bool useDefaultAlpha = true;
    int fontSize = 0;
    bool gradient = false;
    engine::Color gradientTop = engine::Color::white();
    engine::Color gradientBottom = engine::Color::white();
    engine::Color outlineColor = engine::Color::black();
    bool outline = false;
    float outlineDistance = 1.0f;
    std::string trueTypeFontName;

    // None for no name or a name that is no font; a miss is looked up again next time.
    engine::FontPtr TrueColorFont() const;

    // The loaded fonts by name, shared by every record.
    static std::unordered_map<std::string, engine::FontPtr>& LoadedFonts();
};

}  // namespace zt
