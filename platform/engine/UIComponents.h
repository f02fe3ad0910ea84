#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

// The engine's own interface components (not the widget kit's), as far as
// scripts reach them: a button, a text and an image.
namespace engine::UI {

class Button : public Behaviour {
public:
    bool interactable = true;
};

class Text : public Behaviour {
public:
    std::string text;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

// The sprite is kept by name.
class Image : public Behaviour {
public:
    std::string sprite;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace engine::UI
