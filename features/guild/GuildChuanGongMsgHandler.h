#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/guild_chuangong.pb.h"

namespace zt {

// Skill passing between two guild members (module 46): the invitation and
// its answer, the report that the player stands in the manor once the
// server is ready, the begin notice that starts the progress bar, and the
// scene notices that set and clear the passing pose's hold state.
class GuildChuanGongMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // 11777, 11780, 11783.
    static void ChuanGongInviteRequest(int inviteeId);
    static void ChuanGongInviteAnswerRequest(bool agree, int inviterId);
    static void ChuanGongLoadingEndReport(int inviterId);
    // The report owed since the ready notice: closes the guild window and
    // names the inviter.
    static void GuildSceneLoadedHandler();

    void ChuanGongInviteResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteResponse>& m);
    void ChuanGongInviteNotice(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteNotice>& m);
    void ChuanGongInviteAnswerResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteAnswerResponse>& m);
    void ChuanGongLoadingReadyNotice(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongLoadingReadyNotice>& m);
    static void ChuanGongBegingNotice(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongBeginNotice>& m);
    void OnStartChuanGongNotify(int, const std::shared_ptr<pb::PBMsgS2CChuangongNotify>& m);
    void OnStopChuanGongNotify(int, const std::shared_ptr<pb::PBMsgS2CChuangongStopNotify>& m);
};

}  // namespace zt
