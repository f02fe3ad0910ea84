#pragma once

#include <functional>

#include "core/SingleManager.h"

namespace zt {

class ConfStoryConfig;

// The plot dialogues (least form: the dialogue asked for is kept until the
// dialogue panel lands, and `EndDialog` stands for the player's choice).
class DialogMgr : public SingleBase<DialogMgr> {
public:
    using OnDialogFinished = std::function<void(int branchTaskId)>;
    static constexpr int NoDialogCode = -50101;

    void Init() override { SetInited(true); }
    // A dialogue without its story row ends at once on branch 0 and shows
    // why; its id stays the last one asked for.
    void PlayDialog(int dialogId, OnDialogFinished onFinished, bool canSkip, bool showSkip);
    // The story row of the dialogue last asked for; null without one.
    const ConfStoryConfig* get_CurrentDialogConfig();
    // The dialogue ended on a branch (0 without a choice): its callback runs once.
    void EndDialog(int branchTaskId) {
        OnDialogFinished done = std::move(finished);
        finished = nullptr;
        lastDialogId = 0;
        if (done) done(branchTaskId);
    }
    int lastDialogId = 0;
    bool skippable = true;
    OnDialogFinished finished;

private:
    const ConfStoryConfig* currentConfig_ = nullptr;
};

}  // namespace zt
