#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIProgressBar;

// The confirmation dialog. It holds no state of its own: it shows what
// DialogBoxManager holds when it is shown, hands its buttons to the manager's
// triggers and counts a countdown in unscaled seconds, so a paused game
// still runs it out.
// Prefab paths: "Title" (row) with "Title/Label", "Message", "Left",
// "Right", "Center" (buttons, each with a "Label"), "Close", "Progress".
class UIConfirmDialogPanel : public UIPanelBase {
public:
    // Stands in the right caption for the remaining whole seconds.
    static constexpr const char* SecondsPlaceholder = "{0}";
    // The message-replacement event (a string).
    static constexpr int ChangeContentEvent = 10410;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void LateUpdate() override;

    void ShowTitle();
    void ShowMessage();
    void ShowBtn();
    void ChangeCotent(const ClientEvent& event);
    void ReplaceCountDown();

    void OnLeftBtnClick(engine::GameObject* = nullptr);
    void OnRightBtnClick(engine::GameObject* = nullptr);
    void OnCenterBtnClick(engine::GameObject* = nullptr);
    void OnCloseBtnClick(engine::GameObject* = nullptr);

    engine::Ref<UILabel> messageLabel;
    engine::Ref<UILabel> titleLabel, leftButtonLabel, rightButtonLabel, centerButtonLabel;
    engine::Ref<engine::GameObject> titleRoot, doubleButtonRoot, singleButtonRoot, progressRoot;
    engine::Ref<UIProgressBar> countDownBar;
    bool counting = false;
    float shownTime = 0.0f;
    float lastTextTime = 0.0f;
};

}  // namespace zt
