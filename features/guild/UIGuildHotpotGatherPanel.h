#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UILabel;
class UISlider;
class UISprite;

// The hot pot's timing game: the start click lets the bar sweep from 0 to 1
// and back, one way per sweep time drawn for the game; the stop click sends
// the bar's value as the strength (0 to 100) and waits for the server's food.
class UIGuildHotpotGatherPanel : public UIPanelBase {
public:
    static constexpr const char* SpritePath = "BtnGather/Sprite";
    static constexpr const char* ButtonPath = "BtnGather";
    static constexpr const char* ButtonLabelPath = "BtnGather/Label";
    static constexpr const char* SliderPath = "Slider";
    static constexpr const char* IdleSprite = "hotpot_gather_idle";
    static constexpr const char* RunningSprite = "hotpot_gather_running";
    // Static texts of group 18.
    static constexpr const char* StartKey = "guild_hotpot_gather_start";
    static constexpr const char* StopKey = "guild_hotpot_gather_stop";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnDestroy() override;

    void Flush();
    void FlushBtnGather();
    void FlushProgress();
    void OnButtonClick();
    void UpdateProgress(float elapsed);

    float sweepTime() const { return sweepTime_; }
    float progressValue() const { return progressValue_; }
    int sweepCount() const { return sweepCount_; }

private:
    void StopSweep();

    UISprite* sprite_ = nullptr;
    UIButton* button_ = nullptr;
    UILabel* buttonLabel_ = nullptr;
    UISlider* slider_ = nullptr;
    float sweepTime_ = 0.0f;
    float progressValue_ = 0.0f;
    int sweepCount_ = 0;
};

}  // namespace zt
