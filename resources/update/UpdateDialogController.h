#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "resources/update/UpdateMessageType.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// The update's one dialog, with either one button or two. Each reference may
// be unset; an unset one is skipped.
class UpdateDialogController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> doubleButtonGroup;
    engine::Ref<engine::GameObject> singleButtonGroup;
    engine::Ref<UILabel> messageLabel;
    engine::Ref<UILabel> singleButtonLabel;
    engine::Ref<UILabel> leftButtonLabel;
    engine::Ref<UILabel> rightButtonLabel;
    UpdateAction singleAction;
    UpdateAction leftAction;
    UpdateAction rightAction;

    void ShowDialog(const std::string& message, const std::string& buttonText, UpdateAction action);
    void ShowDialog(const std::string& message, const std::string& leftText, const std::string& rightText,
                    UpdateAction left, UpdateAction right);
    void OnSingleBtnClick() { ActionCallBack(singleAction); }
    void OnDouBtnLeftClick() { ActionCallBack(leftAction); }
    void OnDouBtnRightClick() { ActionCallBack(rightAction); }
    void ClearCallBack();

private:
    // Hidden before the action runs, so the action may show the dialog again.
    void ActionCallBack(UpdateAction action);
};

}  // namespace zt
