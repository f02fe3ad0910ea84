/*
 * Works out how many wheel turns the role has left and signals when that changes between none and
 * some. Server notifications set the base online time, used turns and last slot, and the client
 * tick extends the time between them. The configured stages turn online seconds into earned turns,
 * from which the used ones are subtracted. OnUpdate polls the result and calls AwardMgr on a
 * change.
 */
#include "features/activities/OnLineTurnTableManager.h"

#include "config/ConfAward.h"
#include "config/XmlConfigManager.h"
#include "core/ClientTime.h"
#include "features/activities/AwardMgr.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

namespace {
// Null covers both a missing configuration and a missing draw section, so callers need one check.
const std::vector<ConfRule>* Stages(const ConfOnLineWheel* config) {
    if (!config || !config->draw()) return nullptr;
    return &config->draw()->rule();
}
}  // namespace

const ConfOnLineWheel* OnLineTurnTableManager::config() {
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfOnLineWheel>(ConfigName, "OnLineTurnTableManager");
    return config_;
}

// config_ stays, since it doesn't belong to a role. With redPointState_ false, the next role's
// first positive check counts as a change and is sent.
void OnLineTurnTableManager::Clear() {
    onlineTime_ = 0;
    usedTurns_ = 0;
    lastSlot_ = 0;
    arrivalTick_ = 0;
    redPointTimer_ = 0.0f;
    redPointState_ = false;
}

void OnLineTurnTableManager::HandleOnTurnResponse(const pb::PBMsgS2COnlineWheelDrawResponse* message) {
    if (!message) return;
    // Counted locally until the next data notification overwrites it with the server's figure.
    ++usedTurns_;
    lastSlot_ = message->slot_id();
}

void OnLineTurnTableManager::HandleOnDataNotifyResponse(const pb::PBMsgS2COnlineWheelDataNotify* message) {
    if (!message) return;
    onlineTime_ = message->online_time();
    usedTurns_ = message->consume_draw_count();
    lastSlot_ = message->last_slot_id();
    arrivalTick_ = Singleton<ClientTime>::GetInstance()->get_TickTime();
}

// Ticks are milliseconds and are widened to 64 bits before subtracting. With 300 s notified and
// 2500 ms elapsed the result is 302, as the division drops the fraction.
std::int32_t OnLineTurnTableManager::GetMyOnLineTime() const {
    const std::int64_t elapsedMs =
        static_cast<std::int64_t>(Singleton<ClientTime>::GetInstance()->get_TickTime()) - arrivalTick_;
    return static_cast<std::int32_t>(onlineTime_ + elapsedMs / 1000);
}

// Stage times add up, and a stage pays once its running sum is reached. With stages of 60 s for 1
// turn and 120 s for 2, 100 s gives 1 turn and 180 s gives 3.
std::int32_t OnLineTurnTableManager::GetMyTurnTimes(std::int32_t onlineSeconds) {
    const auto* stages = Stages(config());
    if (!stages) return 0;
    std::int64_t sum = 0;
    std::int32_t turns = 0;
    for (const ConfRule& stage : *stages) {
        sum += stage.online_time();
        if (sum > onlineSeconds) return turns;
        turns += stage.draw_count();
    }
    return turns;
}

// Seconds until the next stage completes: with stages of 60 s and 120 s, 100 s online leaves 80.
// Zero means that no stage remains or there is no configuration.
std::int32_t OnLineTurnTableManager::GetLastTime(std::int32_t onlineSeconds) {
    const auto* stages = Stages(config());
    if (!stages) return 0;
    std::int64_t sum = 0;
    for (const ConfRule& stage : *stages) {
        sum += stage.online_time();
        if (sum > onlineSeconds) return static_cast<std::int32_t>(sum - onlineSeconds);
    }
    return 0;
}

std::int32_t OnLineTurnTableManager::GetMaxTimes() {
    const auto* stages = Stages(config());
    std::int32_t turns = 0;
    if (stages)
        for (const ConfRule& stage : *stages) turns += stage.draw_count();
    return turns;
}

std::int32_t OnLineTurnTableManager::GetLastTimes() { return GetMyTurnTimes(GetMyOnLineTime()) - usedTurns_; }

bool OnLineTurnTableManager::IsShowRedPoint() { return GetLastTimes() > 0; }

void OnLineTurnTableManager::OnUpdate(float deltaTime) {
    redPointTimer_ += deltaTime;
    if (redPointTimer_ <= RedPointPeriod) return;
    // Resetting to zero drops the overshoot, so a long frame causes one check and not several.
    redPointTimer_ = 0.0f;
    SendUpdateRedPoint();
}

void OnLineTurnTableManager::SendUpdateRedPoint() {
    const bool show = IsShowRedPoint();
    // Sends on a change, not at each poll; the new state is stored before AwardMgr is called.
    if (show == redPointState_) return;
    redPointState_ = show;
    Singleton<AwardMgr>::GetInstance()->SendHubButtnRedPoint();
}

}  // namespace zt
