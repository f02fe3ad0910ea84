#pragma once

namespace engine {
class GameObject;
}

namespace zt::testing {

// Object trees of the treasure views, with the child paths the views find.
class TreasurePanelBuilder {
public:
    // The three name layouts (3, 4 and 5 labels) under `root`.
    static void NamePlate(engine::GameObject* root);
    // The four state markers under `root`.
    static void Markers(engine::GameObject* root);
    // The treasure list section: list view with its row template (icon, name
    // plate, markers), the resonance button and level label.
    static engine::GameObject* ListSection();
    // The treasure window with its money labels, buttons, name plate,
    // markers and the unlock and upgrade views; no panel script yet.
    static engine::GameObject* Window();
    // The preview: name plate, level list (rows with a label and a
    // selection sprite), skill slot and description.
    static engine::GameObject* Preview();
    // The resonance window: level, count, attribute list, the fight
    // treasure's name plate, level name, skill description and slot.
    static engine::GameObject* Resonance();
    // The advance window: level, skill description, cost grid with its slot
    // template, currency label, placeholder and upgrade button.
    static engine::GameObject* Advance();
};

}  // namespace zt::testing
