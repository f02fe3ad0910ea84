#pragma once

#include <functional>

#include "core/SingleManager.h"

namespace zt {

// The plot dialogues (least form: the dialogue asked for is kept until the
// dialogue panel lands).
class DialogMgr : public SingleBase<DialogMgr> {
public:
    void Init() override { SetInited(true); }
    void PlayDialog(int dialogId, std::function<void()> onFinished, bool canSkip, bool showSkip) {
        lastDialogId = dialogId;
        finished = std::move(onFinished);
        skippable = canSkip && showSkip;
    }
    int lastDialogId = 0;
    bool skippable = false;
    std::function<void()> finished;
};

}  // namespace zt
