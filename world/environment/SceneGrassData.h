#pragma once

#include <array>

#include "platform/engine/StaticState.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace zt {

// The one buffer of grass push points of the run: 40 slots written round
// robin by moving characters near the player. The fading and the copy into
// the grass materials belong to the scene's grass component.
class SceneGrassData {
public:
    static constexpr int SlotCount = 40;

    static SceneGrassData* GetInstance() {
        static SceneGrassData* instance = [] {
            engine::StaticState::AddResetHook([] { GetInstance()->Clear(); });
            return new SceneGrassData();
        }();
        return instance;
    }

    void PostPointInfo(const engine::Vector3& pos, float strength) {
        const auto slot = static_cast<size_t>(nextSlot);
        points[slot] = engine::Vector4(pos.x, pos.y, pos.z, 0);
        states[slot] = 1;
        strengths[slot] = strength;
        dirty[slot] = true;
        nextSlot = (nextSlot + 1) % SlotCount;
        IsDataChanged = true;
    }
    void Clear() {
        points.fill(engine::Vector4());
        states.fill(0);
        strengths.fill(0);
        dirty.fill(false);
        nextSlot = 0;
        IsDataChanged = false;
    }

    std::array<engine::Vector4, SlotCount> points{};
    std::array<int, SlotCount> states{};
    std::array<float, SlotCount> strengths{};
    std::array<bool, SlotCount> dirty{};
    int nextSlot = 0;
    bool IsDataChanged = false;
};

}  // namespace zt
