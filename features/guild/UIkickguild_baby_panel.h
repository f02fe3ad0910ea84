#pragma once

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The short announcement of the baby when the ready countdown ends: its name
// and the player's side, closed after the configured seconds.
class UIkickguild_baby_panel : public UIPanelBase {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SidePath = "Side";
    static constexpr int TextType = 14;
    static constexpr const char* AttackerKey = "kickguild_baby_attacker";
    static constexpr const char* DefenderKey = "kickguild_baby_defender";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void ShowBabyName();
    void DelayClosePanel();

private:
    engine::Ref<UILabel> name_, side_;
    vp_Timer::Handle closeTimer_;
};

}  // namespace zt
