#pragma once

#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;

// The overlay shown while a voice button is held: the recording look, or,
// while the finger is dragged off the button, the look saying that letting
// go cancels. The chat manager opens and closes it; event 10098 (true:
// dragged off, false: back on) flips the looks while it shows.
class UIVoiceInputPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIVoiceInputPanel";
    static constexpr const char* RecordingPath = "Recording";
    static constexpr const char* CancelPath = "Cancel";
    static constexpr int CancelEvent = 10098;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void ChangeUIToCancel(const ClientEvent& e);
    void ChangeUITOCanel(bool cancel);

    engine::GameObject* get_recordingView() const { return recordingView.get(); }
    engine::GameObject* get_cancelView() const { return cancelView.get(); }

private:
    engine::Ref<engine::GameObject> recordingView, cancelView;
};

}  // namespace zt
