/*
 * Declares the pet traffic as static functions, so a caller can send a request without holding a
 * handler, and the receivers have no object state to lean on. The senders return nothing; the
 * outcome of a request comes in separately through a receiver that takes the matching response
 * message. The fourteen senders and the fourteen response receivers stand in the same order, with
 * the eight notice receivers between the two groups. A new request therefore needs a sender, a
 * receiver and its registration in RegisterMessageHandler.
 */
#pragma once

#include <memory>
#include <string>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"

namespace zt {

// The pet module's messages (module 15): static senders of the pet
// requests, and receivers that apply the pet notices and answers to the pet
// manager and its pet, show their prompts and raise the pet events. An
// answer with a failing return code shows its text and changes nothing.
class PetMsgHandler : public MsgHandlerBase {
public:
    static constexpr const char* RenamePanelName = "UIPetRenamePanel";

    void RegisterMessageHandler() override;

    // The ids are plain ints in every sender, so the compiler cannot catch a pet id swapped with
    // an item, skill or slot id.
    static void SendPetFightRequest(int petEntityId);
    static void SendPetRestRequest(int petEntityId);
    static void SendTrainZizhiRequest(int petEntityId);
    static void SendSaveZizhiRequest(int petEntityId);
    static void SendFeedRequest(int petEntityId, int itemId);
    static void SendHuanhuaRequest(int petEntityId, int appearanceId);
    static void SendLearnSkillRequest(int petId, int skillId, int slotId);
    // Belongs with the senders in spite of its On prefix. Five ints follow one another here, so
    // check the argument order at each call.
    static void OnSendUpgradeSkillRequest(int petEntityId, int skillId, int slotId, int bookId, int bookCount);
    static void SendRenameRequest(int petEntityId, const std::string& name);
    static void SendUnlockSkinRequest(int petEntityId, int appearanceId);
    static void SendUnlockSkinSuitRequest(int petEntityId, int suitId);
    // Takes no skill id: the slot alone tells which skill is meant.
    static void SendPetSkillFogetRequest(int petId, int slotId);
    static void SendPetEatExpRequest(int petEntityId, int itemPos);
    static void SendPetPeiyangRequest(int petEntityId, int type);

    // The receivers share one signature, an unnamed int and a shared pointer by const reference.
    // The reference is only borrowed for the call, so code that needs the message later must copy
    // the pointer.
    static void OnNotifyGetPet(int, const std::shared_ptr<pb::PBMsgS2CPetObtainNotify>& message);
    // Resting has two receivers with different message types: this notice and OnPetRestResponse,
    // which takes the answer to a request.
    static void OnNotifyPetRest(int, const std::shared_ptr<pb::PBMsgS2CPetRestNotify>& message);
    static void OnNotifyPetLevelUp(int, const std::shared_ptr<pb::PBMsgS2CPetLevelUpNotify>& message);
    static void OnSwallowCountNotify(int, const std::shared_ptr<pb::PBMsgS2CPetSwallowCountNotify>& message);
    static void OnNotifyPetInfo(int, const std::shared_ptr<pb::PBMsgS2CPetNotify>& message);
    static void OnPetAttrUpdateNotify(int, const std::shared_ptr<pb::PBMsgS2CPetAttrNotify>& message);
    static void OnEnergyNotify(int, const std::shared_ptr<pb::PBMsgS2CPetEnergyNotify>& message);
    static void OnPetSkillSlotUnlockNotify(int, const std::shared_ptr<pb::PBMsgS2CPetUnlockSkillSlotNotify>& message);
    static void OnPetFightResponse(int, const std::shared_ptr<pb::PBMsgS2CPetFightRes>& message);
    static void OnPetRestResponse(int, const std::shared_ptr<pb::PBMsgS2CPetRestRes>& message);
    static void OnTrainZizhiResponse(int, const std::shared_ptr<pb::PBMsgS2CPetTrainZiZhiRes>& message);
    static void OnSaveZizhiResponse(int, const std::shared_ptr<pb::PBMsgS2CPetSaveZiZhiRes>& message);
    static void OnFeedResponse(int, const std::shared_ptr<pb::PBMsgS2CPetFeedRes>& message);
    static void OnHuanhuaResponse(int, const std::shared_ptr<pb::PBMsgS2CPetHuanHuaRes>& message);
    static void OnLearnSkillResponse(int, const std::shared_ptr<pb::PBMsgS2CPetLearnSkillRes>& message);
    static void OnUpgradeSkillResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUpgradeSkillRes>& message);
    static void OnRenameResponse(int, const std::shared_ptr<pb::PBMsgS2CPetRenameRes>& message);
    static void OnUnlockSkinResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUnlockSkinRes>& message);
    static void OnUnlockSkinSuitResponse(int, const std::shared_ptr<pb::PBMsgS2CPetUnlockSkinSuitRes>& message);
    static void OnPetSkillForgetResponse(int, const std::shared_ptr<pb::PBMsgS2CPetForgetSkillResponse>& message);
    static void OnPetEatExpResponse(int, const std::shared_ptr<pb::PBMsgS2CPetEatExpResponse>& message);
    static void OnPetPeiyangResponse(int, const std::shared_ptr<pb::PBMsgS2CPetPeiyangRes>& message);
};

}  // namespace zt
