#pragma once

#include <string>

#include "ui/widgets/UIWidget.h"

namespace zt {

// A text widget; the text is kept, not drawn.
class UILabel : public UIWidget {
public:
    const std::string& text() const { return mText; }
    void set_text(std::string text) {
        if (text == mText) return;
        mText = std::move(text);
        MarkAsChanged();
    }

    std::string mText;
};

}  // namespace zt
