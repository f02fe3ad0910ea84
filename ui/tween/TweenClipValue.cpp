/*
 * Animates the width or height of a panel's clip region, rounded to whole units. Without a panel,
 * reads give 0 and writes do nothing.
 */
#include "ui/tween/TweenClipValue.h"

#include <cmath>

#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

UIPanel* TweenClipValue::cachedPanel() {
    if (!mPanel) mPanel = engine::Ref<UIPanel>(GetComponent<UIPanel>());
    return mPanel.get();
}

float TweenClipValue::clipValue() {
    UIPanel* panel = cachedPanel();
    if (!panel) return 0.0f;
    const engine::Vector4 region = panel->baseClipRegion();
    return clipDimension == 1 ? region.z : region.w;
}

void TweenClipValue::set_clipValue(float value) {
    UIPanel* panel = cachedPanel();
    if (!panel) return;
    // The region is read whole and written back whole, so the components not being tweened keep
    // their current values.
    engine::Vector4 region = panel->baseClipRegion();
    (clipDimension == 1 ? region.z : region.w) = value;
    panel->set_baseClipRegion(region);
}

void TweenClipValue::OnUpdate(float factor, bool) {
    // From 100 to 205, the midpoint 152.5 becomes 152, as halves go to even.
    set_clipValue(std::nearbyint((1.0f - factor) * from + factor * to));
}

ZT_SCRIPT(TweenClipValue, UITweener) {
    t.Field("clipDimension", &TweenClipValue::clipDimension);
    t.Field("from", &TweenClipValue::from);
    t.Field("to", &TweenClipValue::to);
}

}  // namespace zt
