/*
 * Runs one speech bubble from its binding to a speaker until it goes back to the panel. Init
 * stores the speaker's id and starts the ActionInfo coroutine, which waits, shows the text and
 * finally calls DeleteSelf to hand the bubble to the panel's cache. Meanwhile LateUpdate keeps it
 * in place. Disabling or destroying the component takes the same way back through Released, then
 * clears the binding.
 */
#include "features/cutscene/UIBubbleTalkInfo.h"

#include "config/ConfBubbleTalk.h"
#include "core/services/GameHost.h"
#include "core/services/Sound.h"
#include "features/cutscene/UIBubbleTalkPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/TweenAlpha.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UIBubbleTalkInfo, engine::MonoBehaviour) {
    t.Field("contentLabel", &UIBubbleTalkInfo::contentLabel);
    t.Field("background", &UIBubbleTalkInfo::background);
    t.Field("contentRoot", &UIBubbleTalkInfo::contentRoot);
}

EntityBase* UIBubbleTalkInfo::get_entity() const {
    return entityId != 0 ? Singleton<EntityManager>::GetInstance()->GetEntity(entityId) : nullptr;
}

bool UIBubbleTalkInfo::Init(engine::Transform* anchorTransform, const ConfBubbleTalkAction* action,
                            UIBubbleTalkPanel* panel) {
    if (!action || !panel) return false;
    npcId = action->npc_id();
    anchor = anchorTransform;
    const EntityBase* speaker = Singleton<EntityManager>::GetInstance()->GetEntityBySheetId(npcId);
    entityId = speaker ? speaker->get_entityId() : 0;
    // npcId, anchor and entityId are already set at this point, so a refused bubble keeps them
    // until Clear or the next Init.
    if (!speaker || speaker->IsDead()) return false;
    if (anchorTransform) PlaceAt(anchorTransform->position());
    StartCoroutine(ActionInfo(action->delay(), action->duration(), action->audio_id(), action->delete_type() != 0,
                              action->content(), engine::Ref<UIBubbleTalkPanel>(panel)));
    return true;
}

// The parameters are taken by value because the coroutine runs on after Init has returned; a
// reference to the content could dangle across a wait.
engine::IEnumerator UIBubbleTalkInfo::ActionInfo(float delay, float duration, std::int32_t audioId, bool fade,
                                                 std::string content, engine::Ref<UIBubbleTalkPanel> panel) {
    if (delay > 0.0f) {
        // Hides the content only: deactivating the bubble's own object would trigger OnDisable and
        // release it.
        if (contentRoot) contentRoot->SetActive(false);
        co_yield engine::WaitForSeconds{delay};
    }
    // A reused bubble may still be transparent from its last fade.
    if (tweenAlpha) tweenAlpha->set_value(1.0f);
    if (contentRoot) contentRoot->SetActive(true);
    ownerPanel = panel;
    SetContentTxt(content);
    if (audioId != 0) services::Sound().playSound(audioId);
    co_yield engine::WaitForSeconds{duration};
    if (fade) {
        tweenAlpha = TweenAlpha::Begin(gameObject(), FadeSeconds, 0.0f);
        co_yield engine::WaitForSeconds{duration};
    }
    DeleteSelf();
}

void UIBubbleTalkInfo::SetContentTxt(const std::string& text) {
    UILabel* label = contentLabel.get();
    if (!label) return;
    // NGUIText works on static fields, so the label's font and limits must all be set before
    // Update and WrapText. The huge heights and line count leave the width of 720 as the only
    // thing that breaks lines.
    NGUIText::fontSize = label->fontSize();
    NGUIText::finalSize = label->fontSize();
    NGUIText::dynamicFont = label->trueTypeFont();
    NGUIText::rectWidth = NGUIText::regionWidth = WrapWidth;
    NGUIText::rectHeight = NGUIText::regionHeight = 1000000;
    NGUIText::encoding = true;
    NGUIText::maxLines = 1000000;
    NGUIText::Update();
    std::string wrapped;
    NGUIText::WrapText(text, wrapped);
    label->set_text(wrapped);
    if (UIWidget* frame = background.get()) {
        const int w = label->width();
        // Two frame widths, with the label's x set to half the spare width. A label 200 wide gets
        // a frame of 300 and x = 50; one 600 wide gets 750 and x = 75.
        const int frameWidth = w <= 291 ? 300 : 750;
        frame->set_width(frameWidth);
        engine::Transform* t = label->transform();
        engine::Vector3 at = t->localPosition();
        at.x = (frameWidth - w) * 0.5f;
        t->SetLocalPosition(at);
        frame->set_height(label->height() + 80);
    }
}

void UIBubbleTalkInfo::PlaceAt(const engine::Vector3& position) {
    engine::Transform* t = transform();
    t->SetPosition(position);
    t->SetLocalEulerAngles(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
}

void UIBubbleTalkInfo::UpdatePosition() {
    if (EntityBase* speaker = get_entity())
        if (EntityDisplay* display = speaker->get_Display()) PlaceAt(display->get_headInfoPos());
    engine::Transform* at = anchor.get();
    if (at && at->hasChanged()) {
        // The flag stays set until it is cleared, so it is reset here to react only to the next
        // move.
        at->SetHasChanged(false);
        PlaceAt(at->position());
    }
}

// A living anchor decides alone, whatever the NPC id. Without one the bubble matches its own NPC
// id, and also any id once its speaker can no longer be found.
bool UIBubbleTalkInfo::Check(std::int32_t id, const engine::Transform* anchorTransform) const {
    if (const engine::Transform* own = anchor.get()) return own == anchorTransform;
    return get_entity() == nullptr || npcId == id;
}

bool UIBubbleTalkInfo::CheckEntity() const {
    const EntityBase* speaker = get_entity();
    return !speaker || speaker->IsDead();
}

engine::Vector3 UIBubbleTalkInfo::get_pos() const {
    if (EntityBase* speaker = get_entity())
        if (EntityDisplay* display = speaker->get_Display()) return display->get_headInfoPos();
    if (const engine::Transform* at = anchor.get()) return at->position();
    return engine::Vector3::zero();
}

void UIBubbleTalkInfo::DeleteSelf() {
    if (UIBubbleTalkPanel* panel = ownerPanel.get()) panel->Add2Cache(this);
}

void UIBubbleTalkInfo::Clear() {
    npcId = INT32_MIN;
    ownerPanel = nullptr;
    anchor = nullptr;
    entityId = 0;
    if (contentLabel) contentLabel->set_text("");
}

void UIBubbleTalkInfo::Released() {
    if (!services::GameHost().running()) return;
    // Must precede Clear, which drops ownerPanel. After that a second release, such as OnDestroy
    // following OnDisable, finds no panel and returns nothing twice.
    DeleteSelf();
    Clear();
}

void UIBubbleTalkInfo::OnDisable() { Released(); }

void UIBubbleTalkInfo::OnDestroy() { Released(); }

}  // namespace zt
