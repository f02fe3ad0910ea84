/*
 * Drives one skill button from the skill given to SetSkillData. Flush redraws the icon or the
 * lock, while Update redraws the cooldown text and mask from the player's cooldowns. SetSkillData
 * only stores the skill, so a Flush has to follow before the icon changes. The lock has no flag of
 * its own: Flush switches lockMark on or off, and IsLock reads that active state back when
 * UseExSkill decides whether the skill may be used.
 */
#include "combat/ui/SkillBarItem.h"

#include <cstdio>
#include <exception>

#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformBuffManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/HudTriggerManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(SkillBarItem, HudButton) {
    t.Field("buttonObject", &SkillBarItem::buttonObject);
    t.Field("cdMask", &SkillBarItem::cdMask);
    t.Field("cdLabel", &SkillBarItem::cdLabel);
    t.Field("icon", &SkillBarItem::icon);
    t.Field("lockMark", &SkillBarItem::lockMark);
    t.Field("lockLabel", &SkillBarItem::lockLabel);
    t.Field("clickEffect", &SkillBarItem::clickEffect);
    t.Field("cdEndEffect", &SkillBarItem::cdEndEffect);
    t.Field("monsterFirstWidget", &SkillBarItem::monsterFirstWidget);
    t.Field("playerFirstWidget", &SkillBarItem::playerFirstWidget);
}

namespace {
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
void Show(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}
template <class C>
void Show(const engine::Ref<C>& c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}
void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->set_text(std::move(text));
}
}  // namespace

void SkillBarItem::Init() {
    // The check keeps a repeated Init from adding a second GuideTarget.
    if (buttonObject && !buttonObject->GetComponent<GuideTarget>()) buttonObject->AddComponent<GuideTarget>();
}

void SkillBarItem::SetSkillData(SkillPtr data) {
    skillData = std::move(data);
    // The id is kept so that Update need not ask the skill for it each time. Zero goes with an
    // empty skill, where Update returns before using it.
    cdId = skillData ? skillData->GetCDId() : 0;
}

void SkillBarItem::Flush() {
    if (!skillData) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Show(buttonObject.get(), skillData->IsShowSkillIcon());

    // A button counts as unlocked unless a trigger row says otherwise. The row is found by the
    // game object's name, so renaming the object changes its lock. While a transform buff skill is
    // present the triggers are not asked at all.
    bool unlocked = true;
    const ConfHudTriggerInfo* trigger = nullptr;
    if (!TransformBuffManager::get_instance()->IsHasTransformBuffSkill()) {
        trigger = ConfHudTriggerDataEx::GetConfHudTriggerInfoByUIName(gameObject()->name());
        if (trigger) unlocked = SingleBase<HudTriggerManager>::GetInstance()->GetHudTriggerInfo(*trigger);
    }
    Show(clickEffect, false);
    Show(cdEndEffect, false);
    if (unlocked) {
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->SetIcon(skillData->GetIcon().value_or(std::string()));
        }
        Show(lockMark.get(), false);
        Show(lockLabel, false);
        SetText(lockLabel, {});
        // A running cooldown keeps its mask and text here, because Update redraws both.
        if (!skillData->IsCD()) {
            if (cdMask) cdMask->set_fillAmount(0);
            SetText(cdLabel, {});
        }
    } else {
        Show(icon, false);
        Show(lockMark.get(), true);
        Show(lockLabel, true);
        std::string text;
        // The trigger cannot be null here, since unlocked turns false only after a row was found.
        // Triggers of other types show the lock with an empty label.
        if (trigger->trigger_type() == 3) {
            const std::string format = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, UnlockLevelKey);
            try {
                text = runtime::Format(format, trigger->trigger_value());
            } catch (const std::exception&) {
                text = trigger->trigger_value();  // a broken format text in the data
            }
        }
        SetText(lockLabel, std::move(text));
    }
    GeneralSkillState();
}

std::string SkillBarItem::FormatSeconds(float remaining) {
    char buffer[32];
    // Whole seconds are cut, not rounded: 5.9 shows "5" and 1.9 shows "1". From 1.0 down one
    // decimal is kept, so 1.0 shows "1.0", and a negative rest shows "0.0".
    if (remaining > 1.0f)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(remaining));
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", remaining < 0 ? 0.0 : static_cast<double>(remaining));
    return buffer;
}

void SkillBarItem::Update() {
    UserEntity* owner = User();
    if (!skillData || !owner) return;
    const SkillCdExt* cds = owner->get_SkillCd();
    if (!cds->IsInCD(cdId)) {
        // cdShowing remembers that a cooldown was on display, so the end effect plays once when it
        // runs out and not on every later idle update.
        if (!cdShowing) return;
        SetText(cdLabel, {});
        if (cdMask) {
            cdMask->gameObject()->SetActive(false);
            cdMask->set_fillAmount(0);
        }
        PlayCDEffect();
        cdShowing = false;
        return;
    }
    // The skill's time is scaled by 0.001 while GetCD gives the end as a point on the engine
    // clock. With a cooldown time of 8000 the total is 8; two seconds before the end the mask is
    // filled to 2 / 8 = 0.25.
    const float total = skillData->GetCDTime() * 0.001f;
    const float remaining = cds->GetCD(cdId) - engine::Time::time();
    cdShowing = true;
    SetText(cdLabel, FormatSeconds(remaining));
    if (cdMask) {
        if (!cdMask->gameObject()->activeSelf()) cdMask->gameObject()->SetActive(true);
        cdMask->set_fillAmount(GetPercent(remaining, total));
    }
}

// Asks the player's cooldowns directly instead of reading cdShowing, which is only as fresh as the
// last Update.
bool SkillBarItem::IsCDing() const {
    UserEntity* owner = User();
    return skillData && owner && owner->get_SkillCd()->IsInCD(skillData->GetCDId());
}

bool SkillBarItem::IsLock() const {
    if (!lockMark || !lockMark->activeSelf()) return false;
    // The question has a side effect: each call on a locked button pushes the prompt event, so it
    // belongs in the answer to a tap and not in a per-frame check.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
        LockedPromptEvent, true, 0.0f, Singleton<StaticStringMgr>::GetInstance()->GetStaticString(17, LockedPromptKey));
    return true;
}

float SkillBarItem::GetPercent(float current, float total) {
    // A total of zero gives an empty mask instead of a division by zero. The upper end is not
    // clamped.
    return current > 0 && total > 0 ? current / total : 0.0f;
}

void SkillBarItem::PlayClickEffect() {
    if (!clickEffect) return;
    clickEffect->gameObject()->SetActive(true);
    clickEffect->Play();
}

void SkillBarItem::PlayCDEffect() {
    if (!cdEndEffect) return;
    cdEndEffect->gameObject()->SetActive(true);
    cdEndEffect->Play();
}

void SkillBarItem::GeneralSkillState() {
    UserEntity* owner = User();
    if (!owner) return;
    const bool playersFirst = owner->get_IsAttackPlayerFirst();
    // With a player present the two marks are opposites. Without one, both keep their last state.
    if (monsterFirstWidget) monsterFirstWidget->SetActive(!playersFirst);
    if (playerFirstWidget) playerFirstWidget->SetActive(playersFirst);
}

void SkillBarItem::CheckIsShow() { gameObject()->SetActive(true); }

void SkillBarItem::UseExSkill() {
    PlayClickEffect();
    // The click effect has already played, so a refused tap is still visible. The lock is asked
    // first, so a locked button shows its prompt whether or not a cooldown is running.
    if (IsLock() || IsCDing()) return;
    UserEntity* owner = User();
    if (!skillData || !owner) return;
    owner->get_SkillExt()->UseSkillByID(skillData->get_SkillId(), false);
}

}  // namespace zt
