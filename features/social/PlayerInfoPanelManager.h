#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/player_view.pb.h"
#include "protocol/records/equip_slot.pb.h"

namespace zt {

class ConfEquipBaseProperty;
class ConfPackPropAttributes;
class Pet;

// What the client knows of the player whose information is being viewed:
// the last accepted full-information answer (base, properties, equipment,
// pet and mounts), the values the player info window and the tip panels
// draw from it, and the mount chosen on the mount panel. One player at a
// time; each accepted answer replaces all of it, and nothing is cleared on
// reconnection or logout.
class PlayerInfoPanelManager : public Singleton<PlayerInfoPanelManager> {
public:
    static constexpr const char* PanelName = "UIplayerinfo_panel";
    static constexpr const char* ConfigName = "ConfPackPropAttributes";
    static constexpr int EventMountSelected = 9052;
    static constexpr int SlotCount = 10;


    // The entry point of the interaction menu and the team's quick action.
    static void SendGetPlayerInfoRequest(std::int32_t roleId);
    // Stores an answer and opens the window; a refused one changes nothing.
    void OnPlayerInfoResponse(const pb::PBMsgS2CPlayerInfoResponse* record);

    std::int32_t get_RoleID() const { return roleId_; }
    // Null before the viewed player's information arrived.
    const pb::PBMsgPlayerInfoRoleBase* get_Base_Info() const { return baseInfo_.get(); }
    const pb::PBMsgPlayerInfoRoleProp* get_Prop_Info() const { return propInfo_.get(); }
    const pb::PBMsgPlayerInfoRoleEquip* get_Equip_Info() const { return equipInfo_.get(); }
    Pet* get_PetInfo() const { return pet_.get(); }
    void set_PetInfo(std::shared_ptr<Pet> pet);
    // Fetched on first use and kept; a missing object is asked for again.
    const ConfPackPropAttributes* get_Conf();

    // Null before the base information arrived or when it carries none.
    const pb::PBPlayerMainData* GetPlayerMainData() const {
        return baseInfo_ && baseInfo_->has_main_data() ? &baseInfo_->main_data() : nullptr;
    }
    // The first worn slot of the type; null or 0 without one.
    const pb::PBItem* GetEquipByType(std::int32_t slotType) const;
    const pb::PBSlotData* GetEquipSlotDataByType(std::int32_t slotType) const;
    std::int32_t GetEquipSlotPowerByType(std::int32_t slotType) const;
    // The lowest strengthen level over the slots that have one (100 without
    // any) and how many of their rolls were full ones.
    std::int32_t GetCurStrengthenResonantLev(std::int32_t& count) const;
    // How many slots are strengthened above `level`.
    std::int32_t GetNextLevelProgress(std::int32_t level) const;
    // The viewed player's inlaid gems of at least `level`, over every slot known.
    std::int32_t GetCurResonantGemCount(std::int32_t level) const;
    static std::int32_t GetAttackTypeByOcc(std::int32_t occupation);
    // The state of the first property of that type; 0 without one or without property data.
    std::int32_t GetPropValueByType(std::int32_t type) const;
    // The attribute line's value of a special key over the viewed player;
    // empty for any other key.
    std::string GetAttributeStr(std::string key) const;

    // --- mounts ---------------------------------------------------------------
    // In the configured mount order, unconfigured mounts left out.
    const std::vector<const pb::PBMount*>& GetPlayerAllMountInfo() const { return mountList_; }
    std::int32_t GetPlayerMountPower() const { return mountInfo_ ? mountInfo_->total_power() : 0; }
    bool HasMountInfo() const { return !mountList_.empty(); }
    void OnSelectPlayerActivateMount();
    // Raises 9052 when the selection changes.
    void OnSelectPlayerMount(const pb::PBMount* mount);
    bool IsSeletPlayerMount(std::int32_t mountId) const { return selected_ && selected_->mount_id() == mountId; }
    const pb::PBMount* GetCurSelPlayerMountInfo() const { return selected_; }
    // Every listed mount's and unlocked mount equipment's properties summed by
    // type; none without mount info.
    std::optional<std::vector<ConfEquipBaseProperty>> GetPlayerMountTotalProperty() const;

    // The character-sheet views set parts of the viewed player directly.
    void SetViewedPlayerProps(std::shared_ptr<const pb::PBMsgPlayerInfoRoleProp> propInfo) {
        propInfo_ = std::move(propInfo);
    }
    void SetViewedPlayer(std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo,
                         const std::map<std::int32_t, pb::PBSlotData>& slots);

private:
    const pb::PBEquipSlot* FindSlot(std::int32_t slotType) const;

    std::int32_t roleId_ = 0;
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleBase> baseInfo_;
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleProp> propInfo_;
    std::shared_ptr<const pb::PBMsgPlayerInfoRoleEquip> equipInfo_;
    std::shared_ptr<const pb::PBMsgPlayerMountInfo> mountInfo_;
    // Point into mountInfo_, which lives as long as they do.
    std::vector<const pb::PBMount*> mountList_;
    const pb::PBMount* selected_ = nullptr;
    std::shared_ptr<Pet> pet_;
    const ConfPackPropAttributes* conf_ = nullptr;
};

}  // namespace zt
