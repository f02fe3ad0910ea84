#pragma once

#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfLoadingTips;
class UILabel;
class UIProgressBar;

// The full-screen loading panel: a bar with a percent label, a tip line that
// cycles the tips for the player's level every four seconds (or shows a text
// the start-up sets), and a second line for download details. It sits on the
// child DisplayChildName of the root LoadingObjectName, which lives for the
// whole run; it is shown and hidden by activating its object, and closes
// CloseDelay seconds after it is asked to.
class LoadingController : public UIPanelBase {
public:
    static constexpr const char* LoadingObjectName = "LoadingScreen";
    static constexpr const char* DisplayChildName = "Display";
    static constexpr const char* PercentSuffix = "%";
    static constexpr const char* TipTableName = "ConfLoadingTips";
    static constexpr float CloseDelay = 0.57f;
    static constexpr float TipInterval = 4.0f;

    // Finds the loading screen in the open scene and shows its display.
    static void init();
    static LoadingController* instance() { return instance_.get(); }
    static bool isShowing() { return isShowing_; }
    static bool isAwake() { return isAwake_; }
    static const ConfLoadingTips* confXingzuoConflict();
    static void SetProgress(float value);
    static void SetLoadingLabel(int textId);
    // Drops the class-wide state (the process reset runs it).
    static void ResetStatics();

    void show();
    void close();
    void setProgress(float value);
    void SetLabel(const std::string& text);
    void SetViceLabel(const std::string& text);
    void ShowViceLabel(bool visible);
    void zoomIn();
    void UpdateTips();
    const std::vector<std::string>& tips();
    bool closing() const { return closing_; }

    void Awake() override;
    void Update() override;
    void OnShow() override;
    void OnClose() override;

    // Widgets under the panel, as its prefab assigns them.
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<UILabel> progressLabel;
    engine::Ref<UILabel> tipLabel;
    engine::Ref<UILabel> viceLabel;

private:
    engine::IEnumerator CloseAfterDelay();
    void CloseInternal();

    inline static engine::Ref<LoadingController> instance_;
    inline static bool isShowing_ = false;
    inline static bool isAwake_ = false;
    inline static const ConfLoadingTips* tipTable_ = nullptr;
    std::vector<std::string> tips_;
    bool closing_ = false;
    engine::Coroutine closeRoutine_;
    vp_Timer::Handle tipTimer_;
};

}  // namespace zt
