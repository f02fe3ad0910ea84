#pragma once

#include <cstdint>

#include "core/CommonDelegate.h"
#include "core/SingletonBase.h"
#include "features/pvp/ECountDownEffect.h"

namespace zt {

// The battles' short full-screen prompts: the ready countdown, the common
// result picture, and the multi-kill and assist notices that the screen
// prompt panel draws. Keeps no state; each prompt is its own panel.
class ScreenPromptManager : public SingletonBase<ScreenPromptManager> {
public:
    // The screen-prompt panel (multi-kills, assists, screen effects).
    static constexpr const char* PanelName = "UIScreenPromptPanel";
    static constexpr const char* ReadyPanelName = "UICommonReadyPanel";
    static constexpr const char* ResultPanelName = "UICommonResultPanel";
    static constexpr int KillEvent = 6512;
    static constexpr int AssistsEvent = 10304;
    static constexpr int SceneLoadedEvent = 37;

    void PlayKill(std::int32_t killCount);
    void PlayAssists();
    // The effect id is fixed now; while a scene loads the panel waits for it.
    void PlayReadyTime(std::int32_t seconds, ECountDownEffect effect, const CommonDelegate::ParamDelegate& callback);
    void StopReadyTime();
    void PlayCommonResult(ECommonResult result, std::int32_t seconds, const CommonDelegate::ParamDelegate& callback);
    void StopCommonResult();

    // A prompt already on screen is not shown again and nothing is queued;
    // the request is logged so a caller left waiting can be traced.
    static bool OpenPrompt(const char* panelName, runtime::BoxArray args);
    // The way back to login closes every prompt: closing one stops its
    // countdown, whose callback would open the old session's next window.
    static void CloseAll();
};

}  // namespace zt
