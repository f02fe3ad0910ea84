/*
 * Declares the battlefield's match panel with its widget paths, text keys and display limits.
 * OnStart resolves the paths into the Refs, and the Show methods write to them, each taking the
 * matching state as an argument so that one reading serves a whole refresh. The timer handle ties
 * the countdown to the panel's lifetime.
 */
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UIItemNormalScr;
class UILabel;
class UISprite;
class ZtUIAvatar;

// The battlefield's match panel: the activity's joins and awards, the own
// model, and the match button with the matching progress and countdown.
class UIpvp_panel : public UIPanelBase {
public:
    static constexpr const char* CountdownPath = "Countdown";
    // Lies below the countdown group, like the time label, so hiding the group hides both.
    static constexpr const char* ProgressPath = "Countdown/Progress";
    static constexpr const char* TimePath = "Countdown/Time";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* MatchPath = "BtnMatch";
    static constexpr const char* MatchLabelPath = "BtnMatch/Label";
    static constexpr const char* RulePath = "BtnRule";
    static constexpr const char* ShopPath = "BtnShop";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* MatcherPath = "Matcher";
    static constexpr const char* MatcherLabelPath = "Matcher/Count";
    static constexpr const char* JoinLabelPath = "JoinCount";
    // Award slots, numbered from 1.
    static constexpr const char* SlotPathFormat = "Award/Slot{0}";
    // Has to match the number of slot children in the layout, as OnStart looks up Slot1 to Slot4.
    static constexpr int Slots = 4;
    // Serves both the joins and the players found so far.
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr int ShopFunctionId = 34;
    // Seconds that a full progress bar stands for.
    static constexpr float FullMatchSeconds = 300.0f;
    // Type-14 texts.
    static constexpr const char* MatchingKey = "BattlefieldMatching";
    static constexpr const char* IdleKey = "BattlefieldMatch";
    static constexpr const char* FinishedKey = "BattlefieldFinishedWarning";
    static constexpr const char* InTeamKey = "BattlefieldInTeamWarning";
    static constexpr const char* InTeamTitleKey = "BattlefieldInTeamTitle";

    ~UIpvp_panel() override;
    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    // The countdown only feeds the display, so it stops with the window; OnShow starts it again if
    // matching still runs.
    void OnClose() override { UpdateFinalTime(); }

    void ShowPVP();
    void ShowMatchInfo();
    void ShowMatchState(bool matching);
    void ShowMatchNum(bool matching);
    void ShowMatchTime(bool matching);
    void UpdateMatchTime(float elapsed);
    // Doubles as the timer's completion callback and as the general stop.
    void UpdateFinalTime() { countdown.Cancel(); }

    void OnExitBtnClick();
    void OnMatchBtnClick();
    void OnRuleBtnClick();
    void OnShopBtnClick();

    engine::Ref<engine::GameObject> countdownGroup, matcherGroup;
    engine::Ref<UISprite> progress;
    engine::Ref<UILabel> timeLabel, matchLabel, matcherLabel, joinLabel;
    engine::Ref<ZtUIAvatar> avatar;
    std::vector<engine::Ref<UIItemNormalScr>> awardSlots;

private:
    void OnMatchStateChange(const ClientEvent&) { ShowMatchInfo(); }
    void OnMatchDataChange(const ClientEvent&);
    static void Join();
    // Filled when the timer starts; cancelling through it stops this panel's countdown alone.
    vp_Timer::Handle countdown;
};

}  // namespace zt
