#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace zt {

class EquipSlot;
namespace pb {
class PBGemData;
}

// Manager of the gems set in the worn equipment. For now it knows no gem
// holes and offers no better gem.
class GemManager : public Singleton<GemManager> {
public:
    void InitData() {}
    const EquipSlot* GetGemHoleData(std::int32_t) const { return nullptr; }
    bool IsHaveBetterGem(const pb::PBGemData*, std::int32_t) const { return false; }
    bool IsShowRedReminder() const { return false; }
};

}  // namespace zt
