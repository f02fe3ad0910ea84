/*
 * Declares a status panel whose static getters produce the texts and values and whose instance
 * methods put them on the widgets.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class UILabel;
class UIProgressBar;

// The HUD's top-left corner: clock, battery, signal bars and the current line.
class CHudTopLeftPanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* LineFormatKey = "hud_line_format";
    // In seconds of engine time, compared in FixedUpdate.
    static constexpr float FlushInterval = 30.0f;
    static constexpr int LineChangedEvent = 9002;

    static std::string GetTime();
    static float GetBatteryVal();
    static std::string GetServer();

    void Flush(float time);
    void FreshServer();
    void OnChangeLine();
    void FixedUpdate() override;

    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    engine::Ref<UILabel> timeLabel;
    engine::Ref<UIProgressBar> batteryBar;
    std::vector<engine::Ref<engine::GameObject>> signalBars;
    engine::Ref<UILabel> serverLabel;
    vp_Timer::Handle timerHandle;
    // Starts at 0, so the first periodic flush waits until engine time has reached FlushInterval;
    // only FixedUpdate moves it on.
    float lastFlushTime = 0.0f;
};

}  // namespace zt
