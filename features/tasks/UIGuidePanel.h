#pragma once

#include <cstdint>
#include <vector>

#include "features/tasks/Guide.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIParticleController;
class ZtGuideAvatar;

// Draws the current guide step above the interface: the mask and the lifted
// target for a forced step, the hand, the talk bubble with its character and
// voice, the effect and the skip button. It keeps no guide state: every 8000
// redraws from the processing guide, else the preparing ones.
class UIGuidePanel : public UIPanelBase {
public:
    static constexpr const char* SkipPath = "GuideSkip";
    static constexpr const char* MaskPath = "GrayMask";
    static constexpr const char* TalkRootPath = "TalkRoot";
    static constexpr const char* TalkBubblePath = "TalkRoot/TalkBubble";
    static constexpr const char* TalkLabelPath = "TalkRoot/TalkBubble/Label";
    static constexpr const char* AvatarPath = "TalkRoot/TalkBubble/Avatar";
    static constexpr const char* EffectPath = "Effect";
    static constexpr const char* HandPath = "Hand";
    static constexpr const char* AnchorPath = "Anchor";
    static constexpr std::int32_t GuideNpcId = 202100397;

    void OnShow() override;
    // Also on destruction: a lifted target goes home before the panel takes it down.
    void OnClose() override;

    void RegisterEvent();
    void PreProcessUIObj();
    void PostProcessUIObj();
    void UpdateUIWhenChange(const ClientEvent& event);
    void UpdateSkipBtnChange(const ClientEvent& event);
    void OnSkipButtonClicked(engine::GameObject* button);
    void PrepareGuideUI(Guide* guide);
    void ShowSkip(Guide* guide);
    void UpdateGuideTarget(bool guiding);

    engine::Ref<engine::GameObject> skipButton, grayMask, talkRoot, talkBubble, hand, anchor;
    engine::Ref<UILabel> talkLabel;
    engine::Ref<ZtGuideAvatar> avatar;
    engine::Ref<UIParticleController> effectPlayer;

    GuidePtr curGuide;
    BaseStep* curStep = nullptr;
    engine::Vector3 anchorCenter, anchorTopLeft, anchorBottomRight;
    // The audio ids the talk played, in order.
    std::vector<std::int32_t> playedAudio;

private:
    void Redraw();
};

}  // namespace zt
