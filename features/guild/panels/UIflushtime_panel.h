#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

class ClientEvent;
class UILabel;

// The invasion's refresh strip: a description and the minutes and seconds
// until the next refresh, inside a root shown only while time is left. Each
// second it writes the time still left back into the guild controller, so a
// strip shown later starts from there; closing it stops nothing, the way
// back to login (1403) stops and hides it. It sits on the HUD, which hands
// it the HUD's state changes.
class UIflushtime_panel : public HudSubPanel {
public:
    static constexpr const char* RootPath = "Root";
    static constexpr const char* DescribePath = "Root/Describe";
    static constexpr const char* TimePath = "Root/Time";
    static constexpr int EventFlushTime = 6936;
    // Static text of group 18.
    static constexpr int TextGroup = 18;
    static constexpr const char* DescribeKey = "GuildRuqinFlushDescribe";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnDestroy() override;

    void InitComponents();
    void ShowDescribe();
    void OnUpdateTime(int seconds);
    void UpdateTime();
    void TimeCountdown(float elapsed);
    void TimeEnd();
    void OnUpdateFlushTime(const ClientEvent& e);
    // The HUD outlives the session: the count would write the old session's
    // time into the next one's controller and show it on its HUD.
    void OnAllEntityRemoved(const ClientEvent&);

    int remaining() const { return remaining_; }
    bool running() const { return running_; }
    engine::GameObject* root() const { return root_.get(); }
    UILabel* timeLabel() const { return time_; }

private:
    void StopTimer();

    int remaining_ = -1;
    bool running_ = false;
    engine::Ref<engine::GameObject> root_;
    UILabel* describe_ = nullptr;
    UILabel* time_ = nullptr;
};

}  // namespace zt
