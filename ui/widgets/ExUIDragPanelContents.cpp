/*
 * Relays touch input on scroll content to one ExUIDraggablePanel. Awake turns the old panel
 * reference into draggablePanel and hooks the child colliders; Start searches the parents only if
 * that left nothing. On_Press and On_Drag are the listener entry points: they drop the sender and
 * join OnPress and OnDrag, where the enabled and active checks sit.
 */
#include "ui/widgets/ExUIDragPanelContents.h"

#include "platform/engine/Collider.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/widgets/ExUIDraggablePanel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

void ExUIDragPanelContents::Awake() {
    if (panel) {
        if (!draggablePanel) {
            engine::GameObject* owner = panel->gameObject();
            draggablePanel = owner->GetComponent<ExUIDraggablePanel>();
            if (!draggablePanel) draggablePanel = owner->AddComponent<ExUIDraggablePanel>();
        }
        panel = nullptr;
    }
    SetChildBoxCllider();
}

void ExUIDragPanelContents::Start() {
    if (!draggablePanel) draggablePanel = NGUITools::FindInParents<ExUIDraggablePanel>(gameObject());
}

// Hooks the colliders present at the call, so rows added later need another call.
void ExUIDragPanelContents::SetChildBoxCllider() {
    for (engine::BoxCollider* box : gameObject()->GetComponentsInChildren<engine::BoxCollider>()) {
        engine::GameObject* go = box->gameObject();
        // This object's own OnPress and OnDrag already handle its events.
        if (go == gameObject()) continue;
        UIEventListener* listener = UIEventListener::Get(go);
        listener->onPress = UIEventListener::BoolDelegate(this, &ExUIDragPanelContents::On_Press);
        listener->onDrag = UIEventListener::VectorDelegate(this, &ExUIDragPanelContents::On_Drag);
    }
}

void ExUIDragPanelContents::OnPress(bool pressed) {
    if (enabled() && gameObject()->activeSelf() && draggablePanel) draggablePanel->Press(pressed);
}

void ExUIDragPanelContents::OnDrag(engine::Vector2) {
    // The panel reads the touch itself.
    if (enabled() && gameObject()->activeSelf() && draggablePanel) draggablePanel->Drag();
}

void ExUIDragPanelContents::On_Press(engine::GameObject*, bool pressed) { OnPress(pressed); }

void ExUIDragPanelContents::On_Drag(engine::GameObject*, engine::Vector2 delta) { OnDrag(delta); }

}  // namespace zt
