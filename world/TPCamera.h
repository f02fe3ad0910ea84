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

    // The camera when one exists (nothing is made by asking).
    static TPCamera* get_instance() { return HasInstance() ? GetInstance() : nullptr; }
    // 2 locked behind the player, 1 free.
    void set_cameraView(int view) { cameraView_ = view; }
    int cameraView() const { return cameraView_; }
    // Zoom (positive brings the camera closer) and turn, summed as asked.
    void SetDistance(float delta) { distanceChange_ += delta; ++distanceCalls_; }
    void SetRotation(float x, float y) { rotationX_ += x; rotationY_ += y; ++rotationCalls_; }
    float distanceChange() const { return distanceChange_; }
    int distanceCalls() const { return distanceCalls_; }
    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    int rotationCalls() const { return rotationCalls_; }

private:
    std::string state_;
    engine::Ref<engine::Transform> target_;
    int dummyCopies_ = 0;
    int cameraView_ = 2;
    float distanceChange_ = 0.0f, rotationX_ = 0.0f, rotationY_ = 0.0f;
    int distanceCalls_ = 0, rotationCalls_ = 0;
};

}  // namespace zt
