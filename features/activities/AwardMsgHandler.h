#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/charge_activity.pb.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

// The welfare messages: sign-in (module 18) forwarded to the sign-in
// manager, the seven-day login awards (module 25) and the growth fund
// (module 43) to the welfare manager; one send per request. It keeps no
// state.
class AwardMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // The return-code gate: code 0 passes, any other shows its text.
    static bool Passes(std::int32_t code);

    static void SigninInfoRequest();
    static void SigninRequest();
    static void ReplenishSigninRequest();
    static void ObtainAccumulateSigninAwardReq(std::int32_t times);
    static void SendSevenDayGetAwardReq(std::int32_t dayIndex);
    static void SendGetSevenDayDataReq();
    static void SendGrowthFundGetAwardRequest(std::int32_t awardId);

    void OnSigninInfoRes(int id, const std::shared_ptr<pb::PBMsgS2CSigninInfoRes>& message);
    void OnSigninRes(int id, const std::shared_ptr<pb::PBMsgS2CSigninRes>& message);
    void OnReplenishSigninRes(int id, const std::shared_ptr<pb::PBMsgS2SReplenishSigninRes>& message);
    void OnObtainAccumulateSigninAwardRes(int id,
                                          const std::shared_ptr<pb::PBMsgS2CObtainAccumulateSigninAwardRes>& message);
    void OnSevenDayAwardDrawReceiveRes(int id, const std::shared_ptr<pb::PBMsgS2CSevenDayAwardDrawReceiveRes>& message);
    void OnSevenDayAwardQueryReceiveRes(int id,
                                        const std::shared_ptr<pb::PBMsgS2CSevenDayAwardQueryReceiveRes>& message);
    void OnGrowthFundGetAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2CGrowthFundGetAwardResponse>& message);
    void OnGrowthFundDataNotify(int id, const std::shared_ptr<pb::PBMsgS2CGrowthFundDataNotify>& message);
};

}  // namespace zt
