#pragma once

#include <cstdint>
#include <optional>

#include "core/Singleton.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

class ClientEvent;
class ConfJianHunConfig;

// The events the awakening raises under one client event id (10204).
enum class eAwakenEventType : std::uint8_t {
    DataChanged = 1,
    AwakenHideEntry = 2,
    PanelRefresh = 3,
    PanelClose = 4,
    AwakenDone = 5,
    RedPoint = 6,
};

// The player's awakening record as the server last sent it, and the HUD
// entry's red point. Kept for the whole run, also across a return to login.
class AwakenManager : public Singleton<AwakenManager> {
public:
    static constexpr int AwakenEvent = 10204;
    static constexpr const char* ConfigName = "ConfJianHunConfig";

    // None clears the record, as a notify without one does.
    void HandelDataNotify(const pb::PBJianHunBase* info);
    void HandelAwakenResponce();
    void OnHideHudButtonRedPoint() { showHudRedPoint = false; }

    // Fetched on first read and kept once found.
    const ConfJianHunConfig* confJianHunConfig();
    const std::optional<pb::PBJianHunBase>& baseInfo() const { return baseInfo_; }
    bool ShowHudRedPoint() const { return showHudRedPoint; }
    // A record is held and has the feature open.
    bool IsOpen() const { return baseInfo_ && baseInfo_->jianhun_open(); }

    static void Raise(eAwakenEventType type);
    // The type an awakening event carries; none without one.
    static std::optional<eAwakenEventType> EventType(const ClientEvent& event);

private:
    const ConfJianHunConfig* conf_ = nullptr;
    std::optional<pb::PBJianHunBase> baseInfo_;
    bool showHudRedPoint = false;
    std::int32_t notifyCount = 0;
};

}  // namespace zt
