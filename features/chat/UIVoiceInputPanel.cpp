/*
 * Switches the voice overlay between two child objects, showing one and hiding the other; both
 * OnShow and the cancel event go through ChangeUITOCanel.
 */
#include "features/chat/UIVoiceInputPanel.h"

#include "core/ClientEventManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIVoiceInputPanel, UIPanelBase) {}

void UIVoiceInputPanel::OnStart() {
    recordingView = ObjectCommon::GetChild(gameObject(), RecordingPath);
    cancelView = ObjectCommon::GetChild(gameObject(), CancelPath);
}

// Each opening starts from the recording look, even if the last one ended on cancel.
void UIVoiceInputPanel::OnShow() { ChangeUITOCanel(false); }

void UIVoiceInputPanel::OnRegisterEvent() {
    RegisterEvent(2, CancelEvent, EventDelegate(this, &UIVoiceInputPanel::ChangeUIToCancel, "ChangeUIToCancel"));
}

void UIVoiceInputPanel::ChangeUIToCancel(const ClientEvent& e) {
    bool cancel = false;
    e.GetParameter(0, cancel);
    ChangeUITOCanel(cancel);
}

void UIVoiceInputPanel::ChangeUITOCanel(bool cancel) {
    // The two flags are opposites, and a child that was not found is skipped.
    if (recordingView) recordingView->SetActive(!cancel);
    if (cancelView) cancelView->SetActive(cancel);
}

}  // namespace zt
