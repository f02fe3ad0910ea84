/*
 * Drives a camera's field of view from a tween: each update blends from and to, rounds the result
 * and writes it through the cached camera. When updateTable is set, it then flags the table found
 * through the parents for repositioning.
 */
#include "ui/tween/TweenCameraView.h"

#include <cmath>

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UITable.h"

namespace zt {

engine::Camera* TweenCameraView::cachedCamera() {
    if (!mCam) mCam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    return mCam.get();
}

float TweenCameraView::value() {
    engine::Camera* camera = cachedCamera();
    return camera ? camera->fieldOfView : 0.0f;
}

void TweenCameraView::set_value(float degrees) {
    if (engine::Camera* camera = cachedCamera()) camera->fieldOfView = degrees;
}

// Between 60 and 90, a factor of 0.25 gives 67.5, which is written as 68.
void TweenCameraView::OnUpdate(float factor, bool) {
    // Whole degrees only, halves to even as the runtime's rounding does.
    set_value(std::nearbyint((1.0f - factor) * from + factor * to));
    if (!updateTable) return;
    if (!mTable) {
        mTable = engine::Ref<UITable>(gameObject()->GetComponentInParent<UITable>());
        if (!mTable) {
            // Clearing the flag stops the parent search from being repeated on each later step.
            updateTable = false;
            return;
        }
    }
    mTable->repositionNow = true;
}

TweenCameraView* TweenCameraView::Begin(engine::Camera* camera, float duration, float fieldOfView) {
    if (!camera) return nullptr;
    auto* tween = UITweener::Begin<TweenCameraView>(camera->gameObject(), duration);
    tween->from = camera->fieldOfView;
    tween->to = fieldOfView;
    // Called last, once from and to hold their values.
    tween->EndAtOnceWithoutDuration(duration);
    return tween;
}

ZT_SCRIPT(TweenCameraView, UITweener) {
    t.Field("from", &TweenCameraView::from);
    t.Field("to", &TweenCameraView::to);
    t.Field("updateTable", &TweenCameraView::updateTable);
}

}  // namespace zt
