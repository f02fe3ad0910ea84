#pragma once

#include <string>

#include "platform/engine/Color.h"

namespace zt {

class UIFont;

// The font a font element of the markup gives its text (one object per
// element, shared by every node of it), and a label's default one.
class ExUIRichFont {
public:
    const UIFont* baseFont = nullptr;  // measures and draws the text
    const UIFont* secondFont = nullptr;
    int rawStart = 0;
    int rawLength = 0;
    engine::Color color = engine::Color::white();
    engine::Color effectColor = engine::Color::black();
    std::string name;
    bool unusedFlag = false;
    bool blackFromMinusOne = false;  // a colour part was -1
    bool fromMarkup = false;  // made by a font element

    bool Init() { return true; }
    void Free() {}
    void Copy() {}
};

}  // namespace zt
