#pragma once

#include <string>

#include "core/ClientEventManager.h"
#include "core/CommonDelegate.h"
#include "config/ConfCommonProgress.h"
#include "config/XmlConfigManager.h"
#include "core/Singleton.h"
#include "features/pvp/ECountDownEffect.h"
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
    // The gather's interruption, which also stops the gathering bars.
    static constexpr int GatherInterruptEvent = 56;

    int curProgressPanelType = 0;
    int curProgressType = 0;

    // Opens the progress panel with its eight show parameters.
    void InitProgress(runtime::BoxArray args) { ZtUIManager::GetInstance()->ShowPanel(PanelName, true, "", std::move(args)); }
    // A bar of a progress type with its description, seconds and the button,
    // finish and interrupt callbacks; the bars of types 3 and 7 stop at
    // client event 56.
    void InitProgress(int progressType, bool autoStart, int seconds, const std::string& desc,
                      const CommonDelegate::ParamDelegate& onButton, const CommonDelegate::ParamDelegate& onFinish,
                      const CommonDelegate::ParamDelegate& onInterrupt) {
        curProgressType = progressType;
        if ((progressType == 3 || progressType == 7) && !listensToInterrupt_) {
            listensToInterrupt_ = true;
            ClientEventManager::GetInstance()->RegisterEvent(
                GatherInterruptEvent, EventDelegate([this](const ClientEvent&) { StopProgress(); }));
        }
        InitProgress({runtime::Box(std::string()), runtime::Box(std::string()), runtime::Box(desc),
                      runtime::Box(autoStart), runtime::Box(seconds), runtime::Box(onButton), runtime::Box(onFinish),
                      runtime::Box(onInterrupt)});
    }
    static constexpr const char* ConfigName = "ConfCommonProgress";
    // The effect id of a countdown kind; empty without the object, its list
    // or a row for the kind.
    static std::string GetCountDownEffect(ECountDownEffect effect) {
        const ConfCommonProgress* conf =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfCommonProgress>(ConfigName, "CommonProgressManager");
        if (!conf) return {};
        for (const ConfCountDownEffect& row : conf->effect())
            if (row.key() == CountDownEffectName(effect)) return row.value();
        return {};
    }
    void StartProgress() { ClientEventManager::GetInstance()->PushEvent(StartEvent, true, 0.0f); }
    void StopProgress() { ClientEventManager::GetInstance()->PushEvent(InterruptEvent, true, 0.0f); }

private:
    bool listensToInterrupt_ = false;
};

}  // namespace zt
