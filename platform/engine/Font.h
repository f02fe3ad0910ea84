#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph as the font reports it at a size, in pixels from the pen
// position on the baseline.
struct CharacterInfo {
    int index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

// A dynamic font without glyph pictures. Its metrics are fixed so that text
// layout can be worked out by hand: at size s a character below U+0800
// advances round(s × 0.5) and any other (CJK) s; bold adds 1; lines are s
// apart. Characters asked for are recorded; a test rebuilds the texture.
class Material;

class Font : public Object {
public:
    struct Request {
        std::u16string characters;
        int size = 0;
        FontStyle style = FontStyle::Normal;
    };
    using FontTextureRebuilt = runtime::Delegate<void(Font*)>;

    explicit Font(std::string name = "Font", int fontSize = 16);

    // Raised for every font whose texture was rebuilt.
    static FontTextureRebuilt textureRebuilt;

    int fontSize() const { return fontSize_; }
    bool dynamic() const { return true; }
    int lineHeight(int size = 0) const { return size > 0 ? size : fontSize_; }

    // A size of 0 is the font's own size.
    static int Advance(char32_t ch, int size, FontStyle style);
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;
    void RequestCharactersInTexture(std::u16string_view characters, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    void RequestCharactersInTexture(std::string_view characters, int size = 0, FontStyle style = FontStyle::Normal);
    const std::vector<Request>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    // What the engine does when the glyph texture had to grow: the handlers
    // of textureRebuilt hear it.
    void SimulateTextureRebuilt();

    // What text in this font is drawn with.
    std::shared_ptr<Material> material;

private:
    int fontSize_;
    std::vector<Request> requests_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
