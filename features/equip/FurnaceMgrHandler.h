#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2CEquipFuseResponse;
}

// The furnace's messages: the melt request 5121 and its answer 5122.
class FurnaceMgrHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendEquipFurnace(std::int32_t packType, const std::vector<std::int32_t>& positions);
    // A refused melt shows its return-code text and changes nothing.
    void OnEquipFurnaceResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipFuseResponse>& msg);
};

}  // namespace zt
