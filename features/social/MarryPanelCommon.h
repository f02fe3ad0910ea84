#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "features/social/MarryManager.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"

// The small steps every marriage panel takes, so the panels read alike.
namespace zt::marrypanel {

inline MarryManager* Marry() { return Singleton<MarryManager>::GetInstance(); }

// A text of the marriage texts' group.
inline std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MarryManager::TextGroup, key);
}

// A missing button is left unbound: the prefab decides which buttons exist.
inline void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace zt::marrypanel
