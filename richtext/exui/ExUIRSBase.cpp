/*
 * Binds a span to its node of the rich text, gives reacting spans a collider and spreads presses
 * over the spans of one link. set_richNode copies the node's event, style and font, then sizes the
 * collider, then calls the derived class's OnRichNodeChange. Press messages arrive through the
 * handler registered in Awake. Clear readies a span for reuse and keeps its owner, while
 * OnExUIRSDestroy drops the owner too.
 */
#include "richtext/exui/ExUIRSBase.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/exui/ExUIRichTextNode.h"
#include "ui/widgets/ExUIDragPanelContents.h"

namespace zt {

void ExUIRSBase::Awake() {
    RegisterMessage("OnPress", [this](const runtime::Box& argument) {
        if (const bool* pressed = argument.Get<bool>()) OnPress(*pressed);
    });
}

void ExUIRSBase::set_richNode(ExUIRichTextNode* node) {
    if (node == richNode_) return;
    richNode_ = node;
    event = node ? node->event : nullptr;
    style = node ? node->style : nullptr;
    richFont = node ? node->font : nullptr;
    SetBoxCollider();
    OnRichNodeChange();
}

void ExUIRSBase::OnExUIRSDestroy() {
    owner = nullptr;
    richNode_ = nullptr;
    event.reset();
    style.reset();
    richFont.reset();
    dragContentsComponent = nullptr;
}

void ExUIRSBase::Clear() {
    richNode_ = nullptr;
    event.reset();
    style.reset();
    richFont.reset();
    dragContentsComponent = nullptr;
    // Zero scale hides a spare span until it is handed out again.
    transform()->SetLocalPosition(zeroVector);
    transform()->SetLocalScale(zeroVector);
    if (auto* box = GetComponent<engine::BoxCollider>()) engine::Object::DestroyImmediate(box);
}

void ExUIRSBase::SetBoxCollider() {
    ExUIRichLabel* label = owner.get();
    if (!label || !label->hasCollider() || !richNode_) return;
    // Only a link or a style with several states reacts to the pointer, so plain pieces get no
    // collider.
    if (!event && (!style || !style->IsMulitiState())) return;
    UpdateDepth();
    NGUITools::AddWidgetCollider(gameObject());
    // The collider is in local units, so pixel sizes are divided by the scale: 100 by 20 at scale
    // 2 gives a size of 50 by 10 centred at (25, -5), reaching right and down from the origin. The
    // scale must not be zero, so it has to be restored after Clear before a node is set.
    const float w = static_cast<float>(richNode_->width), h = static_cast<float>(richNode_->height);
    const engine::Vector3 scale = transform()->localScale();
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->center = engine::Vector3(w / (2.0f * scale.x), -h / (2.0f * scale.y), 0.0f);
        box->size = engine::Vector3(w / scale.x, h / scale.y, 1.0f);
    }
    if (ExUIDraggablePanel* panel = label->draggablePanel()) {
        auto* contents = GetComponent<ExUIDragPanelContents>();
        // Reusing a component already there keeps repeated calls from stacking them.
        if (!contents) contents = gameObject()->AddComponent<ExUIDragPanelContents>();
        dragContentsComponent = contents;
        contents->draggablePanel = panel;
    }
}

void ExUIRSBase::OnPress(bool pressed) {
    if (pressed) {
        OnMouseDown();
    } else {
        OnMouseUp();
        if (event && ExUIRichCommon::onEventClick()) ExUIRichCommon::SendGameEvent(event->id, event->params);
    }
    // Owner and node are read after the click handler has run, as the handler may have cleared
    // this span.
    ExUIRichLabel* label = owner.get();
    if (!label || !richNode_) return;
    for (ExUIRSBase* span : label->GetRSListAtEvent(richNode_->event.get())) {
        if (!span) continue;
        if (pressed)
            span->OnMouseDown();
        else
            span->OnMouseUp();
    }
}

}  // namespace zt
