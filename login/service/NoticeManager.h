#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "login/service/NoticeList.h"

namespace zt {

// What the notice event (NoticeManager::NoticeEvent) says, its first parameter.
enum eNoticeEventType : int {
    // Rebuild the notice panel.
    NoticeRebuild = 0,
    // The notice list has been loaded.
    NoticeLoaded = 1,
    // A tab was chosen; the second parameter is its index in the list.
    NoticeTabChosen = 2,
};

// Fetches and keeps the operator's notices from the update-control
// document's notice address, falling back to the packaged copy, and tells
// the interface once a list is there (event 10205 with NoticeLoaded).
//   NoticeManager::GetInstance()->Request();  // the login panel, on every show
class NoticeManager : public Singleton<NoticeManager> {
public:
    static constexpr int NoticeEvent = 10205;
    // Notices are not worth holding the login screen for.
    static constexpr int RequestTimeoutMs = 1000;
    static constexpr int RemoteRetries = 1;
    static constexpr const char* PackedNoticeName = "pack_notice_list.xml";

    NoticeManager();

    void Request();
    // The remote answer: a text that loads wins, anything else (a failure,
    // a time-out, a text that is no notice document) falls back to the packaged copy.
    void OnResponse(const std::string& text, bool success = true);
    void OnPackNoticeListResponse(const std::string& text, bool success = true);
    // False, changing nothing, for a failure text or one that is no notice document.
    bool LoadServerList(const std::string& text);
    void SendNotifyToNotice();

    const NoticeList* NoticeListInfo() const { return noticeList_.get(); }
    const NoticeList* get_NoticeListInfo() const { return NoticeListInfo(); }
    // A list is present and has not been shown yet.
    bool IsShowVIew() const { return noticeList_ != nullptr && !shown_; }
    void SetIsShowen() { shown_ = true; }
    bool isShown() const { return shown_; }

    // Tests put a list in place without a download.
    void SetNoticeList(std::unique_ptr<NoticeList> list) { noticeList_ = std::move(list); }

private:
    std::string packedNoticeName_ = PackedNoticeName;
    std::unique_ptr<NoticeList> noticeList_;
    bool shown_ = false;
    // Answers that arrive after the manager was reset find this gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt
