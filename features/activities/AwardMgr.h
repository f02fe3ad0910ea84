#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/ConfAward.h"
#include "core/Singleton.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

class ClientEvent;

// The welfare centre: the seven-day login awards (module 25), the growth
// fund (module 43) and the red points of the welfare window's tabs and the
// HUD's welfare button, gathered from the feature managers by tab index
// (0 sign-in, 1 online wheel, 2 level awards, 3 month card, 4 growth fund).
//   if (Singleton<AwardMgr>::GetInstance()->CheckRedPoint()) ...
class AwardMgr : public Singleton<AwardMgr> {
public:
    static constexpr const char* AwardConfigName = "ConfAward";
    static constexpr const char* SevenDayConfigName = "ConfActivitySevenDay";
    static constexpr const char* GrowupConfigName = "ConfGrowupAward";
    static constexpr int AwardViewEvent = 1802, SevenDayEvent = 1804, GrowupEvent = 1806;
    static constexpr int HudButtonRedPointEvent = 10201, NewServerRedPointEvent = 9087, RedPointEvent = 54;
    static constexpr int LevelChangeEvent = 8001;
    // Kinds of event 1802.
    static constexpr int ViewRefreshRedPoint = 0, ViewSwitchPanel = 1;
    static constexpr int SignInIndex = 0, WheelIndex = 1, LevelAwardIndex = 2, MonthCardIndex = 3, GrowupIndex = 4;

    void OnInit() override;
    // Only the growth-fund tip comes back; the seven-day list and the fund
    // state wait for the server's next answers.
    void Clear() override { firstTipState_ = true; }

    // Seven-day login awards.
    void SendGetSevenDayDataReq();
    void SendSevenDayGetAwardReq(std::int32_t dayIndex);
    void OnSevenDayAwardQueryReceiveRes(const pb::PBMsgS2CSevenDayAwardQueryReceiveRes* message);
    void OnSevenDayAwardDrawReceiveRes(const pb::PBMsgS2CSevenDayAwardDrawReceiveRes* message);
    const pb::SevenDayAwardList* get_SevenDayAwardList() const { return sevenDayList_.get(); }
    runtime::DateTime get_SecondDayTime() const { return secondDayTime_; }
    const ConfActivitySevenDay* get_ConfActivitySevenDay();
    bool IsAllReadyGetAward(std::int32_t dayIndex) const;
    bool IsAllReadyAllGet() const;
    bool CheckIsShowSevenDay() const { return !IsAllReadyAllGet(); }
    bool IsShowSevenDayReminder();
    const ConfSevenday_award* GetSevendayAwardByDayIndex(std::int32_t dayIndex);
    const pb::PBPropsList* GetAwardByIndex(int i) const;
    const pb::PBPropsList* GetAwardByDayIndex(std::int32_t dayIndex) const;

    // Growth fund.
    bool IsPurchasedFund() const { return fundBought_; }
    bool GetGrowupState(std::int32_t id) const;
    bool IsShowGrowup();
    bool CheckNewReward();
    // The configured awards, unclaimed first, then by required level.
    std::vector<const ConfGrowupAwardItem*> GetGrowupAward();
    int CompareTo(const ConfGrowupAwardItem* a, const ConfGrowupAwardItem* b) const;
    void OnUpdateGrowupFundInfo(bool isBuy, const std::vector<std::int32_t>& claimedIds);
    void OnUserLvChange(const ClientEvent&);
    const ConfGrowupAward* growupConfig();

    bool firstTipState() const { return firstTipState_; }
    void set_firstTipState(bool value);
    bool hasNewReward() const { return firstTipState_ || newReward_; }
    void set_hasNewReward(bool value);

    // Red points.
    bool GetIsShowRedPointByIndex(int index) const;
    bool CheckRedPoint() const;
    void SendHubButtnRedPoint() const;

    // The welfare window's tabs in the order the window last sorted them.
    std::vector<const ConfAwardDetail*>& tabRows() { return tabRows_; }
    const ConfAward* awardConfig() const { return awardConfig_; }

private:
    void ReevaluateNewReward();

    const ConfAward* awardConfig_ = nullptr;
    const ConfActivitySevenDay* sevenDayConfig_ = nullptr;
    std::shared_ptr<pb::SevenDayAwardList> sevenDayList_;
    runtime::DateTime secondDayTime_;
    std::vector<const ConfAwardDetail*> tabRows_;
    bool firstTipState_ = true;
    bool newReward_ = false;
    bool fundBought_ = false;
    std::optional<std::vector<std::int32_t>> claimedGrowup_;
    const ConfGrowupAward* growupConfig_ = nullptr;
};

}  // namespace zt
