#pragma once

#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace engine {
enum class KeyCode : int;
}

namespace zt {

// Shared callback signatures, so features can hand a callback to a dialog, a
// progress bar or a start-up step without declaring a type of their own.
struct CommonDelegate {
    using VoidDelegate = runtime::Delegate<void()>;
    using BoolDelegate = runtime::Delegate<void(bool)>;
    using IntDelegate = runtime::Delegate<void(int32_t)>;
    using FloatDelegate = runtime::Delegate<void(float)>;
    using VectorDelegate = runtime::Delegate<void(engine::Vector2)>;
    using KeyCodeDelegate = runtime::Delegate<void(engine::KeyCode)>;
    using ObjectDelegate = runtime::Delegate<void(const runtime::Box&)>;
    // The caller hands the argument list over with the callback and gets it back when it fires.
    using ParamDelegate = runtime::Delegate<void(const runtime::BoxArray& args)>;
    using SceneDelegate = runtime::Delegate<void(const runtime::Box&, bool, const runtime::BoxArray& args)>;
};

using DelegateVoidVoid = runtime::Delegate<void()>;
using DelegateVoidInt = runtime::Delegate<void(int32_t)>;
using DelegateIntVoid = runtime::Delegate<int32_t()>;
using DelegateIntInt = runtime::Delegate<int32_t(int32_t)>;

}  // namespace zt
