#pragma once

#include <cstdint>
#include <vector>

namespace zt {

class ConfEquipEngraveData;
class ConfEquipEngraveInfo;
class ConfEquipEngraveResonateInfo;
class ConfEngraveResonate;

// Engrave settings per slot type and the eight-diagram resonance kinds.
class ConfEquipEngraveDataEx {
public:
    static constexpr const char* EngraveDataName = "ConfEquipEngraveData";

    // Fetched on first use and kept.
    static const ConfEquipEngraveData* get_EngraveData();
    static const ConfEquipEngraveInfo* GetEngraveInfoByEquipType(std::int32_t equipType);
    static const std::vector<ConfEngraveResonate>* GetEngraveResonateInfoByEquipType(std::int32_t equipType);
    static const ConfEquipEngraveResonateInfo* GetEngraveResonateInfo(std::int32_t resonateType);
};

}  // namespace zt
