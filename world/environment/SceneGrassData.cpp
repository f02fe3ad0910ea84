/*
 * Holds a fixed ring of push points, animates their strength and uploads the changed ones to
 * materials. Posting and fading mark a slot dirty and raise one flag for the whole set; without
 * that flag the upload returns early.
 */
#include "world/environment/SceneGrassData.h"

#include <memory>

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
std::unique_ptr<SceneGrassData>& Slot() {
    static std::unique_ptr<SceneGrassData> slot;
    static const bool registered = [] {
        // Registered once, on first use. A reset destroys the instance, so a pointer from
        // GetInstance is valid only until then.
        engine::StaticState::AddResetHook([] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}
}  // namespace

SceneGrassData* SceneGrassData::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SceneGrassData>();
    return slot.get();
}

SceneGrassData::SceneGrassData() {
    for (int i = 0; i < SlotCount; ++i) propNames[i] = PropertyPrefix + std::to_string(i);
}

void SceneGrassData::PostPointInfo(const engine::Vector3& pos, float strength) {
    points[nextSlot] = engine::Vector4(pos.x, pos.y, pos.z, 0.0f);
    states[nextSlot] = 1;
    strengths[nextSlot] = strength;
    dirty[nextSlot] = true;
    // After slot 39 comes slot 0, so a 41st post overwrites the first, even one still visible.
    nextSlot = (nextSlot + 1) % SlotCount;
    isDataChanged = true;
}

void SceneGrassData::Fade(float dt) {
    for (int i = 0; i < SlotCount; ++i) {
        engine::Vector4& point = points[i];
        if (states[i] == 1) {
            point.w += dt * RiseSpeed;
            // With a strength of 2.5 and a dt of 0.1, w goes 1, 2, then 3 capped to 2.5, and the
            // slot starts falling by 0.4 a call.
            if (point.w > strengths[i]) {
                point.w = strengths[i];
                states[i] = 2;
            }
        } else if (states[i] == 2) {
            if (point.w > 0.0f) {
                point.w -= dt * FadeSpeed;
                // Snapped to exact zero so that the next call finds the slot faded out and does
                // not mark it dirty.
                if (point.w < FadeFloor) point.w = 0.0f;
            } else if (engine::Mathf::Approximately(point.w, 0.0f)) {
                continue;  // faded out: quiet until the slot is posted again
            } else {
                point = engine::Vector4();
                states[i] = 0;
            }
        } else {
            continue;
        }
        dirty[i] = true;
        isDataChanged = true;
    }
}

void SceneGrassData::PostPointData(const std::vector<engine::MaterialPtr>* mats) {
    if (!mats || !isDataChanged || mats->empty()) return;
    isDataChanged = false;
    for (size_t m = mats->size(); m-- > 0;) {
        const engine::MaterialPtr& material = (*mats)[m];
        if (!material) continue;
        for (int i = 0; i < SlotCount; ++i) {
            if (!dirty[i]) continue;
            material->SetVector(propNames[i], points[i]);
            // Index 0 is visited last, so the flag survives until the other materials have had the
            // value.
            if (m == 0) dirty[i] = false;
        }
    }
}

void SceneGrassData::Clear() {
    points.fill(engine::Vector4());
    states.fill(0);
    strengths.fill(0.0f);
    dirty.fill(false);
    nextSlot = 0;
    isDataChanged = false;
}

}  // namespace zt
