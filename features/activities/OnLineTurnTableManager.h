#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace zt {

class ConfOnLineWheel;

namespace pb {
class PBMsgS2COnlineWheelDataNotify;
class PBMsgS2COnlineWheelDrawResponse;
}  // namespace pb

// The online wheel (module 44): turns earned by configured stages of online
// time, the turns used and the last drawn slot. The online time is the last
// notification's plus the client tick since it arrived; before any
// notification that is the client tick alone. The red point (turns left,
// welfare tab 1) is looked at again about once a second.
class OnLineTurnTableManager : public Singleton<OnLineTurnTableManager> {
public:
    static constexpr const char* ConfigName = "ConfOnLineWheel";
    static constexpr int WheelEvent = 10200;
    // Kinds of event 10200.
    static constexpr int DrawGranted = 0, DrawRefused = 1, DataArrived = 2;
    static constexpr float RedPointPeriod = 1.0f;

    void OnUpdate(float deltaTime) override;
    // A return to login forgets the role's wheel, so the next role's red
    // point does not count this one's turns; a reconnection keeps it.
    void Clear() override;

    const ConfOnLineWheel* config();
    void HandleOnTurnResponse(const pb::PBMsgS2COnlineWheelDrawResponse* message);
    void HandleOnDataNotifyResponse(const pb::PBMsgS2COnlineWheelDataNotify* message);

    std::int32_t GetMyOnLineTime() const;
    std::int32_t GetMyTurnTimes(std::int32_t onlineSeconds);
    std::int32_t GetLastTime(std::int32_t onlineSeconds);
    std::int32_t GetMaxTimes();
    std::int32_t GetLastTimes();
    bool IsShowRedPoint();
    void SendUpdateRedPoint();

    std::int32_t usedTurns() const { return usedTurns_; }
    std::int32_t lastSlot() const { return lastSlot_; }

private:
    const ConfOnLineWheel* config_ = nullptr;
    std::int32_t onlineTime_ = 0;
    std::int32_t usedTurns_ = 0;
    std::int32_t lastSlot_ = 0;
    std::int32_t arrivalTick_ = 0;
    float redPointTimer_ = 0.0f;
    bool redPointState_ = false;
};

}  // namespace zt
