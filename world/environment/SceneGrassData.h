#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace zt {

// The push points that bend the grass: 40 slots shared by the whole run,
// filled round-robin. A posted point rises to its strength (10 per second)
// and then fades out (4 per second); changed slots are sent to the grass
// materials as shader vectors (xyz the position, w the strength).
class SceneGrassData {
public:
    static constexpr int SlotCount = 40;
    static constexpr const char* PropertyPrefix = "_GrassPush";
    static constexpr float RiseSpeed = 10.0f;
    static constexpr float FadeSpeed = 4.0f;
    static constexpr float FadeFloor = 0.05f;

    static SceneGrassData* GetInstance();

    void PostPointInfo(const engine::Vector3& pos, float strength);
    // Advances every slot by one frame of dt seconds.
    void Fade(float dt);
    // Sends the dirty slots to every material (from the last to the first).
    void PostPointData(const std::vector<engine::MaterialPtr>* mats);
    void Clear();

    bool get_IsDataChanged() const { return isDataChanged; }
    // Whatever is asked, the flag is cleared.
    void set_IsDataChanged(bool) { isDataChanged = false; }

    std::array<engine::Vector4, SlotCount> points{};
    std::array<int, SlotCount> states{};  // 0 free, 1 rising, 2 falling
    std::array<float, SlotCount> strengths{};
    std::array<bool, SlotCount> dirty{};
    std::array<std::string, SlotCount> propNames;
    int nextSlot = 0;

    SceneGrassData();

private:
    bool isDataChanged = false;
};

}  // namespace zt
