#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/timer/vp_Timer.h"

namespace engine {
class Transform;
}

namespace zt {

class ClientEvent;
class ConfEntityInfo;
class EntityBase;
class TitleInfo;
class UILabel;
class UIParticleController;
class UIProgressBar;
class UISprite;
class UIWidget;

// The head-up bar over one entity: its name (or a dead wild boss's revive
// countdown), the camp and guild line, a title, the health bar with its
// trailing strip, state and item marks and the battle side flag. The head
// panel makes it from a template, styles it, binds it with Init and routes
// the entity's events to the refreshes; every frame it follows the entity's
// head, scaled with the camera distance so its size on screen stays, and
// shrinks to nothing beyond the hide distance.
class UIHeadInfo : public engine::MonoBehaviour {
public:
    static constexpr int NotEvaluated = 3;
    static constexpr int Hostile = 2;
    static constexpr int HeadBone = 19;
    static constexpr float TrailSeconds = 0.5f;
    static constexpr float RelationCheckSeconds = 1.0f;

    // Static texts: group 19 (the NPC title forms, the camp forms A and B,
    // the guild forms C and D) and group 10 (the countdown).
    static constexpr int TextGroup = 19;
    static constexpr int CountDownGroup = 10;
    static constexpr const char* NpcNameKey = "HeadInfoNpcName";            // {0} name
    static constexpr const char* NpcNameTitleKey = "HeadInfoNpcNameTitle";  // {0} name, {1} title
    static constexpr const char* CampKey = "HeadInfoCamp";                  // {0} camp
    static constexpr const char* PlayerCampKey = "HeadInfoPlayerCamp";      // {0} camp
    static constexpr const char* GuildKey = "HeadInfoGuild";                // {0} camp, {1} guild
    static constexpr const char* GuildNickKey = "HeadInfoGuildNick";        // {0} camp, {1} guild, {2} nickname
    static constexpr const char* CountDownKey = "HeadInfoReviveCountDown";  // {0} time left
    static constexpr const char* PrefixFormat = "{0}{1}";
    static constexpr const char* DebugNpcFormat = "{0}[{1}|{2}|{3}|{4}]";
    static constexpr const char* DebugCharacterFormat = "{0}[{1}|{2}]";
    static constexpr const char* DebugEntityFormat = "{0}[{1}]";
    static constexpr const char* StarSignPrefix = "xingzuo_";
    static constexpr const char* StarSignConflictPrefix = "xingzuo_conflict_";
    static constexpr const char* StarSignFriendPrefix = "xingzuo_friend_";
    static constexpr const char* BlankTitleSprite = "title_blank";
    static constexpr const char* SideFlagSprites[] = {"", "camp_flag_red", "camp_flag_blue"};
    static constexpr const char* WildBossEffectName = "WildBossEffect";
    static constexpr const char* WildBossEffect2Name = "WildBossEffect2";

    // Set in the template prefab.
    engine::Ref<UIProgressBar> hpBar;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> campGuildLabel;
    engine::Ref<UIWidget> qualityMark;
    engine::Ref<UIWidget> stateMark;
    engine::Ref<UISprite> starSignIcon;
    engine::Ref<UISprite> campFlag;
    engine::Ref<UISprite> titleIcon;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UIWidget> hpTrail;
    engine::Ref<UIWidget> hpTrailBack;

    int relationType = NotEvaluated;
    float relationTimer = 0;
    int entityId = -1;
    std::string namePrefix;
    engine::Vector3 titleIconHomePos;
    bool isShown = true;
    engine::Ref<UIParticleController> wildBossEffect;
    engine::Ref<UIParticleController> wildBossEffect2;
    engine::Vector3 lastCameraPos;
    engine::Vector3 lastHeadPos;

    engine::Transform* get_tran();
    EntityBase* get_entity();

    bool Init(int id);
    void Clear();
    void SetStyle(const ConfEntityInfo* conf, const UIHeadInfo* templ);
    void RefreshName();
    // The head's name text, not the object's name: the object's own setter is
    // meant to stay hidden here and reachable through engine::Object.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void SetName(const std::string& name);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    std::string GetName();
    void RefreshState();
    void RefreshProgressBar();
    void ShowTitleInfo();
    void RefreshTitle();
    void RefreshTitle(int titleId, int childId);
    void RefreshTitleIconTxt(TitleInfo* info, int childId);
    void HideTitle();
    void RefreshTitlePos();
    void HandleCampHeadLogic();
    void HandleNormallHeadLogic();
    void HandleBattleHeadLogic();
    void SetReviveTime(int seconds);
    void UpdateReviveTime();
    void LateUpdate() override;
    void UpdatePosition();
    void Hide2Show();
    void UpdateRelationType();
    void ChangeShowState();
    void ShowHpBar();
    void OnTWFinish();
    void OnTitleCallBack(const ClientEvent& ev);
    void UpdateProgressBar(const ClientEvent& ev);

    void OnDestroy() override;

    // The revive countdown's timer, while it runs.
    const vp_Timer::Handle& reviveTimer() const { return reviveTimer_; }

private:
    void ApplyColours();
    void FindWildBossEffects();

    engine::Transform* tran = nullptr;
    bool tranCached = false;
    // Weak: the bar may outlive its entity until the remove event comes.
    std::weak_ptr<EntityBase> entity;
    // One handle for the countdown: a later start replaces the earlier one,
    // and Clear or destruction cancels it, so no tick reaches a dead bar.
    vp_Timer::Handle reviveTimer_;
};

}  // namespace zt
