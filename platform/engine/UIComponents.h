#pragma once

#include <string>

#include "platform/engine/Component.h"

// The engine's own interface components (not the widget kit's), as far as
// scripts reach them: a button and a text.
namespace engine::UI {

class Button : public Behaviour {
public:
    bool interactable = true;
};

class Text : public Behaviour {
public:
    std::string text;
};

}  // namespace engine::UI
