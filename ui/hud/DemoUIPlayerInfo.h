/*
 * Declares the HUD sub-panel that shows the player's character and pet, with its widget paths,
 * event numbers, handlers and cached widgets. Through its base it is at once a panel, a toggle
 * target and a trigger target, so the HUD can drive it by interface alone. Changes reach it by two
 * routes: handlers taking a ClientEvent, and plain-number handlers that
 * IHudPlayerSource::BindAttributes adds to or removes from the entity's attributes. The panel
 * keeps state between calls, namely the entity pointer, the countdown's timer and length, and the
 * battle-mode registration flag, so set-up and teardown have to stay paired.
 */
#pragma once

#include <string>

#include "platform/timer/vp_Timer.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// Forward declarations suffice because the class names these types only through Ref, pointers and
// references; code that uses their members needs the full headers.
class ClientEvent;
class UIButton;
class UILabel;
class UIProgressBar;
class UIRenderTextureAtlasIcon;
class UISprite;
class UIWidget;
class UserEntity;

// The HUD's corner with the player's own character: name, star sign, level,
// head, HP and MP bars, experience, fight power, battle mode, and the pet's
// head with its revive countdown after it died in automatic fighting.
class DemoUIPlayerInfo : public HudTriggerSubPanel {
public:
    static constexpr const char* PlayerPanelName = "UIPlayerInfoPanel";
    static constexpr const char* PetPanelName = "UIPetPanel";
    static constexpr const char* BattleModePanelName = "UIBattleModePanel";
    static constexpr const char* NumberPairFormat = "{0}/{1}";
    // Valid indexes are 0 to 3. The array does no bounds check, so a mode number must be known to
    // lie in that range before it picks a key.
    static constexpr const char* BattleModeKeys[4] = {"battle_mode_peace", "battle_mode_team", "battle_mode_guild",
                                                      "battle_mode_all"};
    static constexpr const char* PetHeadPath = "PetHead";
    // This path and the icon's repeat the PetHead prefix, so renaming that child means changing
    // all three constants together.
    static constexpr const char* PetLevelPath = "PetHead/Level";
    static constexpr const char* PetIconPath = "PetHead/Icon";
    static constexpr const char* PetCdSpritePath = "CdSprite";
    static constexpr const char* PetCdLabelPath = "CdLabel";
    static constexpr const char* HpTweenBarPath = "HpTweenBar";
    static constexpr const char* HpBarFramePath = "HpBarFrame";
    static constexpr const char* PlayerIndicatorPath = "PlayerIndicator";
    static constexpr const char* PetRedPointPath = "PetRedPoint";
    static constexpr const char* BuffIconsPath = "BuffIcons";
    static constexpr const char* TriggerEffectName = "Effect";
    static constexpr float HpTweenSeconds = 1.5f;
    // Finer than the whole seconds held in petCdSeconds: a 30-second countdown spans 300 intervals
    // of this length.
    static constexpr float PetCdInterval = 0.1f;
    static constexpr int LockedFightModeCode = -50809;

    static constexpr int EventBattleMode = 7002;
    static constexpr int EventHpChanged = 1410;
    static constexpr int EventRefreshPetHead = 5022;
    static constexpr int EventPetDieAutoFight = 5024;
    static constexpr int EventQiyuRedReminder = 6582;
    static constexpr int EventPlayerHeadRedReminder = 123;
    static constexpr int EventPetRedReminder = 5026;
    static constexpr int EventLevel = 125;
    static constexpr int EventPetRedPointShown = 5027;
    // Same number as HudEvents::TriggerDone; the two must change together, or sender and listener
    // no longer meet.
    static constexpr int EventTriggerDone = 7023;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    // A battle-mode handler left registered would outlive the panel.
    void OnRemove() override;
    void OnRegisterEvent() override;
    void Update() override;

    void OnPlayerHeadClick();
    void OnPetHeadButtonClicked();
    void OnBattleModeClick();
    void OnGMClick();
    void OnReborn();
    // Replaces the base version, which records the trigger's id and playEffect in triggers; that
    // list grows only if the base version is called.
    void HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) override;

    void ShowName();
    // Takes a pointer where the event handlers take a reference, so the signature also admits a
    // call without an event.
    void ShowLevel(const ClientEvent* event);
    void ShowHP();
    void ShowMP();
    void ShowHeadIcon();
    void SetPlayerIndicator();
    void ShowFightAbility();
    void ShowExp();
    void ShowPetHead();
    void OnRefreshPetRedReminder();
    void OnBattleModeChange();
    void StartPetHeadCD();
    void FlushPetHeadCD(float elapsed);
    void SendPetChuZhanRequest();
    void CheckUserEntity();

    void OnBattleModeChangeEvent(const ClientEvent& event);
    void OnRefreshPetHeadEvent(const ClientEvent& event);
    void OnPetDieAutoFightEvent(const ClientEvent& event);
    void OnRefreshQiyuRedReminder(const ClientEvent& event);
    // Lights the head's indicator (parameter 0 true) unless the player panel is open.
    void OnRefreshPlayerHeadRedReminder(const ClientEvent& event);
    void OnHPChangeEvent(const ClientEvent& event);
    // This handler and the two below have to stay public, since the attribute binding is made from
    // outside the class with only a reference to the panel.
    void OnMPChangeEvent(float current, float maximum);
    void OnExpChangeEvent(float current, float maximum);
    void OnPowerChange(int power);

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> levelLabel;
    engine::Ref<UIProgressBar> hpBar;
    engine::Ref<UILabel> hpLabel;
    engine::Ref<UIProgressBar> mpBar;
    engine::Ref<UILabel> mpLabel;
    engine::Ref<UILabel> fightAbilityLabel;
    engine::Ref<UISprite> expSprite;
    engine::Ref<UIRenderTextureAtlasIcon> playerHeadIcon;
    engine::Ref<UILabel> battleModeLabel;
    engine::Ref<UISprite> constellationSprite;
    engine::Ref<UIWidget> hpTweenBar;
    engine::Ref<UIWidget> hpBarFrame;
    engine::Ref<engine::GameObject> playerIndicator;
    engine::Ref<UIButton> petHeadButton;
    engine::Ref<UILabel> petLevelLabel;
    engine::Ref<UIRenderTextureAtlasIcon> petHeadIcon;
    engine::Ref<UISprite> petCdSprite;
    engine::Ref<UILabel> petCdLabel;
    engine::Ref<engine::GameObject> petRedPoint;
    // A plain pointer that does not keep the entity alive; null until one is assigned.
    UserEntity* playerEntity = nullptr;
    float nextCheckTime = 0.0f;
    int petCdSeconds = 0;
    vp_Timer::Handle petCdTimer;

private:
    // Being const, it cannot replace or clear playerEntity; that has to happen in a non-const
    // method.
    UserEntity* LivePlayer() const;
    void TweenHpWidth(float share, float duration);
    void SetHpLabel(float current, float maximum);
    void EndPetHeadCD();
    bool battleModeRegistered_ = false;
    // The session the pet's countdown began in.
    int petCdSession_ = 0;
};

}  // namespace zt
