/*
 * At most one dialogue is current, marked by active_; requests made meanwhile wait in pending_ in
 * order of arrival. Start fills the shared fields and opens the panel, EndDialog finishes through
 * the panel or directly, and OnDialogClosed frees the slot and starts the next request.
 */
#include "features/cutscene/DialogMgr.h"

#include "config/ConfStoryConfig.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CDialogPanel.h"
#include "net/MsgCodeManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

const ConfStoryConfig* StoryRow(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfStoryConfig>(id, true);
}

}  // namespace

void DialogMgr::PlayDialog(int dialogId, OnDialogFinished onFinished, bool unused, bool canSkip) {
    PlayDialog(dialogId, std::string(), std::move(onFinished), unused, canSkip);
}

void DialogMgr::PlayDialog(int dialogId, const std::string& tag, OnDialogFinished onFinished, bool, bool canSkip) {
    if (!StoryRow(dialogId)) {
        // An unknown id is answered at once and never queued. While another dialogue is active its
        // id stays, because get_CurrentDialogConfig finds the row through it.
        if (!active_) lastDialogId = dialogId;
        if (onFinished) onFinished(0);
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoDialogCode, dialogId);
        return;
    }
    Request request{dialogId, tag, std::move(onFinished), canSkip};
    // A shown panel would not show the new dialogue and would end with the
    // first one's callback only: the new one waits its turn.
    if (active_) {
        pending_.push_back(std::move(request));
        return;
    }
    Start(std::move(request));
}

void DialogMgr::Start(Request request) {
    // The fields are set before ShowPanel, so a panel that reads them while opening sees this
    // dialogue.
    lastDialogId = request.id;
    finished = std::move(request.finished);
    skippable = request.canSkip;
    active_ = true;
    get_CurrentDialogConfig();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true, request.tag, {});
}

bool DialogMgr::DialogShown() const {
    return ZtUIManager::HasInstance() && SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(PanelName);
}

const ConfStoryConfig* DialogMgr::get_CurrentDialogConfig() {
    currentConfig_ = StoryRow(lastDialogId);
    return currentConfig_;
}

void DialogMgr::EndDialog(int branchTaskId) {
    if (ZtUIManager::HasInstance()) {
        if (CDialogPanel* panel = CDialogPanel::Shown()) {
            // The result is stored before closing, and this path leaves the callback to the panel.
            panel->result = branchTaskId;
            panel->CloseDialogPanel();
            return;
        }
    }
    // A panel asked for and not arrived yet would show an ended dialogue.
    if (DialogShown()) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false, {}, {});
    // Still active while the callback runs, so a dialogue requested inside it is queued, and
    // OnDialogClosed then starts the front one.
    OnDialogFinished done = TakeFinished();
    if (done) done(branchTaskId);
    OnDialogClosed();
}

void DialogMgr::OnDialogClosed() {
    active_ = false;
    lastDialogId = 0;
    finished = nullptr;
    if (pending_.empty()) return;
    Request next = std::move(pending_.front());
    pending_.pop_front();
    Start(std::move(next));
}

}  // namespace zt
