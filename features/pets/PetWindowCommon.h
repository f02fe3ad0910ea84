#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Singleton.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"

// The small steps every pet window takes, so the windows read alike.
namespace zt::petwindow {

inline UserPetMgr* Pets() { return Singleton<UserPetMgr>::GetInstance(); }

inline std::string Text(int group, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

// A missing button is left unbound: the prefab decides which buttons exist.
inline void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

inline void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace zt::petwindow
