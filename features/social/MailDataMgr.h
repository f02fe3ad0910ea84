#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/mail.pb.h"

namespace zt {

class ConfMailInfo;
class ConfMailTime;

// The client's copy of the mailbox: the briefs in display order, the
// contents opened so far, the unread and unfetched-attachment counts and the
// new-mail flag. MailMsgHandler feeds it; the mail window reads it.
class MailDataMgr : public Singleton<MailDataMgr> {
public:
    static constexpr const char* ConfigName = "ConfMail";
    static constexpr int MailIconEvent = 1301;

    void OnReConnect() override { Clear(); }
    void Clear() override;

    const std::vector<pb::PBMsgMailBrief>& GetSortMailList() const { return mails_; }
    const pb::PBMsgMailBrief* GetMailBriefById(std::uint64_t mailId) const;
    // 0 past the end (0 never names a mail).
    std::uint64_t GetMailIdByIndex(int index) const;
    // -1 for a mail the list does not hold.
    int GetMailIndexByMailId(std::uint64_t mailId) const;
    const pb::PBMsgMail* GetMailContextById(std::uint64_t mailId) const;
    static bool HasAttach(const pb::PBMsgMailBrief* brief);
    bool IsSomeMailHasAttach() const;
    bool IsShowMailIcon() const;
    int unreadMailCount() const { return unreadMailCount_; }
    int notgetAttchCount() const { return notgetAttchCount_; }
    bool newMailFlag() const { return newMail_; }
    static const ConfMailInfo* GetConfMailInfo(int mailType);
    static const ConfMailTime* GetConfMailTime();

    void HandleMailQueryListResponse(const pb::PBMsgS2CMailQueryListResponse* response);
    void HandleMailQueryContentResponse(const pb::PBMsgS2CMailQueryContentResponse* response);
    void HandleMailGetAwardResponse(const pb::PBMsgS2CMailGetAttachResponse* response);
    void HandleMailDeleteMailResponse(const pb::PBMsgS2CMailDeleteResponse* response);
    void DeleteMailById(std::uint64_t mailId);
    void SortMail();
    void CalculateCount();
    // The client's copy of a brief takes a status until the server's answer replaces it.
    void SetMailStatus(std::uint64_t mailId, std::uint32_t status) {
        if (pb::PBMsgMailBrief* brief = FindBrief(mailId)) brief->set_mail_status(status);
    }
    void OnNewMailNotify() { newMail_ = true; }
    void ClearNewMailFlag() { newMail_ = false; }
    void OnEnterGameNotify(const pb::PBMsgS2CMailEnterGameNotify* notify);

private:
    pb::PBMsgMailBrief* FindBrief(std::uint64_t mailId);

    std::vector<pb::PBMsgMailBrief> mails_;
    std::unordered_map<std::uint64_t, pb::PBMsgMail> contents_;
    bool newMail_ = false;
    int unreadMailCount_ = 0;
    int notgetAttchCount_ = 0;
};

}  // namespace zt
