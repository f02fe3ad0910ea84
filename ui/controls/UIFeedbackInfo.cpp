/*
 * Plays one feedback line from appearing to removal. Init sets the text and starts the opening
 * tween, a coroutine holds the line, and FinishedInfo fades it out; the end of the background's
 * fade hides the object and calls onRemove. A finished line needs Reset before its next Init, or
 * FinishedInfo would return at once and the line would not fade.
 */
#include "ui/controls/UIFeedbackInfo.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UISprite.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIFeedbackInfo, engine::MonoBehaviour) {}

void UIFeedbackInfo::Awake() {
    label = ObjectCommon::GetNewUIRichLabel(gameObject(), "Label");
    background = ObjectCommon::GetChildComponent<UISprite>(gameObject(), "Background");
    // Taken before Init can widen the background, as the minimum width for later texts.
    if (background) defaultWidth = background->width();
}

void UIFeedbackInfo::OnDisable() {
    // The label's fade has its own duration and may still be running when the background's fade
    // ends and hides the object.
    if (labelFade) labelFade->SetEnabled(false);
}

void UIFeedbackInfo::Reset(UIFeedbackInfo* templateLine) {
    finished = false;
    // If the template or a part is missing, colors and width stay, but the flag and position are
    // still reset.
    if (templateLine && templateLine->label && templateLine->background && label && background) {
        label->set_color(templateLine->label->color());
        background->set_color(templateLine->background->color());
        background->set_width(templateLine->defaultWidth);
    }
    transform()->SetLocalPosition(engine::Vector3::zero());
}

float UIFeedbackInfo::GetTweenAlphaFromValue() const { return background ? background->alpha() : 0.0f; }

void UIFeedbackInfo::Init(const std::string& text) {
    if (text.empty()) return;
    if (label) {
        label->set_text(text);
        label->set_alpha(1.0f);
    }
    if (background) {
        background->set_alpha(1.0f);
        const int width = label ? label->width() : 0;
        // Measured after the text is set. With a default of 200, a label of 250 gives 270 and one
        // of 150 gives 200.
        background->set_width(width > defaultWidth ? width + 20 : defaultWidth);
    }
    TweenAlpha* pop = TweenAlpha::Begin(gameObject(), showDuration, showAlpha);
    pop->from = GetTweenAlphaFromValue();
    pop->SetOnFinished(kit::EventDelegate::Callback([self = engine::Ref<UIFeedbackInfo>(this)] {
        // The line may be destroyed or hidden by the time the tween ends, and a coroutine cannot
        // start on an inactive object.
        if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->HoldThenFinish());
    }));
}

engine::IEnumerator UIFeedbackInfo::HoldThenFinish() {
    co_yield engine::WaitForSeconds{HoldSeconds};
    FinishedInfo(true);
}

void UIFeedbackInfo::FinishedInfo(bool labelFromFull) {
    // Later calls do nothing, so the fades are not restarted.
    if (finished) return;
    finished = true;
    if (background) {
        TweenAlpha* fade = TweenAlpha::Begin(background->gameObject(), hideDuration, 0.0f);
        fade->from = background->alpha();
        fade->SetOnFinished(kit::EventDelegate::Callback([self = engine::Ref<UIFeedbackInfo>(this)] {
            if (self) self->OnHideInfoFinished();
        }));
    }
    if (label) {
        const float from = labelFromFull ? 1.0f : label->alpha();
        labelFade = TweenAlpha::Begin(label->gameObject(), showDuration, 0.0f);
        labelFade->from = from;
    }
}

void UIFeedbackInfo::OnHideInfoFinished() {
    // Hidden first, so onRemove receives a line that is already inactive.
    gameObject()->SetActive(false);
    if (onRemove) onRemove(this);
}

}  // namespace zt
