/*
 * Counts how much of a label's text is typed so far, on scaled game time. Each Update first checks
 * the label for a new text, then advances the count until Finish runs the handlers.
 */
#include "platform/widgets/TypewriterEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Utf16.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(TypewriterEffect, engine::MonoBehaviour) { t.Field("charsPerSecond", &TypewriterEffect::charsPerSecond); }

void TypewriterEffect::OnEnable() { ResetToBeginning(); }

void TypewriterEffect::ResetToBeginning() {
    offset_ = 0.0f;
    active_ = false;
    // Makes Follow see the label's text as new; an empty label matches, so nothing starts.
    text_.clear();
    Follow();
}

void TypewriterEffect::Follow() {
    if (!label_) label_ = gameObject()->GetComponent<UILabel>();
    const UILabel* label = label_.get();
    if (!label || label->text() == text_) return;
    text_ = label->text();
    length_ = runtime::Utf16::Length(text_);
    offset_ = 0.0f;
    active_ = true;
}

void TypewriterEffect::Update() {
    Follow();
    if (!active_) return;
    offset_ += static_cast<float>(charsPerSecond) * engine::Time::deltaTime();
    // At 20 per second, 40 units take 2 seconds; a rate of zero or less finishes at once.
    if (charsPerSecond <= 0 || offset_ >= static_cast<float>(length_)) Finish();
}

void TypewriterEffect::Finish() {
    if (!active_) return;
    // Cleared before the handlers run, so one that calls Finish again returns early.
    active_ = false;
    offset_ = static_cast<float>(length_);
    kit::EventDelegate::Execute(onFinished);
}

}  // namespace zt
