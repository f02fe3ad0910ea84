/*
 * Downloads the notice list and announces it, with the packaged copy as second source. Request
 * starts the remote fetch; OnResponse either stores the list and pushes the event or starts a
 * second fetch, which is answered in OnPackNoticeListResponse. Both answers go through
 * LoadServerList, so they are judged alike.
 */
#include "login/service/NoticeManager.h"

#include "core/ClientEventManager.h"
#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "net/HttpAccessor.h"
#include "net/HttpAccessorManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "resources/SystemSwitchConfig.h"

namespace zt {

namespace {

using Step = void (NoticeManager::*)(const std::string&, bool);

void Fetch(const std::string& address, const std::shared_ptr<bool>& alive, Step step, int retries) {
    std::weak_ptr<bool> token = alive;
    HttpAccessorManager::GetInstance()->StartRequestGet(
        address,
        ResponseDelegate([token, step](const std::string& text, bool success) {
            // The token expires with the manager that sent the request, so a late answer is
            // dropped instead of reaching a successor. The step runs on the instance looked up
            // now, as no manager pointer is captured.
            if (token.expired() || !NoticeManager::HasInstance()) return;
            (NoticeManager::GetInstance()->*step)(text, success);
        }),
        NoticeManager::RequestTimeoutMs, retries);
}

}  // namespace

NoticeManager::NoticeManager() = default;

void NoticeManager::Request() {
    // An empty address starts nothing, and no event follows.
    Fetch(ServiceManager::instance()->news_addr(), alive_, &NoticeManager::OnResponse, RemoteRetries);
}

void NoticeManager::OnResponse(const std::string& text, bool success) {
    if (success && LoadServerList(text)) {
        SendNotifyToNotice();
        return;
    }
    engine::Debug::LogWarning("NoticeManager: no notices from the notice address, reading the packaged copy");
    Fetch(runtime::Format(ServiceConstants::JoinFormat, SystemSwitchConfig::streamingAssetPath(), packedNoticeName_),
          alive_, &NoticeManager::OnPackNoticeListResponse, 0);
}

void NoticeManager::OnPackNoticeListResponse(const std::string& text, bool success) {
    if (success && LoadServerList(text)) {
        SendNotifyToNotice();
        return;
    }
    // The chain ends here: no event is pushed, and a list loaded earlier stays.
    engine::Debug::LogWarning("NoticeManager: no notices from the packaged copy either");
}

bool NoticeManager::LoadServerList(const std::string& text) {
    if (ServiceManager::IsFailureText(text)) return false;
    // A garbled answer is a failure like any other: the list in hand stays.
    std::unique_ptr<NoticeList> list = NoticeList::Load(text);
    if (!list) return false;
    // Destroys the old list, and with it what earlier NoticeListInfo pointers refer to. shown_
    // keeps its value.
    noticeList_ = std::move(list);
    return true;
}

void NoticeManager::SendNotifyToNotice() {
    ClientEventManager::GetInstance()->PushEvent(NoticeEvent, true, 0.0f, static_cast<int>(NoticeLoaded));
}

}  // namespace zt
