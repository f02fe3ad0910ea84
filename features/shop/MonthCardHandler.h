#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/charge_activity.pb.h"

namespace zt {

// The month card's messages: 10755 reports the cards, 10753 claims a card's
// daily award and 10754 answers with the card after the claim.
class MonthCardHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    static void GetAwardRequest(std::int32_t cardId);
    void OnCardDataNotify(int id, const std::shared_ptr<pb::PBMsgS2CMonthCardDataNotify>& notify);
    void OnGetAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2CMonthCardGetAwardResponse>& response);

private:
    static void Refresh();
};

}  // namespace zt
