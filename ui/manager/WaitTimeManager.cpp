/*
 * Runs a single countdown by comparing the unscaled clock with the stored start time every late
 * update, and opens and closes the wait panel around it.
 */
#include "ui/manager/WaitTimeManager.h"

#include <cmath>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

ZT_SCRIPT(WaitTimeManager, engine::MonoBehaviour) {}

namespace {
void ShowWaitPanel(bool show) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(WaitTimeManager::PanelName, show); }
}  // namespace

void WaitTimeManager::Init() { engine::Object::DontDestroyOnLoad(gameObject()); }

void WaitTimeManager::StartWaitTime(bool showPanel, const std::string& text, std::function<void()> onEnd,
                                    float seconds) {
    showWaitPanel = showPanel;
    content = text;
    onWaitEnd = std::move(onEnd);
    waitDuration = seconds;
    isWaiting = true;
    waitStartTime = engine::Time::unscaledTime();
    waitElapsed = 0.0f;
    // The panel's first drawing comes before the first step.
    fillAmount = 1.0f;
    remainingTime = seconds;
    if (showPanel) ShowWaitPanel(true);
}

void WaitTimeManager::StopWaitTime() {
    showWaitPanel = false;
    content.clear();
    onWaitEnd = nullptr;
    waitDuration = 0.0f;
    waitStartTime = 0.0f;
    isWaiting = false;
    ShowWaitPanel(false);
}

void WaitTimeManager::CallEndCallBack() {
    if (onWaitEnd) onWaitEnd();
}

// With 2.1 seconds left this gives "3"; "0" appears only once nothing remains.
std::string WaitTimeManager::LastTime() const {
    return std::to_string(static_cast<int>(std::ceil(remainingTime)));
}

void WaitTimeManager::LateUpdate() {
    if (!isWaiting) return;
    waitElapsed = engine::Time::unscaledTime() - waitStartTime;
    // After 4 of 10 seconds the fill is 0.6 and 6 seconds remain. A duration of 0 never gets in
    // here, so nothing is divided by zero.
    if (waitElapsed < waitDuration) {
        fillAmount = 1.0f - waitElapsed / waitDuration;
        remainingTime = waitDuration - waitElapsed;
        return;
    }
    isWaiting = false;
    // The callback may start the next countdown; one that shows the panel keeps it.
    const bool closePanel = showWaitPanel;
    // Called through a copy, since a callback that calls StartWaitTime or StopWaitTime replaces
    // onWaitEnd while it is still running.
    std::function<void()> onEnd = onWaitEnd;
    if (onEnd) onEnd();
    if (closePanel && !(isWaiting && showWaitPanel)) ShowWaitPanel(false);
}

}  // namespace zt
