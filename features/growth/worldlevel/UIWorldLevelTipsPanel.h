#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;

// The small world-level panel of the role window: the current world level,
// the experience rate, the break-through progress and, while a break-through
// window runs, a countdown to its end (a 1.0 s timer on the server clock,
// stopped when the panel closes).
class UIWorldLevelTipsPanel : public UIPanelBase {
public:
    static constexpr const char* CurLevelPath = "CurLevel";
    static constexpr const char* ExpRatePath = "ExpRate";
    static constexpr const char* ProgressPath = "Progress";
    static constexpr const char* CountDownPath = "CountDown";
    static constexpr const char* CountDownLabelPath = "CountDown/Label";
    static constexpr const char* GotoBtnPath = "GotoBtn";
    static constexpr const char* IntroduceBtnPath = "IntroduceBtn";
    static constexpr float TickInterval = 1.0f;
    static constexpr std::int32_t SecondsPerDay = 86400;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override { TickOver(); }
    void OnRemove() override { TickOver(); }

    void InitComponents();
    void RefreshInfo();
    void StartTick();
    void TickTime();
    void TickOver();
    void OnGotoWorldLevelPanel();
    void OnClick();
    void OnBtnIntroduceClick();

    std::int32_t breakEndTime = 0;

private:
    void OnTimerTick(float) { TickTime(); }
    static std::int32_t Now();

    engine::Ref<UILabel> curLevelLabel_, expRateLabel_, progressLabel_, countDownLabel_;
    engine::Ref<engine::GameObject> countDown_;
};

}  // namespace zt
