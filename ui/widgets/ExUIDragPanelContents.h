#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace zt {

class ExUIDraggablePanel;
class UIPanel;

// Sits on content: its own presses and drags, and those of every box
// collider below it, go to the draggable panel, so buttons in a row start
// drags too.
class ExUIDragPanelContents : public engine::MonoBehaviour {
public:
    ExUIDraggablePanel* draggablePanel = nullptr;
    // Old data: the panel whose draggable panel to use.
    UIPanel* panel = nullptr;

    // Points every box collider below (not this object's own) at this
    // component, replacing the press and drag handlers set there.
    void SetChildBoxCllider();
    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void On_Press(engine::GameObject* go, bool pressed);
    void On_Drag(engine::GameObject* go, engine::Vector2 delta);

    void Awake() override;
    void Start() override;
};

}  // namespace zt
