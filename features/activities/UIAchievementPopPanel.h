#pragma once

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenAlpha;
class UIItemNormalScr;
class UIParticleController;

// The notice panel: works off the achievement manager's notice queue one
// card at a time (a completed achievement or a new level), each shown for
// the stay time and faded out over the fade time, and closes itself once
// the queue is empty.
class UIAchievementPopPanel : public UIPanelBase {
public:
    static constexpr const char* LevelCardPath = "LevelCard";
    static constexpr const char* AchieveCardPath = "AchieveCard";
    static constexpr const char* EffectPath = "Effect";
    static constexpr const char* LevelTextKey = "Achievement_PopLevel";
    static constexpr float DefaultStayTime = 4.0f, DefaultFadeTime = 1.0f;

    void OnStart() override;
    void OnShow() override { Flush(); }
    void OnClose() override;

    void Flush();
    void Fade();
    void ReFlushPanel();
    void ClosePanel();

private:
    vp_Timer::Callback FadeCallback() { return ZT_DELEGATE(this, &UIAchievementPopPanel::Fade); }

    engine::Ref<UIItemNormalScr> levelCard_, achieveCard_;
    engine::Ref<TweenAlpha> tween_;
    engine::Ref<UIParticleController> effect_;
    float stayTime_ = DefaultStayTime;
};

}  // namespace zt
