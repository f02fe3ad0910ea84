#pragma once

#include "platform/engine/Camera.h"
#include "platform/widgets/UITweener.h"

namespace zt {

class UITable;

// Tweens the field of view of the object's camera in whole degrees, and can
// make the table above reposition after every step.
class TweenCameraView : public UITweener {
public:
    float from = 100.0f;
    float to = 100.0f;
    bool updateTable = false;

    engine::Camera* cachedCamera();
    // 0 without a camera.
    float value();
    void set_value(float degrees);
    float fieldView() { return value(); }
    void set_fieldView(float degrees) { set_value(degrees); }

    static TweenCameraView* Begin(engine::Camera* camera, float duration, float fieldOfView);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { set_value(from); }
    void SetCurrentValueToEnd() { set_value(to); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Ref<engine::Camera> mCam;
    engine::Ref<UITable> mTable;
};

}  // namespace zt
