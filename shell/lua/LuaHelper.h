/*
 * Finds a button or text component on an object and answers nullptr for a null object, so scripts
 * need no check before the call.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/UIComponents.h"

namespace zt {

// Component look-ups offered to scripts.
class LuaHelper {
public:
    static engine::UI::Button* GetButton(const engine::GameObject* go) {
        return go ? go->GetComponent<engine::UI::Button>() : nullptr;
    }
    static engine::UI::Text* GetText(const engine::GameObject* go) {
        return go ? go->GetComponent<engine::UI::Text>() : nullptr;
    }
};

}  // namespace zt
