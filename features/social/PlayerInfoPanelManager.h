#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/Singleton.h"
#include "protocol/messages/player_view.pb.h"
#include "protocol/records/equip_slot.pb.h"

namespace zt {

// What the client knows of the player whose information is being viewed:
// the base information and the slot data of the worn places. For now it
// holds what it is given; nothing fills it from the network yet.
class PlayerInfoPanelManager : public Singleton<PlayerInfoPanelManager> {
public:
    // Null before the viewed player's information arrived.
    const pb::PBMsgPlayerInfoRoleBase* get_Base_Info() const { return baseInfo_.get(); }
    // Null when the viewed player has no data for the slot.
    const pb::PBSlotData* GetEquipSlotDataByType(std::int32_t equipType) const {
        const auto it = slots_.find(equipType);
        return it == slots_.end() ? nullptr : &it->second;
    }
    // The viewed player's inlaid gems of at least `level`, over every slot known.
    std::int32_t GetCurResonantGemCount(std::int32_t level) const;
    void SetViewedPlayer(std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo,
                         std::map<std::int32_t, pb::PBSlotData> slots) {
        baseInfo_ = std::move(baseInfo);
        slots_ = std::move(slots);
    }
    void Clear() override {
        baseInfo_.reset();
        slots_.clear();
    }

private:
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo_;
    std::map<std::int32_t, pb::PBSlotData> slots_;
};

}  // namespace zt
