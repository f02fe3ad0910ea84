/*
 * Draws guide steps on a panel whose widgets are found by path when it is shown. Guide events lead
 * to Redraw, which hides everything and then draws the processing guide or, without one, each
 * preparing guide in turn. PrepareGuideUI stores the current guide and step, measures the target
 * and places the effect, talk and hand around that point. The skip event takes a shorter path that
 * touches only the skip button. Closing hides the widgets and releases the target of the last
 * stored step.
 */
#include "features/tasks/UIGuidePanel.h"

#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/GuideTarget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITweener.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/hud/ZtGuideAvatar.h"

namespace zt {

ZT_SCRIPT(UIGuidePanel, UIPanelBase) {}

namespace {
// Widgets missing from the prefab are skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void UIGuidePanel::OnShow() {
    engine::GameObject* root = gameObject();
    skipButton = ObjectCommon::GetChild(root, SkipPath);
    grayMask = ObjectCommon::GetChild(root, MaskPath);
    talkRoot = ObjectCommon::GetChild(root, TalkRootPath);
    // The label and bubble lie below the talk root, so they are looked up only when it exists.
    if (talkRoot) {
        talkLabel = ObjectCommon::GetChildComponent<UILabel>(root, TalkLabelPath);
        talkBubble = ObjectCommon::GetChild(root, TalkBubblePath);
    }
    avatar = ObjectCommon::AddChildComponent<ZtGuideAvatar>(root, AvatarPath);
    effectPlayer = ObjectCommon::GetChildComponent<UIParticleController>(root, EffectPath);
    hand = ObjectCommon::GetChild(root, HandPath);
    anchor = ObjectCommon::GetChild(root, AnchorPath);
    if (skipButton) {
        ZtUIEventListener::Get(skipButton.get())->onClick = ZT_DELEGATE(this, &UIGuidePanel::OnSkipButtonClicked);
        ObjectCommon::GetComponentAddIfNotExist<GuideTarget>(skipButton.get());
    }
    // The widgets must be found before this reset can hide them. The final Redraw draws a guide
    // that was already running, for which no further change event may come.
    PreProcessUIObj();
    RegisterEvent();
    Redraw();
}

void UIGuidePanel::RegisterEvent() {
    UIPanelBase::RegisterEvent(2, GuideManager::EventGuideChanged,
                               EventDelegate(ZT_DELEGATE(this, &UIGuidePanel::UpdateUIWhenChange)));
    UIPanelBase::RegisterEvent(2, GuideManager::EventSkipAvailable,
                               EventDelegate(ZT_DELEGATE(this, &UIGuidePanel::UpdateSkipBtnChange)));
}

void UIGuidePanel::PreProcessUIObj() {
    Show(anchor, true);
    PostProcessUIObj();
}

// The blank state each redraw starts from. The anchor and the talk root stay as they are, because
// hiding the bubble is enough to hide the talk.
void UIGuidePanel::PostProcessUIObj() {
    Show(skipButton, false);
    Show(grayMask, false);
    Show(talkBubble, false);
    Show(hand, false);
    if (talkLabel) talkLabel->set_text("");
    if (effectPlayer) effectPlayer->Stop();
}

void UIGuidePanel::UpdateUIWhenChange(const ClientEvent&) { Redraw(); }

void UIGuidePanel::Redraw() {
    PostProcessUIObj();
    GuideManager* guides = GuideManager::GetInstance();
    // A processing guide excludes the preparing ones, which are drawn only when there is none.
    if (Guide* processing = guides->processingGuide()) {
        PrepareGuideUI(processing);
        return;
    }
    // The local vector holds its own guide pointers, so the guides stay alive while the loop draws
    // them.
    const std::vector<GuidePtr> preparing = guides->listPreparingGuides();
    for (const GuidePtr& guide : preparing) PrepareGuideUI(guide.get());
}

// Can only bring the skip button up. Hiding it is left to PostProcessUIObj in the next full
// redraw.
void UIGuidePanel::UpdateSkipBtnChange(const ClientEvent&) {
    GuideManager* guides = GuideManager::GetInstance();
    if (Guide* processing = guides->processingGuide()) {
        ShowSkip(processing);
        return;
    }
    const std::vector<GuidePtr> preparing = guides->listPreparingGuides();
    for (const GuidePtr& guide : preparing) ShowSkip(guide.get());
}

void UIGuidePanel::OnSkipButtonClicked(engine::GameObject*) {
    if (Guide* processing = GuideManager::GetInstance()->processingGuide()) processing->ManualSkip();
}

void UIGuidePanel::PrepareGuideUI(Guide* guide) {
    BaseStep* step = guide ? guide->currStep : nullptr;
    // A guide that is finished, has no step or whose step is not ready yet clears the panel
    // instead of being drawn.
    if (!guide || guide->IsFinished || !step || step->IsFinished || !step->IsStepPrepareOK) {
        PostProcessUIObj();
        return;
    }
    // Holding the guide shared keeps it alive beside the raw step pointer. Both are set before
    // UpdateGuideTarget, which reads curStep.
    curGuide = guide->shared_from_this();
    curStep = step;
    const ConfGuideStep* conf = step->confGuideStep;
    const bool forced = step->isForceStep();
    if (forced) Show(grayMask, true);
    // Runs before the bounds are read, so a forced target is measured after WhenGuide has acted on
    // it.
    UpdateGuideTarget(true);
    if (GuideTarget* target = step->target())
        target->GetWidgetBounds(anchor.get(), anchorCenter, anchorTopLeft, anchorBottomRight);
    else
        anchorCenter = engine::Vector3::zero();
    if (effectPlayer && conf && !conf->effect().empty()) {
        effectPlayer->Play(conf->effect());
        // The configured position is an offset from the target's centre: a centre of (100, 50, 0)
        // and an offset of (0, 20, 0) give (100, 70, 0). Without a target the centre is zero and
        // the offset stands alone.
        effectPlayer->transform()->SetLocalPosition(anchorCenter + conf->effect_position());
        effectPlayer->transform()->SetLocalScale(engine::Vector3::one());
    }
    if (step->IsStepPrepareOK && step->IsShowTalk() && talkRoot && talkBubble) {
        Show(talkRoot, true);
        Show(talkBubble, true);
        talkRoot->transform()->SetLocalPosition(anchorCenter);
        // The bubble is a child of the talk root, so this position is relative to the anchor point
        // set on the root.
        talkBubble->transform()->SetLocalPosition(step->TalkPosition());
        if (avatar) {
            avatar->ShowAvatarByNpcId(GuideNpcId);
            avatar->PlayAnim(step->AnimName());
        }
        if (talkLabel) {
            const auto& parts = step->TalkTextArray();
            // Only the first text part is shown, and a step without parts gives an empty label.
            talkLabel->set_text(parts.empty() ? std::string() : parts.front());
            talkLabel->ProcessText();
            talkLabel->MarkAsChanged();
        }
        const std::int32_t audio = conf ? conf->audio() : 0;
        playedAudio.push_back(audio);
        services::Sound().playSound(audio);
    }
    if (step->IsStepPrepareOK && conf && conf->is_show_hand() && hand) {
        Show(hand, true);
        hand->transform()->SetLocalPosition(anchorCenter);
        hand->transform()->SetLocalScale(engine::Vector3::one());
    }
    ShowSkip(guide);
}

void UIGuidePanel::ShowSkip(Guide* guide) {
    BaseStep* step = guide ? guide->currStep : nullptr;
    if (!step || !step->isShowSkip || !skipButton) return;
    // Stopped before the scale is set, so a tween that is still running cannot write over it.
    if (auto* tween = skipButton->GetComponentInChildren<UITweener>(true)) tween->SetEnabled(false);
    skipButton->transform()->SetLocalScale(engine::Vector3::one());
    Show(skipButton, true);
}

void UIGuidePanel::UpdateGuideTarget(bool guiding) {
    if (!curStep) return;
    GuideTarget* target = curStep->target();
    if (!target) return;
    if (guiding) {
        // Only forced steps hand the target to this panel, whereas the release below is called for
        // any target.
        if (curStep->isForceStep()) target->WhenGuide(transform());
    } else {
        target->WhenNotGuide();
    }
}

void UIGuidePanel::OnClose() {
    PostProcessUIObj();
    UpdateGuideTarget(false);
}

}  // namespace zt
