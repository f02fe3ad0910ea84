#pragma once

#include <string>

#include "core/CommonDelegate.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UILabel;
class UISlider;
class UISprite;

// The common timed progress bar (gathering, casting): opened by
// CommonProgressManager with its texts, duration and callbacks, started and
// interrupted by two events; it runs on scaled game time.
// Show parameters: background sprite, icon sprite, description, start at
// once (and close at the end), seconds, then the button, finish and
// interrupt callbacks. Prefab paths: "LayoutA", "LayoutB", "Desc",
// "SubDesc", "Button", "Fill", "Icon", "Bar".
class UICommonProgressPanel : public UIPanelBase {
public:
    using ParamDelegate = CommonDelegate::ParamDelegate;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void Update() override;

    void StartProgress();
    void ProgressInterrup(bool close);
    void ProgressFinal();
    void UpdateProgress(float value);
    void SetCallBack(ParamDelegate button, ParamDelegate finish, ParamDelegate interrupt);
    void AutoStartProgress(bool start, int seconds);
    void OnBtnClicked(engine::GameObject* = nullptr);
    void OnProgressStartEvent(const ClientEvent&) { StartProgress(); }
    void OnProgressInterruptEvent(const ClientEvent&) { ProgressInterrup(true); }

    engine::Ref<engine::GameObject> layoutRootA, layoutRootB;
    engine::Ref<UILabel> descLabel;
    engine::Ref<UIButton> actionButton;
    engine::Ref<UISprite> fillSprite;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<UISlider> progressBar;
    engine::Ref<UILabel> subDescLabel;
    ParamDelegate onFinish, onButton, onInterrupt;
    int duration = 0;
    bool isRunning = false;
    float elapsed = 0.0f;
    bool autoStart = false;
    bool runStarted = false;

private:
    void Clear();
    void ShowProgressObj();
    void ShowBkg(const std::string& sprite);
    void ShowIcon(const std::string& sprite);
    void ShowDesc(const std::string& text);
    void SetFill(float value);
    void Close();
};

}  // namespace zt
