#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class ConfEquipGem;
class ConfItemGem;
class EquipSlot;
namespace pb {
class PBGemData;
}

// What the client knows about gems: the bag's gems sorted best first, the
// gem holes of each equipment type with the player levels that open them,
// and the better-gem tests behind the promotion red points.
class GemManager : public Singleton<GemManager> {
public:
    static constexpr const char* ConfigName = "ConfEquipGem";
    static constexpr std::int32_t GemFamily = 5;

    void OnInit() override { get_confEquipGem(); }

    // Rebuilds the bag gem list: one entry per bag item of the gem family
    // with a gem record, higher level first, then lower gem type.
    void InitData() { SetGemList(); }
    void SetGemList();
    const std::vector<const ConfItemGem*>& get_GemList() const { return gemList_; }
    // Fetched by name on first use and kept.
    const ConfEquipGem* get_confEquipGem();

    // The hole data of an equipment type (the last match), or none.
    const EquipSlot* GetGemHoleData(std::int32_t equipType);
    // Whether a slot could take a better gem: an empty hole, an inlaid gem
    // below the best bag gem of the hole's type, or a hole the player's level
    // has opened that the server does not list yet.
    bool IsHaveBetterGem(const pb::PBGemData* gemData, std::int32_t equipType);
    // Any of the slots 1 to 10, tried in order.
    bool IsShowRedReminder();

private:
    std::vector<const ConfItemGem*> gemList_;
    const ConfEquipGem* conf_ = nullptr;
};

}  // namespace zt
