/*
 * Runs immediate-mode panels without drawing. Scripted input waits under a control's name; in the
 * Render phase Frame calls OnGUI on the active panels, whose control calls take matching input
 * through Take and log themselves through Record. The finished list then becomes what lastFrame
 * returns. Input and lists share one static state, which a reset empties.
 */
#include "platform/engine/GUI.h"

#include <cstdio>
#include <map>
#include <optional>
#include <variant>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "platform/runtime/StringFormat.h"

namespace engine {

namespace {

using Input = std::variant<bool, std::string, float, int>;

struct GUIState {
    std::multimap<std::string, Input, std::less<>> pending;
    std::vector<GUIControl> building, last;
};

GUIState& State() {
    static GUIState state;
    static const bool hooked = [] {
        StaticState::AddResetHook([] { state = GUIState(); });
        return true;
    }();
    (void)hooked;
    return state;
}

// Inputs of one name lie side by side in the multimap in the order they were scripted, so the
// oldest one of type T is taken. An input of another type under that name is passed over and stays
// pending.
template <class T>
std::optional<T> Take(std::string_view name) {
    auto& pending = State().pending;
    for (auto it = pending.find(name); it != pending.end() && it->first == name; ++it)
        if (const T* value = std::get_if<T>(&it->second)) {
            T taken = *value;
            pending.erase(it);
            return taken;
        }
    return std::nullopt;
}

void Record(std::string kind, std::string_view name, std::string value, float width) {
    State().building.push_back({std::move(kind), std::string(name), std::move(value), width});
}

void Frame() {
    State().building.clear();
    for (GUIBehaviour* panel : GUIBehaviour::Instances())
        if (panel->isActiveAndEnabled()) panel->OnGUI();
    // Copied after the last panel, so a lastFrame call from within OnGUI still sees the previous
    // pass.
    State().last = State().building;
}

const bool installed = [] {
    FrameDriver::AddSystem(FramePhase::Render, &Frame);
    return true;
}();

}  // namespace

bool GUILayout::Toggle(bool value, std::string_view caption) {
    // Click and SetToggle both store a bool, so a Click on a toggle sets it on and does not flip
    // it.
    if (auto scripted = Take<bool>(caption)) value = *scripted;
    Record("toggle", caption, value ? "on" : "off", 0.0f);
    return value;
}

bool GUILayout::Button(std::string_view caption, float width) {
    const bool pressed = Take<bool>(caption).value_or(false);
    Record("button", caption, pressed ? "pressed" : "", width);
    return pressed;
}

std::string GUILayout::TextField(std::string_view name, const std::string& text, float width) {
    std::string value = Take<std::string>(name).value_or(text);
    Record("text", name, value, width);
    return value;
}

float GUILayout::HorizontalSlider(std::string_view name, float value, float min, float max, float width) {
    if (auto scripted = Take<float>(name)) value = *scripted;
    // The clamp covers the caller's value as well as a scripted one: in a range of 0 to 1,
    // Slide(name, 1.5f) returns 1.
    value = value < min ? min : value > max ? max : value;
    Record("slider", name, runtime::ToString(value), width);
    return value;
}

int GUILayout::SelectionGrid(std::string_view name, int selected, std::span<const std::string> captions, int) {
    // An index out of range is still used up: with three captions, Choose(name, 3) is taken and
    // selected stays as passed.
    if (auto scripted = Take<int>(name); scripted && *scripted >= 0 && *scripted < static_cast<int>(captions.size()))
        selected = *scripted;
    Record("grid", name, std::to_string(selected), 0.0f);
    return selected;
}

void GUILayout::Label(std::string_view text, float width) { Record("label", text, {}, width); }
void GUILayout::FlexibleSpace() { Record("space", {}, {}, 0.0f); }
void GUILayout::BeginHorizontal(float width) { Record("row", {}, {}, width); }
void GUILayout::EndHorizontal() { Record("end row", {}, {}, 0.0f); }

namespace {
std::string RectText(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g,%g,%g", r.x, r.y, r.width, r.height);
    return text;
}
}  // namespace

void GUI::DrawTexture(const Rect& position, const Texture* texture) {
    Record("texture", texture ? texture->name() : std::string(), RectText(position), position.width);
}

std::string GUI::TextArea(const Rect& position, const std::string& text) {
    // The current text doubles as the name, so Type must be given the text the area shows; the
    // record then carries the new value.
    std::string value = Take<std::string>(text).value_or(text);
    Record("text area", value, RectText(position), position.width);
    return value;
}

// Each call queues one more input, which waits until taken or reset: two clicks on one caption
// press the button on two successive calls.
void GUIScript::Click(std::string_view caption) { State().pending.emplace(std::string(caption), Input(true)); }
void GUIScript::SetToggle(std::string_view caption, bool on) { State().pending.emplace(std::string(caption), Input(on)); }
void GUIScript::Type(std::string_view name, std::string text) { State().pending.emplace(std::string(name), Input(std::move(text))); }
void GUIScript::Slide(std::string_view name, float value) { State().pending.emplace(std::string(name), Input(value)); }
void GUIScript::Choose(std::string_view name, int index) { State().pending.emplace(std::string(name), Input(index)); }
std::vector<GUIControl> GUIScript::lastFrame() { return State().last; }

}  // namespace engine
