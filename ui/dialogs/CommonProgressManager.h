#pragma once

#include <string>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "platform/runtime/Box.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

// The common timed progress bar's manager (least form): which layout the
// panel shows, the kind of progress running, and the panel's two events.
class CommonProgressManager : public Singleton<CommonProgressManager> {
public:
    static constexpr const char* PanelName = "UICommonProgressPanel";
    static constexpr int StartEvent = 8450;
    static constexpr int InterruptEvent = 8451;

    int curProgressPanelType = 0;
    int curProgressType = 0;

    // Opens the progress panel with its eight show parameters.
    void InitProgress(runtime::BoxArray args) { ZtUIManager::GetInstance()->ShowPanel(PanelName, true, "", std::move(args)); }
    void StartProgress() { ClientEventManager::GetInstance()->PushEvent(StartEvent, true, 0.0f); }
    void StopProgress() { ClientEventManager::GetInstance()->PushEvent(InterruptEvent, true, 0.0f); }
};

}  // namespace zt
