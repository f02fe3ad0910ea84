#pragma once

#include <memory>

#include "world/MoveHandlers.h"

namespace zt {

// The player's input sources as the input hub owns them; the shell's touch
// and keyboard sources implement these, and the shell installs their makers
// (CustomManager::SetInputMakers).
class IMoveInput {
public:
    MoveStartHandler moveStart;
    MoveHandler move;
    MoveEndHandler moveEnd;

    virtual ~IMoveInput() = default;
    virtual void OnInit() = 0;
    virtual void set_active(bool value) = 0;
};

class IKeyMoveInput : public IMoveInput {
public:
    SpeedModiferHandle speedModifier;

    virtual void OnUpdate() = 0;
};

class ITouchMoveInput : public IMoveInput {
public:
    virtual void ModifyScreen_Reciprocal(bool reset, float delta) = 0;
};

// Either may be missing: that source is then not made.
struct MoveInputMakers {
    std::unique_ptr<ITouchMoveInput> (*touch)() = nullptr;
    std::unique_ptr<IKeyMoveInput> (*keys)() = nullptr;
};

}  // namespace zt
