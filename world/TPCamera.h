#pragma once

#include <string>

#include "core/SingletonBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

// The third-person game camera; for now it keeps its state name and target.
class TPCamera : public SingletonBase<TPCamera> {
public:
    void ChangeState(const std::string& state) { state_ = state; }
    void CopyDummySetting() { ++dummyCopies_; }
    // The camera follows one object and stops moving while it is cleared.
    void SetTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* target() const { return target_.get(); }
    const std::string& state() const { return state_; }
    int dummyCopies() const { return dummyCopies_; }

private:
    std::string state_;
    engine::Ref<engine::Transform> target_;
    int dummyCopies_ = 0;
};

}  // namespace zt
