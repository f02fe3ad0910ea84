#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/items/PackDataManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/pet.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"

namespace zt::pettest {

inline pb::PBMsgPetSkillSlot PetSkillSlot(int id, bool unlock, int type, int skill = 0, int level = 0) {
    pb::PBMsgPetSkillSlot slot;
    slot.set_slot_id(id);
    slot.set_is_unlock(unlock);
    slot.set_slot_type(static_cast<pb::EPetSkillSlotType>(type));
    slot.set_skill_id(skill);
    slot.set_skill_level(level);
    return slot;
}

// The player's bag as one 40-grid pack of `grids`.
inline void InitBag(const std::vector<testing::GridSpec>& grids) {
    auto init = std::make_shared<pb::PBMsgS2CItemPackInit>();
    init->ParseFromString(testing::PackInitBody({testing::MakePack(1, 40, grids)}));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(init);
}

// Frames are handled in order, so an empty feed answer sent after a frame
// tells when the client has handled that frame.
class DeliveryMarker {
public:
    void Install(NetManager* net) {
        net->Register<pb::PBMsgS2CPetFeedRes>(
            pb::ID_S2C_PET_FEED_RES, MsgPBCallbackDelegate<pb::PBMsgS2CPetFeedRes>(
                                         [this](int, const std::shared_ptr<pb::PBMsgS2CPetFeedRes>&) { ++delivered; }));
    }
    // Sends `body` with `id` and pumps frames until the client has handled it.
    bool Deliver(testing::FakeGameServer& server, testing::FrameStepper& frames, int id, const std::string& body) {
        const int before = delivered;
        return server.Send(id, body) && server.Send(pb::ID_S2C_PET_FEED_RES, "") &&
               testing::PumpUntil(frames, [&] { return delivered > before; });
    }

private:
    int delivered = 0;
};

}  // namespace zt::pettest
