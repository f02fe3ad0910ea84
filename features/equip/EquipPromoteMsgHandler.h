/*
 * Declares the message handler for strengthening, stamping, refining, engraving and raising the
 * stage of equipment. The requests are static and take plain numbers, so a caller needs no handler
 * instance; the answers are instance methods that receive an id and a shared message object. The
 * event numbers, the text type and the notice key are public constants, which lets other code name
 * them without repeating the values.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
// Forward declarations are enough here because the messages appear only as shared_ptr parameters.
// Code that reads a message's fields needs its full definition.
class PBMsgS2CEquipStrengthenResponse;
class PBMsgS2CEquipReStrengthenResponse;
class PBMsgS2CEquipStampResponse;
class PBMsgS2CStampReplaceResponse;
class PBMsgS2CEquipRefineResponse;
class PBMsgS2CRefineReplaceResponse;
class PBMsgS2CEquipEngraveResponse;
class PBMsgS2CEngraveReplaceResponse;
class PBMsgS2CEquipStorageUpdate;
class PBMsgS2CEquipUpStageResponse;
}  // namespace pb

// The equipment promotion messages of the item module: the requests the
// promotion buttons build, and the answers applied to the hub and the
// worn slots, with the events the promotion panels redraw on.
class EquipPromoteMsgHandler : public MsgHandlerBase {
public:
    static constexpr int StrengthenResultEvent = 62;
    static constexpr int NoticeEvent = 107;
    static constexpr int StampRolledEvent = 1704;
    static constexpr int RefineRolledEvent = 1705;
    static constexpr int EngraveRolledEvent = 1706;
    static constexpr int PromoteChangedEvent = 1707;
    static constexpr int PromptTextType = 15;
    static constexpr const char* EngraveResonateNoticeKey = "equip_engrave_resonate_active";

    void RegisterMessageHandler() override;

    static void EquipStrengthenRequest(std::int32_t slot);
    static void EquipReStrengthenRequest(std::int32_t slot, std::int32_t level);
    static void EquipEngraveRequest(std::int32_t slotId);
    static void EquipReplaceEngraveRequest(std::int32_t slotId);
    // The stamp pair takes the pack type and position first and the equipment position last, while
    // the refine pair starts with the equipment position. All are std::int32_t, so swapped
    // arguments compile all the same.
    static void EquipStampRequest(std::int32_t packType, std::int32_t pos, std::int32_t equipPos);
    static void EquipReplaceStampRequest(std::int32_t packType, std::int32_t pos, std::int32_t equipPos);
    static void EquipRefineRequest(std::int32_t equipPos, std::int32_t packType, std::int32_t pos);
    static void EquipReplaceRefineRequest(std::int32_t equipPos, std::int32_t packType, std::int32_t pos);
    // One record, created on first use and refilled for every later request.
    static void SendAdvanceRequest(std::int32_t equipPack, std::int32_t equipPos, std::int32_t delEquipPos);

    // The message comes by const reference to a shared_ptr, so a body that needs it after
    // returning must copy the pointer.
    void EquipStrengthenResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipStrengthenResponse>& msg);
    void EquipRestrengthenResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipReStrengthenResponse>& msg);
    void EquipStampResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipStampResponse>& msg);
    void EquipReplaceStampResponse(int id, const std::shared_ptr<pb::PBMsgS2CStampReplaceResponse>& msg);
    void EquipRefineResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipRefineResponse>& msg);
    void EquipReplaceRefineResponse(int id, const std::shared_ptr<pb::PBMsgS2CRefineReplaceResponse>& msg);
    void EquipEngraveResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipEngraveResponse>& msg);
    void EquipReplaceEngraveResponse(int id, const std::shared_ptr<pb::PBMsgS2CEngraveReplaceResponse>& msg);
    void OnEquipStorageUpdateResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipStorageUpdate>& msg);
    void EquipStageUpResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipUpStageResponse>& msg);
};

}  // namespace zt
