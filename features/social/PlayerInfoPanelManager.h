#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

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
    // The attribute line's value of a special key over the viewed player;
    // empty for any other key.
    std::string GetAttributeStr(std::string key) const;
    // Null before the base information arrived or when it carries none.
    const pb::PBPlayerMainData* GetPlayerMainData() const {
        return baseInfo_ && baseInfo_->has_main_data() ? &baseInfo_->main_data() : nullptr;
    }
    // The state of the first property of that type; 0 without one or without property data.
    std::int32_t GetPropValueByType(std::int32_t type) const;
    void SetViewedPlayerProps(std::shared_ptr<const pb::PBMsgPlayerInfoRoleProp> propInfo) {
        propInfo_ = std::move(propInfo);
    }
    void SetViewedPlayer(std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo,
                         std::map<std::int32_t, pb::PBSlotData> slots) {
        baseInfo_ = std::move(baseInfo);
        slots_ = std::move(slots);
    }
    void Clear() override {
        baseInfo_.reset();
        propInfo_.reset();
        slots_.clear();
    }

private:
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo_;
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleProp> propInfo_;
    std::map<std::int32_t, pb::PBSlotData> slots_;
};

}  // namespace zt
