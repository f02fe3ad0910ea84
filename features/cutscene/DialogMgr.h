#pragma once

#include <functional>

#include "core/SingleManager.h"

namespace zt {

// The plot dialogues (least form: the dialogue asked for is kept until the
// dialogue panel lands, and `EndDialog` stands for the player's choice).
class DialogMgr : public SingleBase<DialogMgr> {
public:
    using OnDialogFinished = std::function<void(int branchTaskId)>;
    void Init() override { SetInited(true); }
    void PlayDialog(int dialogId, OnDialogFinished onFinished, bool canSkip, bool showSkip) {
        lastDialogId = dialogId;
        finished = std::move(onFinished);
        skippable = canSkip && showSkip;
    }
    // The dialogue ended on a branch (0 without a choice): its callback runs once.
    void EndDialog(int branchTaskId) {
        OnDialogFinished done = std::move(finished);
        finished = nullptr;
        lastDialogId = 0;
        if (done) done(branchTaskId);
    }
    int lastDialogId = 0;
    bool skippable = false;
    OnDialogFinished finished;
};

}  // namespace zt
