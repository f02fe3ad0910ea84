#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Tracked.h"

namespace engine {

// A script that lays out an immediate-mode panel every frame: the engine
// calls OnGUI of each enabled one after rendering.
class GUIBehaviour : public MonoBehaviour, public detail::Tracked<GUIBehaviour> {
public:
    virtual void OnGUI() {}
};

// One control as a panel laid it out this frame.
struct GUIControl {
    // "toggle", "button", "text", "slider", "grid", "label", "space", "row",
    // "end row"; placed ones: "texture", "text area" (value "x,y,w,h")
    std::string kind;
    std::string name;  // the caption, or the field's name
    std::string value;  // what it showed, as text
    float width = 0.0f;
};

// Immediate-mode controls. Nothing is drawn: each call is recorded, and what
// the user does is scripted (GUIScript) and answered by the next call to the
// control of that name.
class GUILayout {
public:
    static bool Toggle(bool value, std::string_view caption);
    static bool Button(std::string_view caption, float width = 0.0f);
    static std::string TextField(std::string_view name, const std::string& text, float width = 0.0f);
    static float HorizontalSlider(std::string_view name, float value, float min, float max, float width = 0.0f);
    static int SelectionGrid(std::string_view name, int selected, std::span<const std::string> captions, int columns);
    static void Label(std::string_view text, float width = 0.0f);
    static void FlexibleSpace();
    static void BeginHorizontal(float width = 0.0f);
    static void EndHorizontal();
};

class Texture;

// Controls at a fixed place on the screen, recorded as the layout ones are.
class GUI {
public:
    static void DrawTexture(const Rect& position, const Texture* texture);
    static std::string TextArea(const Rect& position, const std::string& text);
};

// The user of the panels, as tests and tools script it: each input is taken
// once, by the next control of its name.
class GUIScript {
public:
    static void Click(std::string_view caption);
    static void SetToggle(std::string_view caption, bool on);
    static void Type(std::string_view name, std::string text);
    static void Slide(std::string_view name, float value);
    static void Choose(std::string_view name, int index);
    // The controls of the last OnGUI pass, in layout order.
    static std::vector<GUIControl> lastFrame();
};

}  // namespace engine
