#pragma once

#include "world/PlayerEntity.h"

namespace zt {

// The player's own entity.
class UserEntity : public PlayerEntity {
public:
    // True while the buff state holds a transformation buff; no buff state
    // means no transformation.
    bool HasTransformBuff() const { return hasBuffState_ && transformBuff_; }

    void SetBuffState(bool hasBuffState, bool transformBuff) {
        hasBuffState_ = hasBuffState;
        transformBuff_ = transformBuff;
    }

private:
    bool hasBuffState_ = false;
    bool transformBuff_ = false;
};

}  // namespace zt
