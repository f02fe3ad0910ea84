#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/fashion.pb.h"

namespace zt {

// The fashion module's receiver: binds the server's fashion messages once;
// an answer whose return code passes goes to the fashion manager, any other
// code shows only its text. It keeps no state.
class FashionMsgResponse : public MsgHandlerBase {
public:
    // Return codes shown on success.
    static constexpr int ColouredCode = 51805;
    static constexpr int DressedCode = 51807;
    static constexpr int UnlockedCode = 51808;

    void RegisterMessageHandler() override;

    static void FashionInit(int id, const std::shared_ptr<pb::PBMsgS2CFashionInit>& message);
    static void UnlockColorSlnResponse(int id, const std::shared_ptr<pb::PBMsgS2CUnlockColorSlnResponse>& message);
    static void UnlockFashionResponse(int id, const std::shared_ptr<pb::PBMsgS2CUnlockFashionResponse>& message);
    static void UpgradeWardrobeResponse(int id, const std::shared_ptr<pb::PBMsgS2CUpgradeWardrobeResponse>& message);
    static void DressFashionResponse(int id, const std::shared_ptr<pb::PBMsgS2CDressFashionResponse>& message);
    static void UnDressFashionResponse(int id, const std::shared_ptr<pb::PBMsgS2CUnDressFashionResponse>& message);
    static void SaveColorResponse(int id, const std::shared_ptr<pb::PBMsgS2CSaveColourResponse>& message);
    static void RoleFashionBroadcast(int id, const std::shared_ptr<pb::PBMsgS2CRoleFashionBroadcast>& message);
    static void ColorFashionResponse(int id, const std::shared_ptr<pb::PBMsgS2CColourFashionResponse>& message);
    static void ColorFashionRandomResponse(int id,
                                           const std::shared_ptr<pb::PBMsgS2CRandomFashionColorResponse>& message);
    static void ColorUseSlnResponse(int id, const std::shared_ptr<pb::PBMsgS2CChangeColorSlnResponse>& message);
};

}  // namespace zt
