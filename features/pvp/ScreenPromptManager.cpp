/*
 * Shows and hides the battle prompts through the UI manager, by two routes. Kill and assist
 * notices share one panel, which is shown and then told what to draw by an event. The countdown
 * and the result picture pass boxed arguments through OpenPrompt, which turns a request down while
 * that panel is visible.
 */
#include "features/pvp/ScreenPromptManager.h"

#include <string>

#include "core/ClientEventManager.h"
#include "core/TaskScheduler.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "platform/engine/Debug.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

}  // namespace

// False means the arguments, callback included, were dropped.
bool ScreenPromptManager::OpenPrompt(const char* panelName, runtime::BoxArray args) {
    if (UI()->IsPanelVisible(panelName)) {
        engine::Debug::LogWarning(std::string("ScreenPromptManager: ") + panelName +
                                  " is on screen; the new prompt is not shown and its callback will not run");
        return false;
    }
    UI()->ShowPanel(panelName, true, "", args);
    return true;
}

// The panel is asked for first and the count follows as the event's argument.
void ScreenPromptManager::PlayKill(std::int32_t killCount) {
    UI()->ShowPanel(PanelName, true);
    ClientEventManager::GetInstance()->PushEvent(KillEvent, true, 0.0f, killCount);
}

void ScreenPromptManager::PlayAssists() {
    UI()->ShowPanel(PanelName, true);
    ClientEventManager::GetInstance()->PushEvent(AssistsEvent, true, 0.0f);
}

void ScreenPromptManager::PlayReadyTime(std::int32_t seconds, ECountDownEffect effect,
                                        const CommonDelegate::ParamDelegate& callback) {
    const std::string effectId = CommonProgressManager::GetCountDownEffect(CountDownEffectName(effect));
    // ReadyPanelName receives these by position: seconds, effect id, callback.
    runtime::BoxArray args{runtime::Box(seconds), runtime::Box(effectId), runtime::Box(callback)};
    // The lambda copies the arguments because this call returns before the event comes. OpenPrompt
    // tests visibility only then, not now.
    if (Singleton<ZtSceneManager>::GetInstance()->get_loadingState()) {
        // The tasker removes itself once event 37 has come.
        TaskScheduler::GetInstance()->StartNew(SceneLoadedEvent, OnTaskFinished([args] { OpenPrompt(ReadyPanelName, args); }));
        return;
    }
    OpenPrompt(ReadyPanelName, std::move(args));
}

void ScreenPromptManager::StopReadyTime() { UI()->ShowPanel(ReadyPanelName, false); }

void ScreenPromptManager::PlayCommonResult(ECommonResult result, std::int32_t seconds,
                                           const CommonDelegate::ParamDelegate& callback) {
    // The enum is boxed as a plain int32, so the panel has to unbox that type.
    OpenPrompt(ResultPanelName, {runtime::Box(static_cast<std::int32_t>(result)), runtime::Box(seconds), runtime::Box(callback)});
}

void ScreenPromptManager::StopCommonResult() { UI()->ShowPanel(ResultPanelName, false); }

void ScreenPromptManager::CloseAll() {
    // Only those asked for: a data set without one of them would log its absence.
    for (const char* name : {PanelName, ReadyPanelName, ResultPanelName, UICommonKillPromptPanel::PanelName})
        if (UI()->IsPanelShown(name)) UI()->ShowPanel(name, false);
}

}  // namespace zt
