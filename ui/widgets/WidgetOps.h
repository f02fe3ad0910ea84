#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// What windows do to the widgets they found: each operation skips a widget
// the prefab lacks, so a window stays usable with a partial layout.
namespace zt::widgets {

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text, const engine::Color& color) {
    if (UILabel* shown = label.get()) {
        shown->set_text(text);
        shown->set_color(color);
    }
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* shown = object.get()) shown->SetActive(active);
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The object of a component.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool active) {
    if (T* shown = widget.get()) shown->gameObject()->SetActive(active);
}

inline void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (UISprite* shown = sprite.get()) shown->set_spriteName(name);
}

// Runs `handler` on a click of the child at `path`.
inline void OnClick(engine::GameObject* root, const char* path, std::function<void()> handler) {
    if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

template <class Owner>
void OnClick(engine::GameObject* root, const char* path, Owner* owner, void (Owner::*handler)()) {
    OnClick(root, path, [owner, handler] { (owner->*handler)(); });
}

}  // namespace zt::widgets
