#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/items/ConsumeManager.h"

namespace zt {

class ConfItemBase;
class ConfPetCommonDuan;
class ConfPetDuanDan;

// One duan-dan choice of the pet's current duan: the row of its type, the
// duan it leads to on success and the item and currency it costs.
class PetDuanDan {
public:
    static PetDuanDan CreatePetDuanDan(std::int32_t duan, std::int32_t type);
    // The bag holds enough of the item; false without an item entry.
    bool get_IsConsumeEnough() const;

    std::int32_t type = 0;
    const ConfPetDuanDan* confDuanDan = nullptr;
    const ConfPetCommonDuan* confCurDuan = nullptr;
    const ConfPetCommonDuan* confUpDuan = nullptr;
    std::int32_t itemTid = 0;
    const ConfItemBase* itemConf = nullptr;
    std::optional<ConsumeInfo> itemConsume;
    std::optional<ConsumeInfo> currencyConsume;
    std::string consume;
};

}  // namespace zt
