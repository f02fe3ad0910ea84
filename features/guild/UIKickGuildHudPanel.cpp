/*
 * Runs the HUD bar of a guild challenge. OnStart finds the widgets and wires the taps, and OnShow
 * fills in the names, starts the countdown and picks the head to show. From then on events drive
 * it: a new ready time restarts the countdown, while new fight data redraws the head and opens or
 * stops the struggle bar. State is read from the challenge manager when it is needed, and the
 * walks to homes, baby and holder all end in WalkTo.
 */
#include "features/guild/UIKickGuildHudPanel.h"

#include <cmath>
#include <string>

#include "core/ClientEventManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/WidgetOps.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIKickGuildHudPanel, HudSubPanel) {}

namespace {
GuildChallengeManager* Challenge() { return SingleBase<GuildChallengeManager>::GetInstance(); }
GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
int CurrentMap() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

// An effect that is not there makes this a no-op, so callers need no check of their own.
void Play(const engine::Ref<UIParticleController>& effect, bool on) {
    if (UIParticleController* shown = effect.get()) {
        if (on)
            shown->Play();
        else
            shown->Stop();
    }
}
}  // namespace

void UIKickGuildHudPanel::OnStart() {
    engine::GameObject* root = gameObject();
    countdown_ = ObjectCommon::GetChildUILabel(root, CountdownPath);
    attackerName_ = ObjectCommon::GetChildUILabel(root, AttackerNamePath);
    defenderName_ = ObjectCommon::GetChildUILabel(root, DefenderNamePath);
    attackerEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, AttackerEffectPath);
    defenderEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, DefenderEffectPath);
    head_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    if (UIHeadIcon* icon = head_.get()) {
        // Gives the head something to draw at first. ShowBabyInfo leaves the icon alone while
        // neither a holder nor a baby is known, so this picture can stay for a while.
        pb::PBPlayerMainData placeholder;
        placeholder.set_role_id(0);
        placeholder.set_gender(static_cast<pb::PBGenderType>(2));
        placeholder.set_occupation(static_cast<pb::PBOccupationType>(2));
        // The face is looked up with the same 2 and 2 as the gender and occupation set above.
        // Change them together, or the face no longer fits the rest of the data.
        placeholder.set_role_face(PlayerInfoManager::GetInstance()->GetRoleFaceId(2, 2));
        icon->SetHeadIcon(placeholder);
        // The target is decided at the moment of the tap, through headTarget_, so this one handler
        // serves both the baby and the holder. While it is still 0 a tap does nothing.
        icon->onClick = [this](std::int32_t) {
            if (headTarget_ == 2)
                OnTrackHolder();
            else if (headTarget_ == 1)
                OnTrackBaby();
        };
    }
    widgets::OnClick(root, StatisticsBtnPath, [] { Panels()->ShowPanel(MemberPanelName, true); });
    widgets::OnClick(root, RedHomePath, this, &UIKickGuildHudPanel::OnRedHomeBtnClick);
    widgets::OnClick(root, BlueHomePath, this, &UIKickGuildHudPanel::OnBlueHomeBtnClick);
}

UIHeadIcon* UIKickGuildHudPanel::head() const { return head_.get(); }

void UIKickGuildHudPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildChallengeManager::EventReadyTime, EventDelegate(this, &UIKickGuildHudPanel::OnReadyTimeUpdate));
    RegisterEvent(2, GuildChallengeManager::EventFightData,
                  EventDelegate(this, &UIKickGuildHudPanel::OnChallengeDataUpdate));
    RegisterEvent(2, EventSceneLoaded, EventDelegate(this, &UIKickGuildHudPanel::OnChangeSceneFinished));
}

void UIKickGuildHudPanel::OnShow() {
    // Forgets a bar from an earlier showing. If the flag stayed set, ShowStruggleIcon would take
    // the bar for open and return without starting one for a player who is held.
    struggleShown = false;
    ShowBasic();
    ShowTime();
    ShowBabyInfo();
}

void UIKickGuildHudPanel::OnClose() {
    // A countdown left running would go on calling UpdateTime after the close, and could still
    // announce the baby and open its panel.
    readyTimer_.Cancel();
    Play(attackerEffect_, false);
    Play(defenderEffect_, false);
}

void UIKickGuildHudPanel::OnChallengeDataUpdate(const ClientEvent&) {
    ShowBabyInfo();
    ShowStruggleIcon();
}

void UIKickGuildHudPanel::ShowBasic() {
    const auto& competition = Challenge()->curCompetition;
    // Without a competition the names keep their text and the effects are not started.
    if (!competition) return;
    widgets::SetText(attackerName_, competition->attacker().guild_name());
    Play(attackerEffect_, true);
    widgets::SetText(defenderName_, competition->defender().guild_name());
    Play(defenderEffect_, true);
}

void UIKickGuildHudPanel::ShowTime() {
    widgets::SetShown(countdown_, true);
    // A new ready time restarts the countdown rather than running a second one beside it.
    readyTimer_.Cancel();
    // Each countdown may announce once. Without this reset, a second ready time would run down
    // without opening the baby panel.
    babyAnnounced = false;
    // Ticks start without delay and come one second apart for leafTime seconds, after which
    // UpdateFinal hides the label. The handle passed last is what lets the Cancel above and the
    // one in OnClose reach this countdown.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIKickGuildHudPanel::UpdateTime)), 1.0f,
                 static_cast<float>(Challenge()->leafTime),
                 vp_Timer::Callback(ZT_DELEGATE(this, &UIKickGuildHudPanel::UpdateFinal)), &readyTimer_);
}

void UIKickGuildHudPanel::UpdateTime(float elapsed) {
    const std::int32_t leafTime = Challenge()->leafTime;
    // Rounds to the nearest second because ticks do not land exactly on one. With leafTime 30 and
    // 2.98 seconds elapsed this gives 30 - 3 = 27, where cutting off the fraction would show 28.
    const std::int32_t remaining = leafTime - static_cast<std::int32_t>(std::nearbyint(elapsed));
    // Any tick at or past the mark announces, so a slow frame that skips the
    // fifth second still opens the baby window; a countdown shorter than the
    // mark never announces.
    if (!babyAnnounced && leafTime >= BabyAnnounceSeconds && remaining <= BabyAnnounceSeconds) {
        // Raised at once, because the condition stays true for the remaining ticks and would
        // otherwise start the prompt again on each of them.
        babyAnnounced = true;
        ScreenPromptManager::GetInstance()->PlayReadyTime(
            BabyAnnounceSeconds, ECountDownEffect::Ready,
            CommonDelegate::ParamDelegate([](const runtime::BoxArray&) { Panels()->ShowPanel(BabyPanelName, true); }));
    }
    widgets::SetText(countdown_, std::to_string(remaining));
}

void UIKickGuildHudPanel::UpdateFinal() { widgets::SetShown(countdown_, false); }

// A holder takes precedence over the baby, so while someone carries it both the icon and the tap
// follow the carrier. With no holder the target becomes 1 even if there is no baby record;
// OnTrackBaby checks for that itself, and the tap then does nothing.
void UIKickGuildHudPanel::ShowBabyInfo() {
    UIHeadIcon* icon = head_.get();
    if (!icon) return;
    const GuildChallengeManager* challenge = Challenge();
    if (challenge->holder) {
        icon->SetHeadIcon(challenge->holder->main_data());
        headTarget_ = 2;
    } else {
        if (challenge->guildBaby) icon->SetHeadIcon(challenge->guildBaby->main_data());
        headTarget_ = 1;
    }
}

// Runs on each fight data event, so it acts on changes only while the player is the baby. The
// first event with a holder opens the bar and raises struggleShown, the next one finds the flag
// set and returns, and one without a holder stops the bar and lowers the flag.
void UIKickGuildHudPanel::ShowStruggleIcon() {
    const GuildChallengeManager* challenge = Challenge();
    const UserEntity* user = User();
    CommonProgressManager* progress = Singleton<CommonProgressManager>::GetInstance();
    if (user && challenge->guildBaby && user->get_entityId() == challenge->guildBaby->entity_id()) {
        if (!challenge->holder && struggleShown) {
            struggleShown = false;
            progress->StopProgress();
        }
        if (struggleShown || !challenge->holder) return;
        struggleShown = true;
        // The delegates are handed to the progress manager and may be called later. Each asks this
        // reference for the panel again and does nothing if it gives null, which a captured bare
        // pointer could not tell.
        const engine::Ref<UIKickGuildHudPanel> self(this);
        progress->InitProgress(
            0, StruggleProgressType, false, StruggleSeconds, std::string(),
            CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
                if (UIKickGuildHudPanel* hud = self.get()) hud->OnStruggleBtnClick();
            }),
            CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
                if (UIKickGuildHudPanel* hud = self.get()) hud->OnContinueStruggle();
            }),
            nullptr);
        return;
    }
    struggleShown = false;
    progress->StopProgress();
}

void UIKickGuildHudPanel::OnStruggleBtnClick() { CommonProgressManager::StartProgress(); }

void UIKickGuildHudPanel::OnContinueStruggle() {
    GuildMsgHandler::SendGuildChallengeStruggleRequest();
    // Lowering the flag lets the next fight data open a new bar if the player is still held, so
    // the struggle can be repeated.
    struggleShown = false;
}

// The position is taken to lie in the current scene, because that scene's id goes along with it.
// Without a player or an AI controller the call does nothing.
void UIKickGuildHudPanel::WalkTo(const engine::Vector3& position) {
    UserEntity* user = User();
    if (AIController* ai = user ? user->get_AIController().get() : nullptr) ai->DoMove(CurrentMap(), 0, 1, position);
}

void UIKickGuildHudPanel::OnRedHomeBtnClick() {
    WalkTo(ZtSceneManager::GetTrackPosition(CurrentMap(), Guilds()->get_redGuardId()));
}

void UIKickGuildHudPanel::OnBlueHomeBtnClick() {
    WalkTo(ZtSceneManager::GetTrackPosition(CurrentMap(), Guilds()->get_blueGuardId()));
}

namespace {
engine::Vector3 WhereIs(const pb::PBGuildBaobeiData& record) {
    // The entity's own position is preferred, since the record holds only what the last message
    // said. The record is the fallback when the entity manager does not have the entity.
    if (const EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(record.entity_id()))
        return entity->get_position();
    return {record.position().x(), record.position().y(), record.position().z()};
}
}  // namespace

void UIKickGuildHudPanel::OnTrackBaby() {
    if (const auto& baby = Challenge()->guildBaby) WalkTo(WhereIs(*baby));
}

void UIKickGuildHudPanel::OnTrackHolder() {
    if (const auto& holder = Challenge()->holder) WalkTo(WhereIs(*holder));
}

}  // namespace zt
