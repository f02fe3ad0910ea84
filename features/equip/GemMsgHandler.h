#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2CInlayGemResponse;
class PBMsgS2CUnloadGemResponse;
class PBMsgS2CUpgradeGemResponse;
class PBMsgS2CCreateGemResponse;
class PBMsgS2CGemResonantResponse;
}  // namespace pb

// The gem messages of the item module: inlay 1118, unload 1120, upgrade
// 1122, compound 1124 and resonance 1126, and their answers, which go to
// GemManager. The selected-gem lists travel without repeated ids.
class GemMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // `gemId` carries what the gem tab sends: the gem's bag position (the
    // game server reads it so).
    static void InlayGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId, std::int32_t gemId);
    static void UnloadGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId);
    static void SendUpgradeGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId, std::int32_t upGemId,
                                      const std::vector<std::int32_t>& consumeIds);
    static void SendCreateGemRequest(std::int32_t gemId, std::int32_t num, const std::vector<std::int32_t>& consumeIds);
    static void SendGemResonantRequest(std::int32_t slotId);

    void OnInlayGemResponse(int id, const std::shared_ptr<pb::PBMsgS2CInlayGemResponse>& msg);
    void OnUnloadGemResponse(int id, const std::shared_ptr<pb::PBMsgS2CUnloadGemResponse>& msg);
    void OnUpgradeGemResponse(int id, const std::shared_ptr<pb::PBMsgS2CUpgradeGemResponse>& msg);
    void OnCreateGemResponse(int id, const std::shared_ptr<pb::PBMsgS2CCreateGemResponse>& msg);
    void OnGemResonantResponse(int id, const std::shared_ptr<pb::PBMsgS2CGemResonantResponse>& msg);
};

}  // namespace zt
