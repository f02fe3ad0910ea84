#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Keeps a background as large as its content plus a margin, every frame.
class UIDynamicBg : public engine::MonoBehaviour {
public:
    engine::Ref<UIWidget> mBackground;
    engine::Ref<UIWidget> mContent;
    int mHeightPadding = 50;
    int mWidthPadding = 50;
    // A content size for which the background is left alone (nothing writes them).
    int mRecordedWidth = 0;
    int mRecordedHeight = 0;

    void Update() override {
        UIWidget* bg = mBackground.get();
        UIWidget* content = mContent.get();
        if (!bg || !content) return;
        if (content->height() != mRecordedHeight) bg->set_height(content->height() + mHeightPadding);
        if (content->width() != mRecordedWidth) bg->set_width(content->width() + mWidthPadding);
    }
};

}  // namespace zt
