#pragma once

#include <string>

#include "ui/widgets/UIWidget.h"

namespace zt {

// Rich-text label of the older kind (least form: its text).
class ExUIRichLabel : public UIWidget {
public:
    const std::string& text() const { return text_; }
    // Angle brackets are kept as square ones, the markup's own.
    void set_text(std::string text);

private:
    std::string text_;
};

}  // namespace zt
