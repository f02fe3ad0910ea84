#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIProgressBar;

// The message dialog: shows the dialog state of DialogBoxManager when it is
// shown, hands its buttons to the manager's triggers and counts a countdown
// in unscaled seconds, so a paused game still runs it out.
// Prefab paths: "Title" (row) with "Title/Label", "Message", "Left",
// "Right", "Center" (buttons, each with a "Label"), "Close", "Progress".
class UIConfirmDialogPanel : public UIPanelBase {
public:
    // Stands in the right caption for the remaining whole seconds.
    static constexpr const char* SecondsPlaceholder = "{0}";

    void OnStart() override;
    void OnShow() override;
    void Update() override;

private:
    void OnLeft(engine::GameObject*);
    void OnRight(engine::GameObject*);
    void OnCenter(engine::GameObject*);
    void OnCloseButton(engine::GameObject*);
    void SetCaption(const char* path, const std::string& text);
    void RefreshCountDown(float remaining);

    float shownAt_ = 0.0f;
    int lastShownSeconds_ = -1;
    bool counting_ = false;
};

}  // namespace zt
