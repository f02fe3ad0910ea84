#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class ClientEvent;
class ConfLevelAward;

namespace pb {
class PBMsgS2CLevelAwardItemDrawResponse;
class PBMsgS2CLevelAwardQueryListResponse;
}  // namespace pb

// Level awards: one award per configured target level, claimed by hand once
// reached. Keeps the configuration and the levels the server counts as
// claimed; the list is asked for whenever the player entity is built.
// Its red point is the welfare tab 2's; its tab hides once every configured
// level is claimed.
class LevelAwardManager : public Singleton<LevelAwardManager> {
public:
    static constexpr const char* ConfigName = "ConfLevelAward";
    static constexpr int ClaimedEvent = 8572;

    void OnInit() override;
    void OnReConnect() override { claimed_.clear(); }
    void Clear() override { OnReConnect(); }

    const ConfLevelAward* config();
    void SendLevelAwardListGetAwardReq();
    void SendLevelAwardGetAwardReq(std::int32_t level);
    const std::vector<std::int32_t>& GetAwardLevelList() const { return claimed_; }
    bool IsGetAward(std::int32_t level) const;
    bool GetLevelaAwardGetCondition(std::int32_t level) const { return IsGetAward(level); }
    // Every configured level claimed; levels the server lists beyond the
    // configuration do not count.
    bool IsAllAwardGet();
    bool IsShowLevelAwardLeftTag() { return !IsAllAwardGet(); }
    bool IsShowRedPoint();

    void OnLevelAwardDrawReceiveRes(const pb::PBMsgS2CLevelAwardItemDrawResponse* message);
    void OnLevelAwardListDrawReceiveRes(const pb::PBMsgS2CLevelAwardQueryListResponse* message);

private:
    void OnUserBuilt(const ClientEvent&) { SendLevelAwardListGetAwardReq(); }

    const ConfLevelAward* config_ = nullptr;
    std::vector<std::int32_t> claimed_;
};

}  // namespace zt
