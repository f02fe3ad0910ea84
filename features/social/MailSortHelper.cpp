/*
 * Ranks mails by status and attachment, then by send time, to give the strict ordering a standard
 * sort needs.
 */
#include "features/social/MailSortHelper.h"

#include "protocol/messages/mail.pb.h"

namespace zt {

// A higher number goes first: status 3 with an attachment gives 2 and precedes even a newer status
// 1 mail, which gives 1.
int MailSortHelper::GetStateNum(const pb::PBMsgMailBrief& brief) {
    switch (brief.mail_status()) {
        case 2:
            return brief.has_attach() ? 7 : 3;
        case 3:
            return brief.has_attach() ? 2 : 0;
        case 1:
            return 1;
        default:
            return 0;
    }
}

int MailSortHelper::SortByTime(const pb::PBMsgMailBrief& a, const pb::PBMsgMailBrief& b) {
    if (a.send_time() == b.send_time()) return 0;
    return a.send_time() > b.send_time() ? -1 : 1;
}

int MailSortHelper::Compare(const pb::PBMsgMailBrief& a, const pb::PBMsgMailBrief& b) {
    const int ra = GetStateNum(a), rb = GetStateNum(b);
    if (ra != rb) return ra > rb ? -1 : 1;
    return SortByTime(a, b);
}

}  // namespace zt
