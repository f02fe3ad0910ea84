/*
 * Wraps the singletons behind guild data, static texts, message codes and panel switching in short
 * inline calls, and adds helpers that change widgets. The widget helpers test their pointer first,
 * so the result of a child lookup can be passed straight in. The singleton wrappers do no such
 * test and use the instance they are given at once.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "core/SingleManager.h"
#include "features/guild/GuildController.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The small steps every guild window takes, so the windows read alike.
namespace zt::guildpanel {

inline GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }
inline Guild* OwnGuild() { return Guilds()->GetGuild(); }

inline std::string Text(int kind, const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(kind, key);
}

inline void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }
// A code whose text takes arguments.
template <class... Args>
void ShowCode(int code, Args&&... args) {
    // The arguments are boxed in the order given. A call with a code alone takes the plain
    // overload above, which passes an empty array.
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::MakeBoxArray(std::forward<Args>(args)...));
}

inline void ShowPanel(const std::string& name, bool show, const std::string& fromPanel = {},
                      const runtime::BoxArray& args = {}) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, show, fromPanel, args);
}

// A missing button is left unbound: the prefab decides which buttons exist.
inline void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    // The clicked object is dropped, so an action must capture what it works on, and those
    // captures must stay valid for as long as the object can be clicked.
    ZtUIEventListener::Get(object)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace zt::guildpanel
