#pragma once

#include <functional>
#include <string>

#include "core/MonoBehaviourSingle.h"

namespace zt {

// One countdown of unscaled time with a text and an end callback, shown on
// the wait panel when asked; it keeps running while the game's time scale
// is 0. A new countdown replaces a running one, its callback never called.
class WaitTimeManager : public MonoSingleton<WaitTimeManager> {
public:
    static constexpr const char* PanelName = "UIWaitPanel";

    void Init() override;
    void LateUpdate() override;

    void StartWaitTime(bool showPanel, const std::string& content, std::function<void()> onEnd, float seconds);
    // Ends the countdown without its callback and always closes the panel.
    void StopWaitTime();
    void CallEndCallBack();

    bool IsRunning() const { return isWaiting; }
    float FillAmount() const { return fillAmount; }
    const std::string& Content() const { return content; }
    // Whole seconds left, rounded up, as the dialog countdown writes them.
    std::string LastTime() const;

    float waitDuration = 0.0f;
    std::string content;
    std::function<void()> onWaitEnd;
    bool isWaiting = false;
    bool showWaitPanel = false;
    float waitStartTime = 0.0f;
    float waitElapsed = 0.0f;
    float fillAmount = 0.0f;
    float remainingTime = 0.0f;
};

}  // namespace zt
