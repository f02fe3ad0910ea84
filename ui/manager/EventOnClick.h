#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Taps on a rich-text label: a tap on a link becomes a game event of the
// rich-text layer ("id,piece,piece..."), a tap beside the links goes to
// onClick, and every press and release to onPress.
class EventOnClick : public engine::MonoBehaviour {
public:
    using VoidDelegate = runtime::Delegate<void(engine::GameObject*)>;
    using BoolDelegate = runtime::Delegate<void(engine::GameObject*, bool)>;

    VoidDelegate onClick;
    BoolDelegate onPress;

    void OnClick();
    void OnPress(bool pressed);
    void OnDestroy() override { onClick = nullptr; }
};

}  // namespace zt
