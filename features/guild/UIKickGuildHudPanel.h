#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/timer/vp_Timer.h"
#include "ui/hud/HudInterfaces.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIHeadIcon;
class UILabel;
class UIParticleController;

// The HUD's bar of a running inter-guild challenge: both guilds' names, the
// ready countdown with the baby's announcement near its end, the head of the
// baby (or of its holder) that walks there on a tap, the walks to the two
// homes, the struggle bar while the player is the held baby, and the
// statistics button. The HUD's toggle calls change nothing here.
class UIKickGuildHudPanel : public HudSubPanel {
public:
    static constexpr const char* CountdownPath = "Countdown";
    static constexpr const char* AttackerNamePath = "Attacker/Name";
    static constexpr const char* DefenderNamePath = "Defender/Name";
    static constexpr const char* AttackerEffectPath = "Attacker/Effect";
    static constexpr const char* DefenderEffectPath = "Defender/Effect";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* StatisticsBtnPath = "BtnStatistics";
    static constexpr const char* RedHomePath = "RedHome";
    static constexpr const char* BlueHomePath = "BlueHome";
    static constexpr const char* MemberPanelName = "UIkickguild_member_panel";
    static constexpr const char* BabyPanelName = "UIkickguild_baby_panel";
    // The baby is announced this many seconds before the fight starts.
    static constexpr std::int32_t BabyAnnounceSeconds = 5;
    static constexpr int StruggleProgressType = 5;
    static constexpr int StruggleSeconds = 5;
    static constexpr int EventSceneLoaded = 37;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override {}

    void ShowBasic();
    void ShowTime();
    void UpdateTime(float elapsed);
    void UpdateFinal();
    void ShowBabyInfo();
    void ShowStruggleIcon();
    void OnStruggleBtnClick();
    void OnContinueStruggle();
    void OnRedHomeBtnClick();
    void OnBlueHomeBtnClick();
    void OnTrackBaby();
    void OnTrackHolder();

    bool struggleShown = false;
    // The running countdown has announced the baby.
    bool babyAnnounced = false;
    UIHeadIcon* head() const;
    bool readyTimerActive() const { return readyTimer_.Active(); }

private:
    void OnReadyTimeUpdate(const ClientEvent&) { ShowTime(); }
    void OnChallengeDataUpdate(const ClientEvent&);
    void OnChangeSceneFinished(const ClientEvent&) {}
    static void WalkTo(const engine::Vector3& position);

    engine::Ref<UILabel> countdown_, attackerName_, defenderName_;
    engine::Ref<UIParticleController> attackerEffect_, defenderEffect_;
    engine::Ref<UIHeadIcon> head_;
    // What a tap on the head follows: 0 nothing, 1 the baby, 2 its holder.
    int headTarget_ = 0;
    vp_Timer::Handle readyTimer_;
};

}  // namespace zt
