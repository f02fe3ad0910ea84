#pragma once

#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Movement notifications of the player's input sources.
using MoveStartHandler = runtime::Delegate<void()>;
using MoveHandler = runtime::Delegate<void(const engine::Vector3& direction)>;
using MoveEndHandler = runtime::Delegate<void()>;
using SpeedModiferHandle = runtime::Delegate<void(float change)>;

}  // namespace zt
