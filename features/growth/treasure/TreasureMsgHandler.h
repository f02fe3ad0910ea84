/*
 * Declares the bridge between treasure messages and client events. Requests are static, so panels
 * can send them without holding a handler, while the receivers are instance methods because they
 * are registered as delegates bound to the object.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
// Forward declarations are enough here, as the messages appear just as shared pointers in
// signatures; the source file includes the full protobuf types.
class PBMsgS2CTreasureEnterGameNotify;
class PBMsgS2CTreasureResonanceNotify;
class PBMsgS2CTreasureUnlockResponse;
class PBMsgS2CTreasureUpgradeResponse;
class PBMsgS2CTreasureFightResponse;
}  // namespace pb

// The treasure messages: sends unlock, upgrade and fight requests, applies
// the answers and notifies to the treasure controller and tells the panels.
class TreasureMsgHandler : public MsgHandlerBase {
public:
    // The changed event carries the treasure id as its parameter; the state event carries none.
    static constexpr int TreasureChangedEvent = 6954, TreasureStateEvent = 6955;
    static constexpr const char* JinjiePanelName = "UITreasureJinjiePanel";

    void RegisterMessageHandler() override;

    static void SendTreasureUnlockRequest(std::int32_t id);
    static void SendTreasureUpgradeRequest(std::int32_t id);
    static void SendTreasureEquipRequest(std::int32_t id);

    void OnTreasureUnlockResponse(int id, const std::shared_ptr<pb::PBMsgS2CTreasureUnlockResponse>& resp);
    void OnTreasureUpgradeResponse(int id, const std::shared_ptr<pb::PBMsgS2CTreasureUpgradeResponse>& resp);
    void OnTreasureEquipResponse(int id, const std::shared_ptr<pb::PBMsgS2CTreasureFightResponse>& resp);
    void OnTreasureResonanceNotify(int id, const std::shared_ptr<pb::PBMsgS2CTreasureResonanceNotify>& msg);
    void OnTreasureEnterGameNotify(int id, const std::shared_ptr<pb::PBMsgS2CTreasureEnterGameNotify>& msg);
};

}  // namespace zt
