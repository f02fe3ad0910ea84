#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

class ClientEvent;
class UILabel;

// The strip shown during the guild boss fight: a description line and a
// minutes-and-seconds countdown, first of the time until the boss escapes,
// then of the time until the loot is allotted. While the boss is out,
// closing the strip leaves the countdown running, so showing it again goes
// on with it. It sits on the HUD, which hands it the HUD's state changes.
class UICountdownPanel : public HudSubPanel {
public:
    static constexpr const char* DescribePath = "Describe";
    static constexpr const char* TimePath = "Time";
    // Static texts of group 18.
    static constexpr int TextGroup = 18;
    static constexpr const char* EscapeKey = "GuildBossEscapeDescribe";
    static constexpr const char* AllotKey = "GuildBossAllotDescribe";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;
    void OnDestroy() override;

    void InitComponents();
    void ClearData();
    void ShowDescribe(int kind);
    void UpdateTime();
    void TimeCountdown(float elapsed);
    void TimeEnd();
    void OnUpdateTime(int seconds, int kind);
    void OnUpdateEscapeTime(const ClientEvent& e);
    void OnUpdateAllotTime(const ClientEvent& e);

    int remaining() const { return remaining_; }
    bool running() const { return running_; }
    UILabel* describeLabel() const { return describe_; }
    UILabel* timeLabel() const { return time_; }

private:
    void Restart(const ClientEvent& e, int kind);
    void StopTimer();

    int remaining_ = -1;
    bool running_ = false;
    UILabel* describe_ = nullptr;
    UILabel* time_ = nullptr;
};

}  // namespace zt
