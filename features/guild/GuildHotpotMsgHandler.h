#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/hot_pot.pb.h"

namespace zt {

// The hot-pot party's messages (module 32): gathering, dealing with the
// gathered food, offers between members and their answers, the gift
// counts, the list of members to give to and the no-offers setting. Each
// answer goes to the hot-pot controller; a refused answer of the player's
// own request sends him back to the idle step.
class GuildHotpotMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void HotpotSearchRequest(std::int32_t lidao);
    // Deal 1 put back, 2 eat, 3 give to the team mate.
    static void HotpotSearchDealRequest(std::int32_t dealType, std::int32_t teamMateId);
    // Deal 1 accept the oldest offer, 2 refuse it.
    static void HotpotFeedDealRequest(std::int32_t dealType);
    static void HotPotFeedListRequest();
    static void HotPotSettingRequest(bool notAccept);

    void HotpotSearchResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotSearchResponse>& m);
    void HotpotSearchDealResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotSearchDealResponse>& m);
    void HotpotFeedNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedNotify>& m);
    void HotpotFeedDealResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedDealResponse>& m);
    void HotpotFeedDealNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedDealNotify>& m);
    void HotpotFeedCountNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedCountNotify>& m);
    void HotPotFeedListResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedListResponse>& m);
    void HotPotSettingResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotSettingResponse>& m);

    // The value of the last setting request, kept until the server accepts it.
    static bool get_pendingNoRecieveFeed();
};

}  // namespace zt
