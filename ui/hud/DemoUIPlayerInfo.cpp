/*
 * Shows the current user's name, level, bars, portrait, battle mode and pet on the HUD. OnShow
 * stores the user entity, binds its attributes to this panel and draws everything once; events
 * then refresh single parts. Update compares the stored entity with the current one about once a
 * second and runs OnShow again when they differ. Values are read as optional views from the player
 * source, and a missing view leaves the widget as it was. The pet countdown runs on its own timer
 * and remembers the session it started in.
 */
#include "ui/hud/DemoUIPlayerInfo.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/gm/UITestCommond.h"
#include "ui/hud/HudPlayerSource.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(DemoUIPlayerInfo, UIPanelBase) {
    t.Field("nameLabel", &DemoUIPlayerInfo::nameLabel);
    t.Field("levelLabel", &DemoUIPlayerInfo::levelLabel);
    t.Field("hpBar", &DemoUIPlayerInfo::hpBar);
    t.Field("hpLabel", &DemoUIPlayerInfo::hpLabel);
    t.Field("mpBar", &DemoUIPlayerInfo::mpBar);
    t.Field("mpLabel", &DemoUIPlayerInfo::mpLabel);
    t.Field("fightAbilityLabel", &DemoUIPlayerInfo::fightAbilityLabel);
    t.Field("expSprite", &DemoUIPlayerInfo::expSprite);
    t.Field("playerHeadIcon", &DemoUIPlayerInfo::playerHeadIcon);
    t.Field("battleModeLabel", &DemoUIPlayerInfo::battleModeLabel);
    t.Field("constellationSprite", &DemoUIPlayerInfo::constellationSprite);
    t.Method("OnPlayerHeadClick", &DemoUIPlayerInfo::OnPlayerHeadClick);
    t.Method("OnPetHeadButtonClicked", &DemoUIPlayerInfo::OnPetHeadButtonClicked);
    t.Method("OnBattleModeClick", &DemoUIPlayerInfo::OnBattleModeClick);
    t.Method("OnGMClick", &DemoUIPlayerInfo::OnGMClick);
    t.Method("OnReborn", &DemoUIPlayerInfo::OnReborn);
}

namespace {

IHudPlayerSource& Source() { return HudPlayerSource(); }
// May be null, for instance while no user exists, so callers test it.
UserEntity* UserNow() { return Source().user(); }
ClientEventManager* Events() { return ClientEventManager::GetInstance(); }
// Accepts null, so optional child objects can be switched without a check at each call.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    // Switches the whole object the component sits on, not just the component.
    if (T* c = ref.get()) c->gameObject()->SetActive(active);
}

}  // namespace

// Finds by path the widgets that are not registered as script fields. A child that is not there
// leaves an empty reference, which the later methods test.
void DemoUIPlayerInfo::OnStart() {
    engine::GameObject* root = gameObject();
    petHeadButton = ObjectCommon::GetChildComponent<UIButton>(root, PetHeadPath);
    petLevelLabel = ObjectCommon::GetChildUILabel(root, PetLevelPath);
    petHeadIcon = ObjectCommon::GetRenderTextureAtlasIcon(root, PetIconPath);
    hpTweenBar = ObjectCommon::GetChildComponent<UIWidget>(root, HpTweenBarPath);
    hpBarFrame = ObjectCommon::GetChildComponent<UIWidget>(root, HpBarFramePath);
    if (UIButton* pet = petHeadButton.get()) {
        // These two paths start at the pet button, not at the panel root, so they can be resolved
        // only once the button is found.
        petCdSprite = ObjectCommon::GetChildUISprite(pet->gameObject(), PetCdSpritePath);
        petCdLabel = ObjectCommon::GetChildUILabel(pet->gameObject(), PetCdLabelPath);
    }
    // The countdown widgets stay hidden until StartPetHeadCD shows them.
    SetActive(petCdSprite, false);
    SetActive(petCdLabel, false);
    if (engine::GameObject* buffs = ObjectCommon::GetChild(root, BuffIconsPath)) Source().addBuffRow(buffs);
    playerIndicator = ObjectCommon::GetChild(root, PlayerIndicatorPath);
    petRedPoint = ObjectCommon::GetChild(root, PetRedPointPath);
    SetActive(playerIndicator.get(), false);
    SetActive(petRedPoint.get(), false);
}

void DemoUIPlayerInfo::OnRegisterEvent() {
    // Follows the mode also while closed, so the label is right on reopening.
    if (!battleModeRegistered_) {
        // Registered with the manager itself, so OnRemove has to take it off by hand. The flag
        // keeps a repeated OnRegisterEvent from adding it twice.
        Events()->RegisterEvent(EventBattleMode, EventDelegate(this, &DemoUIPlayerInfo::OnBattleModeChangeEvent));
        battleModeRegistered_ = true;
    }
    RegisterEvent(2, EventHpChanged, EventDelegate(this, &DemoUIPlayerInfo::OnHPChangeEvent));
    RegisterEvent(2, EventRefreshPetHead, EventDelegate(this, &DemoUIPlayerInfo::OnRefreshPetHeadEvent));
    RegisterEvent(2, EventPetDieAutoFight, EventDelegate(this, &DemoUIPlayerInfo::OnPetDieAutoFightEvent));
    RegisterEvent(2, EventQiyuRedReminder, EventDelegate(this, &DemoUIPlayerInfo::OnRefreshQiyuRedReminder));
    RegisterEvent(2, EventPlayerHeadRedReminder,
                  EventDelegate(this, &DemoUIPlayerInfo::OnRefreshPlayerHeadRedReminder));
    RegisterEvent(2, EventPetRedReminder, EventDelegate([this](const ClientEvent&) { OnRefreshPetRedReminder(); }));
    // Passes the event on, so that ShowLevel takes the level from it rather than from the entity.
    RegisterEvent(2, EventLevel, EventDelegate([this](const ClientEvent& e) { ShowLevel(&e); }));
}

void DemoUIPlayerInfo::OnBattleModeChangeEvent(const ClientEvent&) { OnBattleModeChange(); }

void DemoUIPlayerInfo::OnRefreshPetHeadEvent(const ClientEvent&) { ShowPetHead(); }

void DemoUIPlayerInfo::OnPetDieAutoFightEvent(const ClientEvent&) { StartPetHeadCD(); }

void DemoUIPlayerInfo::OnRefreshQiyuRedReminder(const ClientEvent&) { SetPlayerIndicator(); }

void DemoUIPlayerInfo::OnRefreshPlayerHeadRedReminder(const ClientEvent& event) {
    bool on = false;
    // Only ever switches the indicator on, and not while the player panel is already open;
    // OnPlayerHeadClick switches it off.
    if (!SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(PlayerPanelName) && event.GetParameter(0, on) && on)
        SetActive(playerIndicator.get(), true);
}

void DemoUIPlayerInfo::OnRemove() {
    // The existence of the manager is tested first, so that removal during shutdown does not ask
    // for one that is gone. The delegate names the same object and method as at registration.
    if (battleModeRegistered_ && ClientEventManager::HasInstance())
        Events()->UnRegisterEvent(EventBattleMode, EventDelegate(this, &DemoUIPlayerInfo::OnBattleModeChangeEvent));
    battleModeRegistered_ = false;
    // The timer calls back into this panel and must not outlive it.
    vp_Timer::Cancel(petCdTimer);
}

void DemoUIPlayerInfo::OnShow() {
    // Set before anything is drawn, because the methods below read playerEntity. Without a user,
    // those that need one return early and leave their widgets unchanged.
    playerEntity = UserNow();
    if (playerEntity) Source().BindAttributes(playerEntity, *this, true);
    ShowName();
    ShowLevel(nullptr);
    ShowHP();
    ShowMP();
    ShowHeadIcon();
    SetPlayerIndicator();
    ShowFightAbility();
    ShowExp();
    ShowPetHead();
    OnRefreshPetRedReminder();
    OnBattleModeChange();
}

void DemoUIPlayerInfo::OnClose() {
    // Unbinds only an entity that is still the current user; a replaced one may no longer exist
    // and is not touched.
    if (UserEntity* user = LivePlayer()) Source().BindAttributes(user, *this, false);
    if (UILabel* label = petLevelLabel.get()) label->set_text("");
    SetActive(petHeadIcon, false);
    // Hidden on the way back to login the old session's countdown goes;
    // hidden behind a full-screen window it runs on.
    if (petCdTimer.Active() && petCdSession_ != GameSession::Current()) EndPetHeadCD();
}

void DemoUIPlayerInfo::Update() {
    const float now = engine::Time::time();
    // Limits the check to about once per second of engine time.
    if (now < nextCheckTime) return;
    CheckUserEntity();
    nextCheckTime = now + 1.0f;
}

// The same user as before needs nothing. A different one leads to a full OnShow, which also binds
// the new entity; while there is no user, OnShow runs at each check.
void DemoUIPlayerInfo::CheckUserEntity() {
    UserEntity* user = UserNow();
    if (user && user == playerEntity) return;
    // The old pointer is only compared, not followed, since the entity behind it may be gone.
    if (playerEntity && playerEntity != user) playerEntity = nullptr;
    OnShow();
}

void DemoUIPlayerInfo::ShowName() {
    if (!playerEntity) return;
    const std::optional<HudPlayerView> player = Source().view(playerEntity);
    if (!player) return;
    if (UILabel* label = nameLabel.get()) label->set_text(player->name);
    // The name is shown from any view, but the star sign needs hasData to be set.
    if (UISprite* sprite = constellationSprite.get(); sprite && player->hasData)
        sprite->set_spriteName(Source().constellationIcon(player->starSign));
}

// Takes the level from the event if one is given, otherwise from the stored entity. An event
// without a readable level changes nothing, so the label does not fall back to 0.
void DemoUIPlayerInfo::ShowLevel(const ClientEvent* event) {
    int level = 0;
    if (event) {
        if (!event->GetParameter(0, level)) return;
    } else {
        if (!playerEntity) return;
        const std::optional<HudPlayerView> player = Source().view(playerEntity);
        if (!player || !player->hasData) return;
        level = player->level;
    }
    if (UILabel* label = levelLabel.get()) label->set_text(std::to_string(level));
}

void DemoUIPlayerInfo::SetHpLabel(float current, float maximum) {
    if (UILabel* label = hpLabel.get()) label->set_text(runtime::Format(NumberPairFormat, current, maximum));
}

void DemoUIPlayerInfo::TweenHpWidth(float share, float duration) {
    UIWidget* bar = hpTweenBar.get();
    UIWidget* frame = hpBarFrame.get();
    if (!bar || !frame) return;
    // The width is the frame's width times the share, cut to whole units: a frame of 150 at 0.33
    // gives 49.
    TweenWidth::Begin(bar->gameObject(), duration, static_cast<int>(static_cast<float>(frame->width()) * share));
}

// Draws health without animation: the duration of 0 puts the tweened bar at its width directly,
// unlike in OnHPChangeEvent.
void DemoUIPlayerInfo::ShowHP() {
    if (!playerEntity) return;
    const std::optional<HudPlayerView> player = Source().view(playerEntity);
    // A maximum of 0 is taken as no usable value, and the old display stays.
    if (!player || player->maxHp == 0) return;
    const float share = Source().refreshHpPercent(playerEntity);
    if (UIProgressBar* bar = hpBar.get()) bar->set_value(share);
    if (UILabel* label = hpLabel.get())
        label->set_text(runtime::Format(NumberPairFormat, player->currentHp, player->maxHp));
    TweenHpWidth(share, 0.0f);
}

void DemoUIPlayerInfo::OnHPChangeEvent(const ClientEvent& event) {
    int entityId = 0;
    const UserEntity* user = LivePlayer();
    if (!user) return;
    const std::optional<HudPlayerView> player = Source().view(user);
    // The event says only whose health changed. Other entities are ignored, and the numbers come
    // from the view.
    if (!player || !event.GetParameter(0, entityId) || entityId != player->entityId) return;
    const float share = player->currentHpPercent;
    if (UIProgressBar* bar = hpBar.get()) bar->set_value(share);
    if (UILabel* label = hpLabel.get())
        label->set_text(runtime::Format(NumberPairFormat, player->currentHp, player->maxHp));
    // hpBar jumps to the new share at once, while this second bar follows over HpTweenSeconds.
    TweenHpWidth(share, HpTweenSeconds);
}

void DemoUIPlayerInfo::ShowMP() {
    if (!playerEntity) return;
    const std::optional<HudPlayerView> player = Source().view(playerEntity);
    // Also keeps the division below from running with a maximum of 0.
    if (!player || player->maxMp == 0) return;
    if (UIProgressBar* bar = mpBar.get())
        bar->set_value(static_cast<float>(player->currentMp) / static_cast<float>(player->maxMp));
    if (UILabel* label = mpLabel.get())
        label->set_text(runtime::Format(NumberPairFormat, player->currentMp, player->maxMp));
}

void DemoUIPlayerInfo::OnMPChangeEvent(float current, float maximum) {
    UIProgressBar* bar = mpBar.get();
    // Without a bar the label is not updated either.
    if (maximum == 0.0f || !bar) return;
    bar->set_value(current / maximum);
    if (UILabel* label = mpLabel.get()) label->set_text(runtime::Format(NumberPairFormat, current, maximum));
}

void DemoUIPlayerInfo::ShowExp() {
    if (!playerEntity) return;
    const std::optional<HudPlayerView> player = Source().view(playerEntity);
    if (!player || player->maxExp == 0) return;
    // Goes through the change handler, so that the fill is worked out in one place.
    OnExpChangeEvent(static_cast<float>(player->currentExp), static_cast<float>(player->maxExp));
}

void DemoUIPlayerInfo::OnExpChangeEvent(float current, float maximum) {
    // Guards the division and leaves the fill unchanged for a maximum that is zero or negative.
    if (maximum <= 0.0f) return;
    if (UISprite* sprite = expSprite.get()) sprite->set_fillAmount(current / maximum);
}

void DemoUIPlayerInfo::ShowFightAbility() {
    if (UILabel* label = fightAbilityLabel.get()) label->set_text(Source().fightAbilityText());
}

// The passed amount is not used; the text is read afresh from the source.
void DemoUIPlayerInfo::OnPowerChange(int) { ShowFightAbility(); }

void DemoUIPlayerInfo::ShowHeadIcon() {
    UIRenderTextureAtlasIcon* icon = playerHeadIcon.get();
    if (!icon) return;
    std::optional<HudPlayerView> player;
    if (playerEntity) player = Source().view(playerEntity);
    // Face 0 stands for no portrait and also covers a missing entity, view or data.
    const int faceId = player && player->hasData ? player->faceId : 0;
    if (faceId == 0) {
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->gameObject()->SetActive(true);
    // A face other than 0 can come only from an existing view, so player may be read here without
    // another test.
    Source().setPortraitIcon(icon, faceId, player->portraitId);
}

void DemoUIPlayerInfo::SetPlayerIndicator() {
    // Switches the indicator on but never off, so a reminder raised by another event is not lost
    // when this state is false.
    if (Source().qiyuPushState()) SetActive(playerIndicator.get(), true);
}

// Event handlers go through this instead of playerEntity, because up to a second can pass before
// Update notices a change of user.
UserEntity* DemoUIPlayerInfo::LivePlayer() const {
    // Only the current user entity is known to be alive; one replaced since
    // took its callbacks with it.
    return playerEntity && playerEntity == UserNow() ? playerEntity : nullptr;
}

void DemoUIPlayerInfo::OnBattleModeChange() {
    const UserEntity* user = LivePlayer();
    if (!user) return;
    const std::optional<HudPlayerView> player = Source().view(user);
    if (!player) return;
    const int mode = player->fightMode;
    // Modes 1 to 4 map to keys 0 to 3, so mode 3 uses BattleModeKeys[2]. Any other value leaves
    // the label alone and keeps the index in range.
    if (mode < 1 || mode > 4) return;
    if (UILabel* label = battleModeLabel.get())
        label->set_text(StaticStringMgr::GetInstance()->GetStaticString(0, BattleModeKeys[mode - 1]));
}

void DemoUIPlayerInfo::ShowPetHead() {
    if (UIButton* button = petHeadButton.get()) {
        // The button follows its trigger's state; without a trigger of that name its visibility is
        // not touched.
        if (const ConfHudTriggerInfo* trigger = HudTriggers().TriggerByUiName(button->gameObject()->name()))
            button->gameObject()->SetActive(HudTriggers().GetHudTriggerInfo(*trigger));
    }
    const std::optional<HudPetView> pet = Source().pet();
    // Without a pet the level and icon keep their state; OnClose is what empties and hides them.
    if (!pet) return;
    if (UILabel* label = petLevelLabel.get()) label->set_text(std::to_string(pet->level));
    UIRenderTextureAtlasIcon* icon = petHeadIcon.get();
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    const auto* sheet = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        pet->appearanceId, "ConfCharacterSheet", true);
    // The icon is set only if both the sheet row and its client part exist, otherwise the previous
    // picture remains.
    if (sheet && sheet->clientinfo()) icon->SetIcon(sheet->clientinfo()->headicon());
    if (UITexture* texture = icon->gameObject()->GetComponent<UITexture>())
        texture->set_color(pet->isFight ? engine::Color::white() : engine::Color::gray());
}

void DemoUIPlayerInfo::OnRefreshPetRedReminder() {
    engine::GameObject* point = petRedPoint.get();
    if (!point) return;
    // Pushed before the point changes and whether or not it will be shown, but not when the panel
    // has no such point.
    Events()->PushEvent(EventPetRedPointShown, true, 0.0f);
    point->SetActive(Source().showPetIndicator());
}

void DemoUIPlayerInfo::StartPetHeadCD() {
    SetActive(petCdSprite, true);
    SetActive(petCdLabel, true);
    // Without a remaining time from the source the previous petCdSeconds is used again.
    if (const std::optional<int> rest = Source().petDieRestSeconds()) petCdSeconds = *rest;
    // Remembered so that OnClose and SendPetChuZhanRequest can tell whether the countdown still
    // belongs to the running session.
    petCdSession_ = GameSession::Current();
    // A countdown already running is dropped, otherwise two timers would write to the same widgets
    // and each send a request.
    vp_Timer::Cancel(petCdTimer);
    // The full count shows at once; the timer's first tick comes with the next frame.
    FlushPetHeadCD(0.0f);
    // Ticks redraw through FlushPetHeadCD, and the end of petCdSeconds leads to
    // SendPetChuZhanRequest. The handle is what lets the other methods cancel it.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &DemoUIPlayerInfo::FlushPetHeadCD), PetCdInterval,
                 static_cast<float>(petCdSeconds), vp_Timer::Callback(this, &DemoUIPlayerInfo::SendPetChuZhanRequest),
                 &petCdTimer);
}

// Works from the elapsed time instead of counting down a stored value. With petCdSeconds 30 and 12
// seconds elapsed, 18 remain, so the fill is 0.6 and the label reads 18.
void DemoUIPlayerInfo::FlushPetHeadCD(float elapsed) {
    // A countdown of no length is over before it starts: a full bar, no count.
    const float remaining = petCdSeconds > 0 ? static_cast<float>(petCdSeconds) - elapsed : 0.0f;
    if (UISprite* sprite = petCdSprite.get())
        sprite->set_fillAmount(petCdSeconds > 0 ? remaining / static_cast<float>(petCdSeconds) : 1.0f);
    // Cuts to whole seconds and never goes below 0; in the last second the count is 0 and the
    // label is empty while the sprite still shows a rest.
    const int whole = remaining > 0.0f ? static_cast<int>(remaining) : 0;
    if (UILabel* label = petCdLabel.get()) label->set_text(whole > 0 ? std::to_string(whole) : std::string());
}

// Used both when the time is up and when OnClose finds the session changed, so it hides the
// widgets and cancels the timer but sends nothing.
void DemoUIPlayerInfo::EndPetHeadCD() {
    SetActive(petCdSprite, false);
    SetActive(petCdLabel, false);
    vp_Timer::Cancel(petCdTimer);
}

void DemoUIPlayerInfo::SendPetChuZhanRequest() {
    // The widgets are cleared in any case; only the request below depends on the session.
    EndPetHeadCD();
    // The countdown of a session gone back to login sends the next one's pet nowhere.
    if (petCdSession_ == GameSession::Current()) Source().sendPetFight();
}

void DemoUIPlayerInfo::OnPlayerHeadClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PlayerPanelName, true, "", {});
    // Opening the player panel counts as having seen the reminder.
    SetActive(playerIndicator.get(), false);
}

void DemoUIPlayerInfo::OnPetHeadButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PetPanelName, true, "", {});
}

void DemoUIPlayerInfo::OnGMClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UITestCommond::PanelName, true, "", {});
}

// Opens the mode panel only for a live user whose mode is not locked. A locked one gets a message
// through LockedFightModeCode instead.
void DemoUIPlayerInfo::OnBattleModeClick() {
    const UserEntity* user = LivePlayer();
    if (!user) return;
    const std::optional<HudPlayerView> player = Source().view(user);
    if (!player) return;
    if (player->lockFightMode) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedFightModeCode, runtime::BoxArray{});
        return;
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(BattleModePanelName, true, "", {});
}

void DemoUIPlayerInfo::OnReborn() { Source().requestReborn(); }

// Lets the base class handle the trigger first, then shows the object the trigger points to if its
// path contains this panel's name.
void DemoUIPlayerInfo::HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) {
    HudTriggerSubPanel::HandleHudTrigger(info, playEffect);
    if (!info) return;
    engine::GameObject* self = gameObject();
    if (info->trigger_ui().find(self->name()) == std::string::npos) return;
    const bool fired = HudTriggers().GetHudTriggerInfo(*info);
    const int showMode = info->trigger_show();
    if (engine::Transform* parentTransform = self->transform()->parent()) {
        engine::GameObject* parent = parentTransform->gameObject();
        std::string path = info->trigger_ui();
        const std::string prefix = parent->name() + "/";
        // Paths are resolved below the parent, so its name is cut wherever it occurs: with a
        // parent "Hud", "Hud/Info/Head" becomes "Info/Head". The search resumes at the cut, and as
        // each pass shortens the path, the loop ends.
        for (size_t at = path.find(prefix); at != std::string::npos; at = path.find(prefix, at))
            path.erase(at, prefix.size());
        if (engine::GameObject* target = ObjectCommon::GetChild(parent, path)) {
            // Show modes 2 and 3 make the target visible even before its trigger has fired; other
            // modes wait for it.
            target->SetActive(fired || showMode == 2 || showMode == 3);
            if (engine::GameObject* effect = ObjectCommon::GetChild(target, TriggerEffectName))
                effect->SetActive(showMode == 3);
        }
    }
    // Sent even if the parent or target was not found, so every trigger naming this panel is
    // reported as done.
    Events()->PushEvent(EventTriggerDone, true, 0.0f);
}

}  // namespace zt
