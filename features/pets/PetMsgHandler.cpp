/*
 * Carries pet traffic between the server and the client's pet state. The Send methods only fill a
 * request and send it; nothing local changes until an answer or notice comes back.
 * RegisterMessageHandler ties the message ids to the handlers, which drop a null message, check
 * the return code where there is one to act on, update the pet through UserPetMgr or the current
 * Pet, and then raise client events for listeners. State is changed before the events go out, so
 * that a listener reading it sees the new values.
 */
#include "features/pets/PetMsgHandler.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "features/pets/CompanionNet.h"
#include "features/pets/MountMsgHandler.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/possessions.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

UserPetMgr* Pets() { return Singleton<UserPetMgr>::GetInstance(); }
// Null when the player has no pet, so each handler that uses it checks first.
Pet* UserPet() { return Pets()->get_userPet(); }

using companion::Bind;
using companion::Send;

// True means the server accepted the request and the handler may go on. The check is shared with
// the mount messages.
bool Passes(int code) { return MountMsgHandler::CheckReturnCode(code); }

void Raise(int eventId) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f); }
// The argument reaches the listeners with the event; here it is a pet entity id or a skill slot
// id.
void Raise(int eventId, int argument) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f, argument); }

// Boxes the arguments into an array for the message text of the given code, so values of different
// types can be passed in one call.
template <class... Args>
void Prompt(int code, const Args&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::MakeBoxArray(args...));
}

// Listeners find these events by number, so a value changed here must change on their side as
// well. EventSkinChanged carries the pet's entity id, EventSkillLevelled and EventSkillLearned
// carry a slot id, and the rest are raised without an argument.
constexpr int EventSkinChanged = 1;
constexpr int EventEnergy = 5003;
constexpr int EventSkins = 5005;
constexpr int EventSkillLevelled = 5008;
constexpr int EventLevelUp = 5009;
constexpr int EventSuitActivated = 5021;
constexpr int EventPetList = 5022;
constexpr int EventSlotsChanged = 5023;
constexpr int EventSentToRest = 5024;
constexpr int EventSkillLearned = 5025;

}  // namespace

// Each id is paired with a handler that takes that message's own type, so a new pet message needs
// both a handler and a line here.
void PetMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    Bind(net, pb::ID_S2C_PET_OBTAIN_NOTIFY, &OnNotifyGetPet);
    Bind(net, pb::ID_S2C_PET_REST_NOTIFY, &OnNotifyPetRest);
    Bind(net, pb::ID_S2C_PET_LEVEL_UP_NOTIFY, &OnNotifyPetLevelUp);
    Bind(net, pb::ID_S2C_PET_SWALLOW_COUNT_NOTIFY, &OnSwallowCountNotify);
    Bind(net, pb::ID_S2C_PET_NOTIFY, &OnNotifyPetInfo);
    Bind(net, pb::ID_S2C_PET_ATTR_NOTIFY, &OnPetAttrUpdateNotify);
    Bind(net, pb::ID_S2C_PET_ENERGY_NOTIFY, &OnEnergyNotify);
    Bind(net, pb::ID_S2C_PET_UNLOCK_SKILL_SLOT_NOTIFY, &OnPetSkillSlotUnlockNotify);
    Bind(net, pb::ID_S2C_PET_FIGHT_RES, &OnPetFightResponse);
    Bind(net, pb::ID_S2C_PET_REST_RES, &OnPetRestResponse);
    Bind(net, pb::ID_S2C_PET_TRAIN_ZIZHI_RES, &OnTrainZizhiResponse);
    Bind(net, pb::ID_S2C_PET_SAVE_ZIZHI_RES, &OnSaveZizhiResponse);
    Bind(net, pb::ID_S2C_PET_FEED_RES, &OnFeedResponse);
    Bind(net, pb::ID_S2C_PET_HUANHUA_RES, &OnHuanhuaResponse);
    Bind(net, pb::ID_S2C_PET_LEARN_SKILL_RES, &OnLearnSkillResponse);
    Bind(net, pb::ID_S2C_PET_UPGRADE_SKILL_RES, &OnUpgradeSkillResponse);
    Bind(net, pb::ID_S2C_PET_RENAME_RES, &OnRenameResponse);
    Bind(net, pb::ID_S2C_PET_UNLOCK_SKIN_RES, &OnUnlockSkinResponse);
    Bind(net, pb::ID_S2C_PET_UNLOCK_SKIN_SUIT_RES, &OnUnlockSkinSuitResponse);
    Bind(net, pb::ID_S2C_PET_SKILL_FORGET_RESPONSE, &OnPetSkillForgetResponse);
    Bind(net, pb::ID_S2C_PET_EAT_EXP_RESPONSE, &OnPetEatExpResponse);
    Bind(net, pb::ID_S2C_PET_PEIYANG_RESPONSE, &OnPetPeiyangResponse);
}

// --- sent -------------------------------------------------------------------------------------------

void PetMsgHandler::SendPetFightRequest(int petEntityId) {
    pb::PBMsgC2SPetFightReq request;
    request.set_pet_entity_id(petEntityId);
    Send(pb::ID_C2S_PET_FIGHT_REQ, request);
}

void PetMsgHandler::SendPetRestRequest(int petEntityId) {
    pb::PBMsgC2SPetRestReq request;
    request.set_pet_entity_id(petEntityId);
    Send(pb::ID_C2S_PET_REST_REQ, request);
}

// Asks for a new roll only. The rolled values stay apart from the saved ones until
// SendSaveZizhiRequest is accepted.
void PetMsgHandler::SendTrainZizhiRequest(int petEntityId) {
    pb::PBMsgC2SPetTrainZiZhiReq request;
    request.set_pet_entity_id(petEntityId);
    Send(pb::ID_C2S_PET_TRAIN_ZIZHI_REQ, request);
}

void PetMsgHandler::SendSaveZizhiRequest(int petEntityId) {
    pb::PBMsgC2SPetSaveZiZhiReq request;
    request.set_pet_entity_id(petEntityId);
    Send(pb::ID_C2S_PET_SAVE_ZIZHI_REQ, request);
}

// The item is named by its id here, while SendPetEatExpRequest names it by its position.
void PetMsgHandler::SendFeedRequest(int petEntityId, int itemId) {
    pb::PBMsgC2SPetFeedReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_item_id(itemId);
    Send(pb::ID_C2S_PET_FEED_REQ, request);
}

// The new look is applied in OnHuanhuaResponse, from the appearance id in the answer and not from
// the one sent here.
void PetMsgHandler::SendHuanhuaRequest(int petEntityId, int appearanceId) {
    pb::PBMsgC2SPetHuanHuaReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_appearance_id(appearanceId);
    Send(pb::ID_C2S_PET_HUANHUA_REQ, request);
}

// This request and the one to forget a skill fill pet_id, where the others fill pet_entity_id.
void PetMsgHandler::SendLearnSkillRequest(int petId, int skillId, int slotId) {
    pb::PBMsgC2SPetLearnSkillReq request;
    request.set_pet_id(petId);
    request.set_skill_id(skillId);
    request.set_slot_id(slotId);
    Send(pb::ID_C2S_PET_LEARN_SKILL_REQ, request);
}

// Names the skill and its slot as well as the book and how many to use; the answer brings back the
// whole slot.
void PetMsgHandler::OnSendUpgradeSkillRequest(int petEntityId, int skillId, int slotId, int bookId, int bookCount) {
    pb::PBMsgC2SPetUpgradeSkillReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_skill_id(skillId);
    request.set_slot_id(slotId);
    request.set_book_id(bookId);
    request.set_book_count(bookCount);
    Send(pb::ID_C2S_PET_UPGRADE_SKILL_REQ, request);
}

// The text goes out as given, with no check on length or content here. The name shown changes only
// when the answer arrives.
void PetMsgHandler::SendRenameRequest(int petEntityId, const std::string& name) {
    pb::PBMsgC2SPetRenameReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_name(name);
    Send(pb::ID_C2S_PET_RENAME_REQ, request);
}

void PetMsgHandler::SendUnlockSkinRequest(int petEntityId, int appearanceId) {
    pb::PBMsgC2SPetUnlockSkinReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_appearance_id(appearanceId);
    Send(pb::ID_C2S_PET_UNLOCK_SKIN_REQ, request);
}

void PetMsgHandler::SendUnlockSkinSuitRequest(int petEntityId, int suitId) {
    pb::PBMsgC2SPetUnlockSkinSuitReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_skin_suit_id(suitId);
    Send(pb::ID_C2S_PET_UNLOCK_SKIN_SUIT_REQ, request);
}

// Only the slot is named, not the skill, so the slot id alone decides what is forgotten.
void PetMsgHandler::SendPetSkillFogetRequest(int petId, int slotId) {
    pb::PBMsgC2SPetForgetSkillRequest request;
    request.set_pet_id(petId);
    request.set_slot_id(slotId);
    Send(pb::ID_C2S_PET_SKILL_FORGET_REQUEST, request);
}

void PetMsgHandler::SendPetEatExpRequest(int petEntityId, int itemPos) {
    pb::PBMsgC2SPetEatExpReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_item_pos(itemPos);
    Send(pb::ID_C2S_PET_EAT_EXP_REQUEST, request);
}

// The same type comes back in the answer and is handed on to the manager there.
void PetMsgHandler::SendPetPeiyangRequest(int petEntityId, int type) {
    pb::PBMsgC2SPetPeiyangReq request;
    request.set_pet_entity_id(petEntityId);
    request.set_type(type);
    Send(pb::ID_C2S_PET_PEIYANG_REQUEST, request);
}

// --- notices ---------------------------------------------------------------------------------------

void PetMsgHandler::OnNotifyGetPet(int, const std::shared_ptr<pb::PBMsgS2CPetObtainNotify>& message) {
    if (!message) return;
    // The pet must exist before the events are raised, because their listeners may ask the manager
    // for it.
    Pets()->CreatePet(message.get());
    Raise(UserPetMgr::EventRecomputeRedPoint);
    Raise(EventPetList);
}

// Sent without a request from the player, so unlike OnPetRestResponse it shows no prompt and
// raises EventSentToRest instead.
void PetMsgHandler::OnNotifyPetRest(int, const std::shared_ptr<pb::PBMsgS2CPetRestNotify>& message) {
    if (!message) return;
    if (Pet* pet = UserPet()) pet->set_isFight(false);
    Raise(UserPetMgr::EventPetData);
    Raise(EventSentToRest);
}

void PetMsgHandler::OnNotifyPetLevelUp(int, const std::shared_ptr<pb::PBMsgS2CPetLevelUpNotify>& message) {
    if (!message) return;
    Pets()->PetLevelUp(message.get());
    Raise(EventLevelUp);
    Raise(EventPetList);
    Raise(UserPetMgr::EventRecomputeRedPoint);
}

// Raises no event itself; the manager receives the message and does the rest.
void PetMsgHandler::OnSwallowCountNotify(int, const std::shared_ptr<pb::PBMsgS2CPetSwallowCountNotify>& message) {
    if (message) Pets()->OnSwallowCountChange(message.get());
}

void PetMsgHandler::OnNotifyPetInfo(int, const std::shared_ptr<pb::PBMsgS2CPetNotify>& message) {
    if (!message) return;
    Pets()->OnlineNotifyPet(message.get());
    Raise(UserPetMgr::EventRecomputeRedPoint);
    Raise(EventPetList);
}

// The message holds attributes and powers, so only the pet data event is raised and the pet list
// is left alone.
void PetMsgHandler::OnPetAttrUpdateNotify(int, const std::shared_ptr<pb::PBMsgS2CPetAttrNotify>& message) {
    if (!message) return;
    Pets()->UpdatePetPropertyNotify(message.get());
    Raise(UserPetMgr::EventPetData);
}

void PetMsgHandler::OnEnergyNotify(int, const std::shared_ptr<pb::PBMsgS2CPetEnergyNotify>& message) {
    if (!message) return;
    Pets()->SetCurEnergy(message.get());
    Raise(EventEnergy);
    Raise(UserPetMgr::EventPetData);
}

void PetMsgHandler::OnPetSkillSlotUnlockNotify(int,
                                               const std::shared_ptr<pb::PBMsgS2CPetUnlockSkillSlotNotify>& message) {
    if (!message) return;
    // Goes straight to the current pet, whose SlotUnlockNotify replaces the matching slots and
    // registers the skills again.
    if (Pet* pet = UserPet()) pet->SlotUnlockNotify(message.get());
    Raise(UserPetMgr::EventPetData);
}

// --- answers ----------------------------------------------------------------------------------------
// Fight, rest, saving aptitudes, renaming and unlocking a skin check their
// return code too: a refused fight must not mark the pet as out.

void PetMsgHandler::OnPetFightResponse(int, const std::shared_ptr<pb::PBMsgS2CPetFightRes>& message) {
    if (!message || !Passes(message->ret())) return;
    // The prompt needs a pet to have gone out, but the events are raised either way, so open views
    // refresh even without one.
    if (Pet* pet = UserPet()) {
        pet->set_isFight(true);
        Prompt(50504);
    }
    Raise(EventPetList);
    Raise(UserPetMgr::EventPetData);
}

void PetMsgHandler::OnPetRestResponse(int, const std::shared_ptr<pb::PBMsgS2CPetRestRes>& message) {
    if (!message || !Passes(message->ret())) return;
    if (Pet* pet = UserPet()) {
        pet->set_isFight(false);
        Prompt(50505);
    }
    Raise(EventPetList);
    Raise(UserPetMgr::EventPetData);
}

// Stores the rolled values for comparison with the saved ones; OnSaveZizhiResponse handles the
// step that keeps them.
void PetMsgHandler::OnTrainZizhiResponse(int, const std::shared_ptr<pb::PBMsgS2CPetTrainZiZhiRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Pets()->SetTrainZizhi(message.get());
    Raise(UserPetMgr::EventPetData);
}

void PetMsgHandler::OnSaveZizhiResponse(int, const std::shared_ptr<pb::PBMsgS2CPetSaveZiZhiRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Pets()->SaveZizhi(message.get());
    Raise(UserPetMgr::EventPetData);
}

void PetMsgHandler::OnFeedResponse(int, const std::shared_ptr<pb::PBMsgS2CPetFeedRes>&) {}

void PetMsgHandler::OnHuanhuaResponse(int, const std::shared_ptr<pb::PBMsgS2CPetHuanHuaRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Pet* pet = UserPet();
    if (pet) {
        // The appearance id has to be stored before InitSkill, which reads it to find the new
        // skin's innate skills. The pet's own list is passed back in, so the learned slots stay
        // and only the innate ones are swapped.
        pet->set_appearanceId(message->appearance_id());
        pet->InitSkill(&pet->get_skillList());
        pet->ModifyName(&message->name());
    }
    Raise(EventSkins);
    Raise(UserPetMgr::EventPetData);
    // Raised last and only with a pet, because the event carries that pet's entity id.
    if (pet) Raise(EventSkinChanged, pet->get_entityId());
}

void PetMsgHandler::OnLearnSkillResponse(int, const std::shared_ptr<pb::PBMsgS2CPetLearnSkillRes>& message) {
    if (!message || !Passes(message->ret())) return;
    // An answer without a slot is passed on as null, never as a default slot, which would carry
    // slot id 0.
    Pets()->SetSkillSlotData(message->has_skill_slot() ? &message->skill_slot() : nullptr);
    // Set before the events, so that a listener reading it while it refreshes finds the new value.
    UIPetSkillPanel::rightUIType() = 3;
    Raise(UserPetMgr::EventPetData);
    Raise(EventSlotsChanged);
    if (message->has_skill_slot()) Raise(EventSkillLearned, message->skill_slot().slot_id());
}

void PetMsgHandler::OnUpgradeSkillResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUpgradeSkillRes>& message) {
    if (!message || !message->has_skill_slot()) return;
    const pb::PBMsgPetSkillSlot& slot = message->skill_slot();
    // Fetched before the return code is checked, because both the refusal and the success prompt
    // name the skill. It may be missing, and then the prompt is left out.
    const auto data =
        Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlot(Pets()->get_currentPetEntityId(), slot.slot_id());
    if (!Passes(message->ret())) {
        // Shown in addition to whatever the return code check does, to say which skill failed to
        // level.
        if (data) Prompt(50528, data->GetSkillName());
        return;
    }
    // The slot is stored before the three events, so listeners read the new level.
    Pets()->SetSkillSlotData(&slot);
    Raise(EventSkillLevelled, slot.slot_id());
    Raise(EventSlotsChanged);
    Raise(UserPetMgr::EventSkillChanged);
    if (data) Prompt(50527, data->GetSkillName());
}

void PetMsgHandler::OnRenameResponse(int, const std::shared_ptr<pb::PBMsgS2CPetRenameRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Prompt(50500);
    Pets()->ModifyPetName(message.get());
    Raise(UserPetMgr::EventPetData);
    // Closes the rename panel only after success; on a refusal this line is not reached and the
    // player can try another name.
    ZtUIManager::GetInstance()->ShowPanel(RenamePanelName, false);
}

void PetMsgHandler::OnUnlockSkinResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUnlockSkinRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Pets()->SetUnLockSkin(message.get());
    Raise(EventSkins);
    // The prompt needs the skin's name from the config, so an id without a row unlocks silently.
    if (const ConfPetSkin* skin = Pets()->GetPetSkinInfo(message->appearance_id())) Prompt(50521, skin->name());
}

void PetMsgHandler::OnUnlockSkinSuitResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUnlockSkinSuitRes>& message) {
    if (!message || !Passes(message->ret())) return;
    Pets()->SetActiveSkinSuit(message.get());
    Raise(EventSuitActivated);
    Raise(EventSkins);
    // The suit row is needed only for the prompt; the suit is already active and announced by this
    // point.
    if (const auto* suit = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkinSuit>(
            message->skin_suit_id(), "ConfPetSkinSuit"))
        Prompt(50522, suit->name());
}

// Reads ret_code where most answers above use ret. The manager gets the pet and slot ids and does
// the update, as no event is raised here.
void PetMsgHandler::OnPetSkillForgetResponse(int, const std::shared_ptr<pb::PBMsgS2CPetForgetSkillResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Pets()->OnPetSkillForgetResponse(message->pet_id(), message->slot_id());
}

void PetMsgHandler::OnPetEatExpResponse(int, const std::shared_ptr<pb::PBMsgS2CPetEatExpResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // The item position is passed along with the pet id, so the manager can tell which item the
    // answer is about.
    Pets()->OnPetEatExpResponse(message->pet_entity_id(), message->item_pos());
}

void PetMsgHandler::OnPetPeiyangResponse(int, const std::shared_ptr<pb::PBMsgS2CPetPeiyangRes>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // Passes on the duan the server reports, so the client does not work out the result of the
    // attempt itself.
    Pets()->OnPetPeiyangResponse(message->pet_entity_id(), message->cur_duan(), message->type());
}

}  // namespace zt
