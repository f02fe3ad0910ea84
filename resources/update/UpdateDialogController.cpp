#include "resources/update/UpdateDialogController.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace zt {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void UpdateDialogController::ShowDialog(const std::string& message, const std::string& buttonText,
                                        UpdateAction action) {
    ClearCallBack();
    SetActive(singleButtonGroup, true);
    SetActive(doubleButtonGroup, false);
    singleAction = std::move(action);
    SetText(messageLabel, message);
    SetText(singleButtonLabel, buttonText);
    gameObject()->SetActive(true);
}

void UpdateDialogController::ShowDialog(const std::string& message, const std::string& leftText,
                                        const std::string& rightText, UpdateAction left, UpdateAction right) {
    ClearCallBack();
    SetActive(singleButtonGroup, false);
    SetActive(doubleButtonGroup, true);
    leftAction = std::move(left);
    rightAction = std::move(right);
    SetText(messageLabel, message);
    SetText(leftButtonLabel, leftText);
    SetText(rightButtonLabel, rightText);
    gameObject()->SetActive(true);
}

void UpdateDialogController::ClearCallBack() {
    singleAction = nullptr;
    leftAction = nullptr;
    rightAction = nullptr;
}

void UpdateDialogController::ActionCallBack(UpdateAction action) {
    gameObject()->SetActive(false);
    if (!action) return;
    // Dropped before the action runs, so a dialog the action shows keeps its own buttons.
    ClearCallBack();
    try {
        action();
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning(std::string("UpdateDialogController: the button's action failed: ") + exception.what());
    }
}

}  // namespace zt
