#pragma once

#include <string>

#include "core/GameSession.h"
#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UIItemNormalScr;
class UILabel;

// The panel the player's own character opens when it dies where revival is
// allowed, with the killer's entity id: it names the killer, offers the
// revivals the server's revive records allow (in place for items, at the
// dungeon entrance, in town), counts the countdown button down through its
// phases (waiting for the entrance, entrance available, town only; the last
// two revive by themselves when their count ends), revives in place by
// itself when the automatic-fight choices ask for it, and closes once the
// character lives again. Each countdown keeps its own timer handle, so
// closing the panel cancels every one and none fires afterwards. The way
// back to login closes it in its next frame, and a panel of a session gone
// back asks for no revival.
class UIRevivePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIRevivePanel";
    static constexpr int TextKind = 10;
    static constexpr const char* TitleKey = "Revive_Title";
    // {0}: the killer's name.
    static constexpr const char* KillerKey = "Revive_Killer";
    // {0}: a red-named killer's name.
    static constexpr const char* RedNameKey = "Revive_RedName";
    // {0} left of {1}.
    static constexpr const char* CountKey = "Revive_Count";
    // {0}: the items needed.
    static constexpr const char* ConsumeKey = "Revive_Consume";
    // {0}: seconds left.
    static constexpr const char* EntranceBtnKey = "Revive_EntranceBtn";
    static constexpr const char* TownBtnKey = "Revive_TownBtn";
    static constexpr int GetStrongerCode = 50007;
    static constexpr float AliveCheckInterval = 0.5f;

    void OnShow() override;
    void OnClose() override;
    void OnStart() override;
    void Update() override;

    void InitMurderName(int entityId);
    void ShowReviveInfo();
    void SetReviveStyle(bool prop);
    void SetYuandiReviveInfo();
    void ShowReviveConsume();
    void SetEntranceReviveInfo();
    void SetSingleEntranceReviveInfo();
    std::string GetEntranceReviveCount() const;
    void SetReviveBtnText();
    void EnableReviveAtEntranceBtn();
    void SetReviveAtEntranceBtnText(float elapsed);
    void SetReviveInTownBtnText(float elapsed);
    void SetLastBtnText(const std::string& format, int value);

    void OnReviveInSituClick();
    void OnLastBtnClick();
    void OnReviveAtEntranceClick();
    void OnReviveInTownClick();
    void OnGetStrongerClick();
    void OnLeaveBtnClick();
    void AutoRevive();

    const std::string& get_killerName() const { return killerName; }
    bool get_entranceEnabled() const { return entranceEnabled; }

    // Bound from the prefab.
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> killerLabel;
    engine::Ref<UILabel> consumeCountLabel;
    engine::Ref<UILabel> yuandiCountLabel;
    engine::Ref<UILabel> entranceCountLabel;
    engine::Ref<UILabel> singleEntranceCountLabel;
    engine::Ref<engine::GameObject> propStyleRoot;
    engine::Ref<engine::GameObject> singleStyleRoot;
    engine::Ref<UIButton> propLastBtn;
    engine::Ref<UIButton> singleLastBtn;
    engine::Ref<UIItemNormalScr> consumeItem;
    // The plain buttons, clicked through their listeners.
    engine::Ref<engine::GameObject> inSituBtn;
    engine::Ref<engine::GameObject> entranceBtn;
    engine::Ref<engine::GameObject> townBtn;
    engine::Ref<engine::GameObject> getStrongerBtn;
    engine::Ref<engine::GameObject> leaveBtn;

    float countdownDelay = 0.0f;
    float countdownInterval = 1.0f;

private:
    void StartCountdown(int seconds, void (UIRevivePanel::*tick)(float), void (UIRevivePanel::*final)(),
                        vp_Timer::Handle& handle);
    void BindClick(engine::GameObject* button, void (UIRevivePanel::*handler)());
    void AskRevive(int reviveType);

    bool entranceEnabled = false;
    std::string killerName;
    float nextAliveCheckTime = 0.0f;
    // The session the panel was opened in.
    int session_ = GameSession::Current();
    vp_Timer::Handle entranceTextTimer;
    vp_Timer::Handle townTextTimer;
    vp_Timer::Handle autoReviveTimer;
};

}  // namespace zt
