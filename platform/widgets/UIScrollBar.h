#pragma once

#include "platform/widgets/UIProgressBar.h"

namespace zt {

// A progress bar whose foreground is a handle of `barSize` (0..1) that
// scroll views move and read.
class UIScrollBar : public UIProgressBar {
public:
    float barSize() const { return mSize; }
    void set_barSize(float value);

    float mSize = 1.0f;
};

}  // namespace zt
