/*
 * Keeps the mailbox in memory: a sorted vector of briefs and a map of opened contents, both keyed
 * by mail id. Server answers are merged into these, and the counts are recomputed by walking the
 * briefs. On entering the game the counts come from the server's notice instead, which lets the
 * icon show before any list has been loaded. Pointers and indexes handed out refer to the live
 * containers, so they hold only until the next merge, sort, deletion or clear.
 */
#include "features/social/MailDataMgr.h"

#include <algorithm>

#include "config/ConfMail.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/social/MailSortHelper.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {
const ConfMail* Config() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMail>(MailDataMgr::ConfigName, "MailDataMgr");
}
}  // namespace

void MailDataMgr::Clear() {
    mails_.clear();
    contents_.clear();
    newMail_ = false;
    unreadMailCount_ = notgetAttchCount_ = 0;
}

// Linear search; null when the id is not in the list. The pointer aims into mails_, so after a
// sort it may show a different mail.
pb::PBMsgMailBrief* MailDataMgr::FindBrief(std::uint64_t mailId) {
    for (pb::PBMsgMailBrief& brief : mails_)
        if (brief.mail_id() == mailId) return &brief;
    return nullptr;
}

const pb::PBMsgMailBrief* MailDataMgr::GetMailBriefById(std::uint64_t mailId) const {
    // The cast only shares the search; FindBrief changes nothing, and the result is const again.
    return const_cast<MailDataMgr*>(this)->FindBrief(mailId);
}

std::uint64_t MailDataMgr::GetMailIdByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(mails_.size()) ? mails_[static_cast<std::size_t>(index)].mail_id() : 0;
}

int MailDataMgr::GetMailIndexByMailId(std::uint64_t mailId) const {
    for (std::size_t i = 0; i < mails_.size(); ++i)
        if (mails_[i].mail_id() == mailId) return static_cast<int>(i);
    return -1;
}

const pb::PBMsgMail* MailDataMgr::GetMailContextById(std::uint64_t mailId) const {
    const auto it = contents_.find(mailId);
    return it == contents_.end() ? nullptr : &it->second;
}

// Status 3 counts whatever the flag says, status 2 only with the flag set, and every other status
// does not count.
bool MailDataMgr::HasAttach(const pb::PBMsgMailBrief* brief) {
    if (!brief) return false;
    return brief->mail_status() == 3 || (brief->mail_status() == 2 && brief->has_attach());
}

// Unlike HasAttach, this goes by the flag and excludes only status 1: a status 3 brief without the
// flag counts there but not here.
bool MailDataMgr::IsSomeMailHasAttach() const {
    return std::any_of(mails_.begin(), mails_.end(),
                       [](const pb::PBMsgMailBrief& b) { return b.has_attach() && b.mail_status() != 1; });
}

bool MailDataMgr::IsShowMailIcon() const {
    return unreadMailCount_ != 0 || notgetAttchCount_ != 0 ? true : newMail_;
}

const ConfMailInfo* MailDataMgr::GetConfMailInfo(int mailType) {
    const ConfMail* conf = Config();
    if (!conf) return nullptr;
    for (const ConfMailInfo& info : conf->mail_info())
        if (info.mail_type() == mailType) return &info;
    return nullptr;
}

const ConfMailTime* MailDataMgr::GetConfMailTime() {
    const ConfMail* conf = Config();
    return conf ? conf->time_related() : nullptr;
}

// Merges rather than replaces: a known id is overwritten in place, a new one appended, and briefs
// absent from the answer stay.
void MailDataMgr::HandleMailQueryListResponse(const pb::PBMsgS2CMailQueryListResponse* response) {
    if (!response) return;
    // The first brief of each id, by position, so a merge stays linear.
    std::unordered_map<std::uint64_t, std::size_t> at;
    at.reserve(mails_.size() + static_cast<std::size_t>(response->mail_brief_size()));
    // try_emplace keeps the first position if an id occurs twice.
    for (std::size_t i = 0; i < mails_.size(); ++i) at.try_emplace(mails_[i].mail_id(), i);
    for (const pb::PBMsgMailBrief& brief : response->mail_brief()) {
        if (auto it = at.find(brief.mail_id()); it != at.end()) {
            mails_[it->second] = brief;
        } else {
            // The size before the push is the position the new brief will take. Recording it makes
            // a repeat of the id within the same answer overwrite the brief instead of adding a
            // second.
            at.emplace(brief.mail_id(), mails_.size());
            mails_.push_back(brief);
        }
    }
    // Sorting must wait until the loop is over, because it moves the briefs and makes the
    // positions in the map wrong.
    SortMail();
    CalculateCount();
}

void MailDataMgr::HandleMailQueryContentResponse(const pb::PBMsgS2CMailQueryContentResponse* response) {
    if (!response || !response->has_mail()) return;
    const pb::PBMsgMail& mail = response->mail();
    // A content is stored only for a listed mail, so contents_ gains no entry without a brief.
    pb::PBMsgMailBrief* brief = FindBrief(mail.mail_id());
    if (!brief) {
        engine::Debug::LogWarning("MailDataMgr: a content for mail " + std::to_string(mail.mail_id()) +
                                  ", which the list does not hold, is dropped");
        return;
    }
    brief->set_mail_status(mail.mail_status());
    contents_[mail.mail_id()] = mail;
}

void MailDataMgr::HandleMailGetAwardResponse(const pb::PBMsgS2CMailGetAttachResponse* response) {
    if (!response) return;
    if (pb::PBMsgMailBrief* brief = FindBrief(response->mail_id())) {
        brief->set_has_attach(false);
        // Status 1 with the flag cleared takes the mail out of both counts; it stays in the list
        // until deleted.
        brief->set_mail_status(1);
    }
    // has_props_list is tested first because the mutable accessor would create the missing
    // sub-message.
    if (auto it = contents_.find(response->mail_id()); it != contents_.end() && it->second.has_props_list())
        it->second.mutable_props_list()->clear_props_list();
    CalculateCount();
}

void MailDataMgr::HandleMailDeleteMailResponse(const pb::PBMsgS2CMailDeleteResponse* response) {
    if (!response) return;
    DeleteMailById(response->mail_id());
    CalculateCount();
}

void MailDataMgr::DeleteMailById(std::uint64_t mailId) {
    const auto it = std::find_if(mails_.begin(), mails_.end(),
                                 [&](const pb::PBMsgMailBrief& b) { return b.mail_id() == mailId; });
    // The end check is needed, since erasing end() is undefined; erasing an absent key from the
    // map does nothing.
    if (it != mails_.end()) mails_.erase(it);
    contents_.erase(mailId);
    CalculateCount();
}

// The sort is stable, so mails of equal rank and time keep their relative order.
void MailDataMgr::SortMail() { std::stable_sort(mails_.begin(), mails_.end(), MailSortHelper()); }

// A mail can add to both counts. Status 2 with an attachment, status 2 without and status 3 give 2
// unread and 2 unfetched.
void MailDataMgr::CalculateCount() {
    unreadMailCount_ = notgetAttchCount_ = 0;
    for (const pb::PBMsgMailBrief& brief : mails_) {
        if (brief.mail_status() == 2) ++unreadMailCount_;
        if (HasAttach(&brief)) ++notgetAttchCount_;
    }
}

void MailDataMgr::OnEnterGameNotify(const pb::PBMsgS2CMailEnterGameNotify* notify) {
    if (!notify) return;
    unreadMailCount_ = static_cast<int>(notify->unread_count());
    notgetAttchCount_ = static_cast<int>(notify->not_get_attach_count());
    // Zero counts leave the flag as it was, so a new-mail notice that came earlier is not lost.
    if (unreadMailCount_ != 0 || notgetAttchCount_ != 0) newMail_ = true;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MailIconEvent, true, 0.0f);
}

}  // namespace zt
