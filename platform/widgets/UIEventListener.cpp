/*
 * Gives an object its listener, reusing one already there; a null object gives null.
 */
#include "platform/widgets/UIEventListener.h"

namespace zt {

UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    UIEventListener* listener = go->GetComponent<UIEventListener>();
    return listener ? listener : go->AddComponent<UIEventListener>();
}

}  // namespace zt
