#include "features/cutscene/DialogMgr.h"

#include "config/ConfStoryConfig.h"
#include "config/XmlSheetConfigManager.h"
#include "net/MsgCodeManager.h"

namespace zt {

void DialogMgr::PlayDialog(int dialogId, OnDialogFinished onFinished, bool canSkip, bool showSkip) {
    lastDialogId = dialogId;
    finished = std::move(onFinished);
    if (get_CurrentDialogConfig()) {
        skippable = canSkip && showSkip;
        return;
    }
    OnDialogFinished done = std::move(finished);
    finished = nullptr;
    if (done) done(0);
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoDialogCode, dialogId);
}

const ConfStoryConfig* DialogMgr::get_CurrentDialogConfig() {
    currentConfig_ = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfStoryConfig>(lastDialogId, true);
    return currentConfig_;
}

}  // namespace zt
