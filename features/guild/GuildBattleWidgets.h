#pragma once

#include <functional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// What the guild battle windows and HUD do to their widgets: each skips a
// widget the prefab lacks.
namespace zt::guildbattle {

// The colour of a winner's name and score.
inline constexpr engine::Color Winner{0.0f, 0.99f, 0.0f, 1.0f};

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

inline void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (UISprite* shown = sprite.get()) shown->set_spriteName(name);
}

inline void OnClick(engine::GameObject* root, const char* path, std::function<void()> handler) {
    engine::GameObject* button = ObjectCommon::GetChild(root, path);
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

template <class Owner>
void OnClick(engine::GameObject* root, const char* path, Owner* owner, void (Owner::*handler)()) {
    OnClick(root, path, [owner, handler] { (owner->*handler)(); });
}

}  // namespace zt::guildbattle
