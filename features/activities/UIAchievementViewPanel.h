#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenAlpha;
class UIItemNormalScr;

// A shared achievement opened from a chat link: the sharer's progress and
// date against the viewer's own, on one card that fades out and closes the
// panel. Show arguments: configuration row (or none), progress (x, y), the
// sharer's completion date and name.
class UIAchievementViewPanel : public UIPanelBase {
public:
    static constexpr const char* CardPath = "Card";
    static constexpr float DefaultStayTime = 3.0f, DefaultFadeTime = 2.0f;
    static constexpr const char* DescFormat = "{0}";
    static constexpr const char* ProgressFormat = "({0}/{1})";
    static constexpr const char* DoneFormat = "[00ff00]{0}[-]";
    static constexpr const char* CompletedOnKey = "Achievement_CompletedOn";
    static constexpr const char* NotCompletedKey = "Achievement_NotCompleted";
    static constexpr const char* SharerProgressKey = "Achievement_SharerProgress";
    static constexpr const char* SharerDoneKey = "Achievement_SharerDone";

    void OnStart() override;
    void OnShow() override { Flush(); }
    void OnClose() override;

    void Flush();
    void Fade();
    void ClosePanel();

private:
    vp_Timer::Callback FadeCallback() { return ZT_DELEGATE(this, &UIAchievementViewPanel::Fade); }

    engine::Ref<UIItemNormalScr> card_;
    engine::Ref<TweenAlpha> tween_;
    float stayTime_ = DefaultStayTime;
};

}  // namespace zt
