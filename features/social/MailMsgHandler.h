#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/mail.pb.h"

namespace zt {

// Messages of the mailbox: the four requests out, the six answers and
// notices into MailDataMgr and the mail window's events (34, 1301).
class MailMsgHandler : public MsgHandlerBase {
public:
    static constexpr int MailEvent = 34;
    // Event 34's kinds.
    static constexpr int MailContent = 0, MailList = 1, MailDeleted = 2, MailAttachFetched = 3;
    // The failure marker of event 34; it never names a mail. Compare the
    // whole 64-bit id against it.
    static constexpr std::uint64_t FailedMailId = 9999999;
    static bool IsFailureMarker(std::uint64_t mailId) { return mailId == FailedMailId; }

    void RegisterMessageHandler() override;

    static void MailQueryListRequest();
    static void MailQueryContentRequest(std::uint64_t mailId);
    static void MailGetAwardRequest(std::uint64_t mailId, bool isOneKey);
    static void MailDeleteMailRequest(std::uint64_t mailId);

    void OnMailQueryListResponse(int, const std::shared_ptr<pb::PBMsgS2CMailQueryListResponse>& m);
    void OnMailQueryContentResponse(int, const std::shared_ptr<pb::PBMsgS2CMailQueryContentResponse>& m);
    void OnMailGetAwardResponse(int, const std::shared_ptr<pb::PBMsgS2CMailGetAttachResponse>& m);
    void OnMailDeleteMailResponse(int, const std::shared_ptr<pb::PBMsgS2CMailDeleteResponse>& m);
    void OnNewMailNotify(int, const std::shared_ptr<pb::PBMsgS2CMailNewNotify>& m);
    void OnEnterGameNotify(int, const std::shared_ptr<pb::PBMsgS2CMailEnterGameNotify>& m);
};

}  // namespace zt
