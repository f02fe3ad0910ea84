#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/SingleManager.h"

namespace zt {

class ConfStoryConfig;

// Starts plot dialogues by id and remembers who is told their end. The
// dialogue panel (CDialogPanel) shows them line by line; a dialogue asked
// for while one is shown waits and plays after it, with its own callback.
class DialogMgr : public SingleBase<DialogMgr> {
public:
    // The task id of the last branch chosen with one, or 0.
    using OnDialogFinished = std::function<void(int branchTaskId)>;
    using DialogFinished = OnDialogFinished;
    static constexpr int NoDialogCode = -50101;
    static constexpr const char* PanelName = "CDialogPanel";

    void Init() override { SetInited(true); }
    void Clear() override { pending_.clear(); }
    // The third argument is not read; `canSkip` lets the panel show its own
    // skip button. A dialogue without its story row ends at once on 0 and
    // shows why.
    void PlayDialog(int dialogId, OnDialogFinished onFinished, bool unused, bool canSkip);
    // The same, opening the panel with `tag` as the panel to return to.
    void PlayDialog(int dialogId, const std::string& tag, OnDialogFinished onFinished, bool unused, bool canSkip);
    // The story row of the current dialogue; null without one.
    const ConfStoryConfig* get_CurrentDialogConfig();
    // The shown dialogue ended with `branchTaskId`: the panel closes (when
    // shown), its callback runs once and a waiting dialogue starts.
    void EndDialog(int branchTaskId);
    // From the panel once it closed: the next waiting dialogue starts.
    void OnDialogClosed();
    // Takes the current dialogue's callback (the panel keeps its own copy).
    OnDialogFinished TakeFinished() {
        OnDialogFinished done = std::move(finished);
        finished = nullptr;
        return done;
    }
    std::size_t pendingCount() const { return pending_.size(); }

    int lastDialogId = 0;
    bool skippable = true;
    OnDialogFinished finished;

private:
    struct Request {
        int id = 0;
        std::string tag;
        OnDialogFinished finished;
        bool canSkip = true;
    };
    void Start(Request request);
    bool DialogShown() const;

    const ConfStoryConfig* currentConfig_ = nullptr;
    std::deque<Request> pending_;
    bool active_ = false;
};

}  // namespace zt
