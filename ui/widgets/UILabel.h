#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// A text widget; the text is kept, not drawn.
class UILabel : public engine::MonoBehaviour {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace zt
