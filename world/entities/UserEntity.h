#pragma once

#include <memory>

#include "world/ai/AIController.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

// The player's own entity (type 0), always in slot 0 of the entity list.
class UserEntity : public PlayerEntity {
public:
    UserEntity() : PlayerEntity(0) {}

    int get_GetLayerMask() const override { return LayerUtils::UserLayer(); }

    // Handed from an old user entity to its replacement.
    const std::shared_ptr<AIController>& get_AIController() const { return aiController_; }
    void set_AIController(std::shared_ptr<AIController> controller) { aiController_ = std::move(controller); }

    // True while the buff state holds a transformation buff; no buff state
    // means no transformation.
    bool HasTransformBuff() const { return hasBuffState_ && transformBuff_; }
    void SetBuffState(bool hasBuffState, bool transformBuff) {
        hasBuffState_ = hasBuffState;
        transformBuff_ = transformBuff;
    }

private:
    std::shared_ptr<AIController> aiController_;
    bool hasBuffState_ = false;
    bool transformBuff_ = false;
};

}  // namespace zt
