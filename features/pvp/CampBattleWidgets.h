#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// What the camp battle's panels do to their widgets: each skips a widget the
// prefab lacks.
namespace zt::campbattle {

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* shown = object.get()) shown->SetActive(active);
}

// The object of a component.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool active) {
    if (T* shown = widget.get()) shown->gameObject()->SetActive(active);
}

inline void OnClick(engine::GameObject* root, const char* path, std::function<void()> handler) {
    if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

}  // namespace zt::campbattle
