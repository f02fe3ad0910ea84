#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/hud/HudButton.h"

namespace zt {

class SkillData;
class UILabel;
class UIParticleController;
class UIRenderTextureAtlasIcon;
class UISprite;
class UIWidget;
class ConfHudTriggerInfo;

// One skill button of the skill bar: its icon, the lock while the HUD
// trigger that reveals it has not fired, the cooldown overlay with the
// seconds left, the click and cooldown-end effects and the attack-priority
// marks. The player's entity is looked up when needed, never kept.
class SkillBarItem : public HudButton {
public:
    using SkillPtr = std::shared_ptr<SkillData>;
    // Static-string keys: the locked prompt (group 17) and the unlock level (group 0).
    static constexpr const char* LockedPromptKey = "skill_locked";
    static constexpr const char* UnlockLevelKey = "unlock_level";
    static constexpr int LockedPromptEvent = 107;

    void Init();
    void SetSkillData(SkillPtr data);
    void Flush() override;
    void Update() override;
    bool IsCDing() const;
    // Shows the locked prompt when locked.
    bool IsLock() const;
    static float GetPercent(float current, float total);
    void PlayClickEffect();
    void PlayCDEffect();
    void GeneralSkillState();
    void CheckIsShow();
    void UseExSkill();
    // The seconds left as the bar shows them: whole above 1 s, tenths at or below.
    static std::string FormatSeconds(float remaining);

    const SkillPtr& get_skillData() const { return skillData; }
    bool get_cdShowing() const { return cdShowing; }

    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<UISprite> cdMask;
    engine::Ref<UILabel> cdLabel;
    engine::Ref<UIRenderTextureAtlasIcon> icon;
    engine::Ref<engine::GameObject> lockMark;
    engine::Ref<UILabel> lockLabel;
    engine::Ref<UIParticleController> clickEffect;
    engine::Ref<UIParticleController> cdEndEffect;
    engine::Ref<UIWidget> monsterFirstWidget;
    engine::Ref<UIWidget> playerFirstWidget;

private:
    SkillPtr skillData;
    bool cdShowing = false;
    std::int32_t cdId = 0;
};

}  // namespace zt
