#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

// Module 45, the level awards: the claimed-list query and one claim out,
// their answers into LevelAwardManager. It keeps no state.
class LevelAwardHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendGetLevelAwardItemDataReq(std::int32_t level);
    static void SendGetLevelAwardListDataReq();

    void OnLevelAwardQueryItemDrawRes(int id, const std::shared_ptr<pb::PBMsgS2CLevelAwardItemDrawResponse>& message);
    void OnLevelAwardQueryReListceiveRes(int id, const std::shared_ptr<pb::PBMsgS2CLevelAwardQueryListResponse>& message);
};

}  // namespace zt
