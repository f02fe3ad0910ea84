/*
 * Sends the equipment promotion requests (strengthen, stamp, refine, engrave and advance) and
 * handles the server's answers to them. Each request is built from plain numbers and handed to
 * NetManager; stamp and refine requests first tell EquipPromoteController which piece they name.
 * RegisterMessageHandler has to run before answers can reach the handlers. An answer with a
 * refused return code is dropped, while an accepted one updates the controller where there is data
 * to store and then pushes client events. Storage updates go to EntityEquipManager instead.
 */
#include "features/equip/EquipPromoteMsgHandler.h"

#include <optional>

#include "config/ConfEquipEngraveData.h"
#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/equip_improve.pb.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {
// These three lookups run at every use, so no manager pointer is kept between messages.
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Gate for the answers that carry a return code: false means the caller must leave both data and
// events alone.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    // An installed handler has the final word, even for code 0. Without one, only code 0 counts as
    // success.
    if (handler) return handler(code, runtime::BoxArray());
    return code == 0;
}

void Trace(const char* direction, int id, const std::string& what) {
    engine::Debug::Log(std::string("EquipPromoteMsgHandler: ") + direction + " " + std::to_string(id) + " (" + what +
                       ")");
}

// Enum fields take only the values the schema knows; anything else would be
// dropped by the encoder as an unknown value.
pb::EPackType PackOf(std::int32_t type) {
    // A pack number outside the schema goes out as E_PACK_NULL.
    return pb::EPackType_IsValid(type) ? static_cast<pb::EPackType>(type) : pb::E_PACK_NULL;
}
pb::EEquipType SlotOf(std::int32_t slot) {
    // EQUIP_POS_COUNT stands in for an unknown slot, so the field still holds a value the encoder
    // keeps.
    return pb::EEquipType_IsValid(slot) ? static_cast<pb::EEquipType>(slot) : pb::EQUIP_POS_COUNT;
}

// Shared path of the four stamp and refine requests. T must offer set_pack_type, set_pos and
// set_equip_pos. The parameter order is pack, position, slot, and since all three are plain
// integers the compiler will not catch a swap.
template <class T>
void SendItemAddressed(int id, std::int32_t packType, std::int32_t pos, std::int32_t equipPos) {
    T request;
    request.set_pack_type(PackOf(packType));
    request.set_pos(pos);
    request.set_equip_pos(SlotOf(equipPos));
    // Noted before sending, so the target is in place by the time an answer can arrive. The
    // controller gets the raw numbers, not the enum values that PackOf and SlotOf may have
    // replaced.
    Hub()->NoteRebuildTarget(equipPos, packType, pos);
    Trace("sent", id,
          "equip_pos " + std::to_string(equipPos) + " pack " + std::to_string(packType) + " pos " + std::to_string(pos));
    Net()->Send(id, request);
}

// Owner of the one advance request that is reused between sends. It returns a reference to the
// pointer, so SendAdvanceRequest can fill it in and the reset hook can clear it.
pb::PBMsgC2SEquipUpStageRequest*& UpStageRecord() {
    static pb::PBMsgC2SEquipUpStageRequest* record = [] {
        // The initializer runs once, so the hook is added once, however many records are created
        // later. The hook calls UpStageRecord again, which is fine only after this initialization
        // has finished.
        engine::StaticState::AddResetHook([] {
            delete UpStageRecord();
            // Nulling the pointer after the delete makes the next request allocate a new record
            // instead of writing to freed memory.
            UpStageRecord() = nullptr;
        });
        return static_cast<pb::PBMsgC2SEquipUpStageRequest*>(nullptr);
    }();
    return record;
}

// The lowest engrave position whose pending roll differs from the committed
// attributes; every pending position counts when nothing was committed yet.
std::optional<std::int32_t> FirstChangedPosition(const pb::PBSlotEngrave& engrave, std::int32_t maxCount) {
    // The outer loop goes by position, not by list order, so the lowest changed position wins even
    // if the server lists them unsorted. With maxCount 3, committed values 10 and 12 at positions
    // 0 and 1, and pending values 10 and 15 of the same types, position 0 matches and 1 is
    // returned. Positions at or above maxCount are ignored.
    for (std::int32_t i = 0; i < maxCount; ++i) {
        for (const pb::PBSlotEngraveAttr& pending : engrave.attr_list_cache()) {
            if (pending.pos() != i) continue;
            if (engrave.attr_list_size() == 0) return i;
            for (const pb::PBSlotEngraveAttr& committed : engrave.attr_list()) {
                if (committed.pos() != i) continue;
                // A different background type alone counts as a change, even when the property and
                // its value stay the same.
                if (committed.bg_type() != pending.bg_type() ||
                    committed.attr().property_type() != pending.attr().property_type() ||
                    committed.attr().property_value() != pending.attr().property_value())
                    return i;
            }
        }
    }
    // Reached when no position below maxCount qualifies, for instance with an empty pending list;
    // the caller then pushes no rolled event.
    return std::nullopt;
}
}  // namespace

// Ties each answer id to its message type and handler. The template argument must be the type that
// the handler's shared pointer holds, so change the two together.
void EquipPromoteMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CEquipStrengthenResponse>(
        pb::ID_EQUIP_STRENGTHEN_RESPONSE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipStrengthenResponse));
    net->Register<pb::PBMsgS2CEquipReStrengthenResponse>(
        pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipRestrengthenResponse));
    net->Register<pb::PBMsgS2CEquipStampResponse>(pb::ID_EQUIP_STAMP_RESPONSE,
                                                  ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipStampResponse));
    net->Register<pb::PBMsgS2CStampReplaceResponse>(
        pb::ID_STAMP_REPLACE_RESPONSE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipReplaceStampResponse));
    net->Register<pb::PBMsgS2CEquipRefineResponse>(pb::ID_EQUIP_REFINE_RESPONSE,
                                                   ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipRefineResponse));
    net->Register<pb::PBMsgS2CRefineReplaceResponse>(
        pb::ID_REFINE_REPLACE_RESPONSE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipReplaceRefineResponse));
    net->Register<pb::PBMsgS2CEquipEngraveResponse>(pb::ID_EQUIP_ENGRAVE_RESPONSE,
                                                    ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipEngraveResponse));
    net->Register<pb::PBMsgS2CEngraveReplaceResponse>(
        pb::ID_ENGRAVE_REPLACE_RESPONSE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipReplaceEngraveResponse));
    net->Register<pb::PBMsgS2CEquipStorageUpdate>(
        pb::ID_EQUIP_STORAGE_UPDATE, ZT_DELEGATE(this, &EquipPromoteMsgHandler::OnEquipStorageUpdateResponse));
    net->Register<pb::PBMsgS2CEquipUpStageResponse>(pb::ID_S2C_ITEM_UPSTAGE_RESPONSE,
                                                    ZT_DELEGATE(this, &EquipPromoteMsgHandler::EquipStageUpResponse));
}

// Requests ---------------------------------------------------------------------

void EquipPromoteMsgHandler::EquipStrengthenRequest(std::int32_t slot) {
    // No rebuild target is noted here, because the answer names its slot itself.
    pb::PBMsgC2SEquipStrengthenRequest request;
    request.set_slot(slot);
    Trace("sent", pb::ID_EQUIP_STRENGTHEN_REQUEST, "slot " + std::to_string(slot));
    Net()->Send(pb::ID_EQUIP_STRENGTHEN_REQUEST, request);
}

void EquipPromoteMsgHandler::EquipReStrengthenRequest(std::int32_t slot, std::int32_t level) {
    pb::PBMsgC2SEquipReStrengthenRequest request;
    request.set_slot(slot);
    request.set_strength_level(level);
    Trace("sent", pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, "slot " + std::to_string(slot) + " level " + std::to_string(level));
    Net()->Send(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, request);
}

void EquipPromoteMsgHandler::EquipEngraveRequest(std::int32_t slotId) {
    pb::PBMsgC2SEquipEngraveRequest request;
    request.set_slot_id(slotId);
    Net()->Send(pb::ID_EQUIP_ENGRAVE_REQUEST, request);
}

// Engrave data belongs to a slot, not to a piece, so the slot id is the whole address and comes
// back in the answer.
void EquipPromoteMsgHandler::EquipReplaceEngraveRequest(std::int32_t slotId) {
    pb::PBMsgC2SEngraveReplaceRequest request;
    request.set_slot_id(slotId);
    Net()->Send(pb::ID_ENGRAVE_REPLACE_REQUEST, request);
}

void EquipPromoteMsgHandler::EquipStampRequest(std::int32_t packType, std::int32_t pos, std::int32_t equipPos) {
    SendItemAddressed<pb::PBMsgC2SEquipStampRequest>(pb::ID_EQUIP_STAMP_REQUEST, packType, pos, equipPos);
}

void EquipPromoteMsgHandler::EquipReplaceStampRequest(std::int32_t packType, std::int32_t pos, std::int32_t equipPos) {
    SendItemAddressed<pb::PBMsgC2SStampReplaceRequest>(pb::ID_STAMP_REPLACE_REQUEST, packType, pos, equipPos);
}

// The slot comes first in the two refine requests but last in the stamp requests; the call below
// reorders the arguments for the shared helper.
void EquipPromoteMsgHandler::EquipRefineRequest(std::int32_t equipPos, std::int32_t packType, std::int32_t pos) {
    SendItemAddressed<pb::PBMsgC2SEquipRefineRequest>(pb::ID_EQUIP_REFINE_REQUEST, packType, pos, equipPos);
}

void EquipPromoteMsgHandler::EquipReplaceRefineRequest(std::int32_t equipPos, std::int32_t packType,
                                                       std::int32_t pos) {
    SendItemAddressed<pb::PBMsgC2SRefineReplaceRequest>(pb::ID_REFINE_REPLACE_REQUEST, packType, pos, equipPos);
}

void EquipPromoteMsgHandler::SendAdvanceRequest(std::int32_t equipPack, std::int32_t equipPos,
                                                std::int32_t delEquipPos) {
    pb::PBMsgC2SEquipUpStageRequest*& record = UpStageRecord();
    // Created on first use, and again after a reset has deleted it.
    if (!record) record = new pb::PBMsgC2SEquipUpStageRequest();
    // All three fields are set on every send, so nothing from the previous request stays in the
    // reused record. A field added to this request has to be set or cleared here too.
    record->set_equippack(PackOf(equipPack));
    record->set_equip_pos(equipPos);
    record->set_del_equip_pos(delEquipPos);
    // The queue gets a copy, so refilling the record never races the sender.
    Net()->Send(pb::ID_C2S_ITEM_UPSTAGE_REQUEST, *record);
}

// Answers ------------------------------------------------------------------------

void EquipPromoteMsgHandler::EquipStrengthenResponse(int,
                                                     const std::shared_ptr<pb::PBMsgS2CEquipStrengthenResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    Trace("received", pb::ID_EQUIP_STRENGTHEN_RESPONSE,
          "slot " + std::to_string(msg->slot()) + " ratio " + std::to_string(msg->addtion_ratio()));
    // The ratio arrives in hundredths: 150 is pushed as 1.5. The cast comes before the division so
    // that the fraction is kept. This handler stores nothing in the slot data itself.
    Events()->PushEvent(StrengthenResultEvent, true, 0.0f, static_cast<float>(msg->addtion_ratio()) / 100.0f);
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipRestrengthenResponse(
    int, const std::shared_ptr<pb::PBMsgS2CEquipReStrengthenResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    // This is the controller's own record, so the edits below are seen by everyone who reads the
    // slot. It is null for a slot without data; the events are still pushed then.
    if (pb::PBSlotStrengthen* strength = Hub()->GetSlotStrengthenByEquipType(msg->slot())) {
        // Levels count from 1 and the ratio list from 0. Widening before the subtraction keeps the
        // lowest 32-bit level from overflowing.
        const std::int64_t index = static_cast<std::int64_t>(msg->strength_level()) - 1;
        if (index >= 0 && index < strength->addtion_ratio_size()) {
            // A level already in the list has only its ratio replaced. With three ratios stored,
            // an answer for level 2 overwrites index 1 and leaves the strengthen level as it is.
            strength->set_addtion_ratio(static_cast<int>(index), msg->addtion_ratio());
        } else {
            // A level past the end extends the list. With two ratios stored, level 3 gives index
            // 2, so the ratio becomes the third entry and the strengthen level becomes 3.
            strength->add_addtion_ratio(msg->addtion_ratio());
            strength->set_strength_level(msg->strength_level());
        }
    }
    Events()->PushEvent(StrengthenResultEvent, true, 0.0f, static_cast<float>(msg->addtion_ratio()) / 100.0f);
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipStampResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipStampResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    // The rolled event is pushed before the new data is handed over, the changed event after it,
    // so listeners to the changed event can read the updated piece.
    Events()->PushEvent(StampRolledEvent, true, 0.0f);
    Hub()->ReSetEquipRebuildData(msg->rebuild_data());
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipReplaceStampResponse(int,
                                                       const std::shared_ptr<pb::PBMsgS2CStampReplaceResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    // Replacing commits an earlier roll, so no rolled event is pushed here.
    Hub()->ReSetEquipRebuildData(msg->rebuild_data());
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipRefineResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipRefineResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    Events()->PushEvent(RefineRolledEvent, true, 0.0f);
    // The answer is applied to the piece noted when the request was sent, so a later request must
    // not be noted in between if this one is to land correctly.
    Hub()->ReSetEquipRebuildData(msg->rebuild_data());
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipReplaceRefineResponse(int,
                                                        const std::shared_ptr<pb::PBMsgS2CRefineReplaceResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    Hub()->ReSetEquipRebuildData(msg->rebuild_data());
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipEngraveResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipEngraveResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    // Absence is passed as null on purpose: the getter of an unset message field returns a default
    // instance, which would look like real but empty engrave data.
    Hub()->ReSetEquipEngraveData(msg->slot_id(), msg->has_slot_engrave() ? &msg->slot_engrave() : nullptr);
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(msg->slot_id());
    if (msg->has_slot_engrave() && info) {
        // The comparison uses the lists inside the answer, not the stored copy. The slot id also
        // serves as the equip type for the configuration, whose engrave_max_count limits the
        // search.
        if (const std::optional<std::int32_t> first = FirstChangedPosition(msg->slot_engrave(), info->engrave_max_count()))
            Events()->PushEvent(EngraveRolledEvent, true, 0.0f, *first);
    }
    // Pushed even when there is no engrave data, no configuration or no changed position.
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void EquipPromoteMsgHandler::EquipReplaceEngraveResponse(
    int, const std::shared_ptr<pb::PBMsgS2CEngraveReplaceResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    const pb::PBSlotEngrave* engrave = msg->has_slot_engrave() ? &msg->slot_engrave() : nullptr;
    Hub()->ReSetEquipEngraveData(msg->slot_id(), engrave);
    // Filled in by the check below, whose return value is not needed here. Zero means no resonance
    // was reached, and the notice is skipped.
    std::int32_t reached = 0;
    Hub()->CheckEngraveResonateActive(msg->slot_id(), engrave, reached);
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(msg->slot_id());
    if (!info || reached == 0) return;
    const ConfEquipEngraveResonateInfo* kind = ConfEquipEngraveDataEx::GetEngraveResonateInfo(info->resonate_type());
    if (!kind) return;
    // The static string is a pattern, and the resonance name fills its placeholder.
    const std::string text = runtime::Format(
        StaticStringMgr::GetInstance()->GetStaticString(PromptTextType, EngraveResonateNoticeKey), kind->resonate_name());
    Events()->PushEvent(NoticeEvent, true, 0.0f, text);
}

void EquipPromoteMsgHandler::OnEquipStorageUpdateResponse(int,
                                                          const std::shared_ptr<pb::PBMsgS2CEquipStorageUpdate>& msg) {
    // This message is not put through Accepted; a null pointer is the only reason to drop it.
    if (!msg) return;
    Trace("received", pb::ID_EQUIP_STORAGE_UPDATE,
          std::to_string(msg->storage_update().equip_list_size()) + " slots");
    EntityEquipManager::GetInstance()->OnEquipStorageUpdateResponse(msg);
}

void EquipPromoteMsgHandler::EquipStageUpResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipUpStageResponse>& msg) {
    if (!msg || !Accepted(msg->ret_code())) return;
    // The controller gets the whole message and must finish with it before the changed event is
    // pushed.
    Hub()->EquipStageUpResponse(*msg);
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

}  // namespace zt
