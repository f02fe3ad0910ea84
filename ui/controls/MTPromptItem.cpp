/*
 * Styles one floating prompt and times its rise. SetData must succeed before Move, since it finds
 * the label and tween and fills them; after that the panel polls IsOver and CanShowNextItem to
 * retire this prompt or start the next.
 */
#include "ui/controls/MTPromptItem.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(MTPromptItem, engine::MonoBehaviour) {}

// Runs from Awake and again from SetData while a part is missing. Distance, duration and delay are
// copied into the tween here, so a later change to those fields does not reach it until this runs
// again.
void MTPromptItem::InitComponents() {
    textLabel = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    if (!textLabel) return;
    moveTween = ObjectCommon::GetComponentAddIfNotExist<TweenPosition>(textLabel->gameObject());
    moveTween->from = engine::Vector3::zero();
    moveTween->to = engine::Vector3(0.0f, static_cast<float>(moveDistance), 0.0f);
    moveTween->duration = moveDuration;
    moveTween->delay = moveDelay;
    moveTween->SetOnFinished(kit::EventDelegate::Callback(this, &MTPromptItem::OnFinishedTP, "MTPromptItem::OnFinishedTP"));
}

bool MTPromptItem::SetData(const std::string& styleKey, const std::string& text) {
    if (!textLabel || !moveTween) InitComponents();
    if (!textLabel || !moveTween || styleKey.empty() || text.empty()) return false;
    const StyleInfoData* style = StyleConfigManager::GetInstance()->GetStyleInfo(styleKey);
    if (!style) return false;
    styleInfo = style;
    UILabel* label = textLabel.get();
    label->set_text("");
    label->set_fontSize(style->size());
    label->set_color(style->color());
    if (style->isOpenGradient()) {
        label->mGradientTop = style->upColor();
        label->mGradientBottom = style->downColor();
        label->set_applyGradient(true);
    } else {
        // Prompts are reused, so gradient and outline are switched off explicitly; otherwise the
        // previous style would show through.
        label->set_applyGradient(false);
    }
    if (style->isOutLine()) {
        label->set_effectStyle(UILabel::Outline);
        label->set_effectColor(style->outLineColor());
        label->set_effectDistance(engine::Vector2(static_cast<float>(style->outLineWidth()), static_cast<float>(style->outLineWidth())));
    } else {
        label->set_effectStyle(UILabel::None);
    }
    label->set_text(text);
    isMoving = false;
    return true;
}

void MTPromptItem::Move() {
    moveTween->ResetToBeginning();
    moveTween->PlayForward();
    isMoving = true;
    startTime = engine::Time::unscaledTime();
}

bool MTPromptItem::IsOver() const {
    if (!isMoving) return true;
    return engine::Time::unscaledTime() - startTime - moveDelay >= moveDuration;
}

int MTPromptItem::GetHeight() const { return textLabel ? textLabel->fontSize() : 0; }

bool MTPromptItem::CanShowNextItem(int nextHeight) const {
    if (!isMoving || moveDuration == 0.0f || !textLabel) return true;
    // Half of both heights plus the gap must be cleared. For font sizes 20 and 21 the integer
    // division gives 20, so with a gap of 3 the label must have reached y = 23.
    return textLabel->transform()->localPosition().y - static_cast<float>((nextHeight + GetHeight()) / 2) >=
           static_cast<float>(minGap);
}

}  // namespace zt
