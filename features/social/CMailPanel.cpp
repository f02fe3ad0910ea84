/*
 * Shows the mailbox as a list of rows beside a reading view, and runs the two bulk actions on it.
 * Taps and the handler's results both arrive as one client event, which HandleMailEvent sorts by
 * kind into opening, rebuilding, deletion or fetching. Rows keep a mail id and look the mail up
 * again in MailDataMgr, so the manager's data is the state that rows, page and reading view share.
 * A bulk run queues its ids first; after that each successful answer sends the next request, and a
 * failed one ends the run.
 */
#include "features/social/CMailPanel.h"

#include "config/ConfMail.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "features/chat/ChatPredefine.h"
#include "features/social/CMailContentPanel.h"
#include "features/social/MailDataMgr.h"
#include "features/social/MailMsgHandler.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/messages/mail.pb.h"
#include "richtext/StringEnricherMgr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

MailDataMgr* Mails() { return Singleton<MailDataMgr>::GetInstance(); }

// The failure marker is compared on the whole id: a real mail id whose low
// half happens to match is no failure.
bool Failed(std::uint64_t mailId) { return MailMsgHandler::IsFailureMarker(mailId); }

}  // namespace

// ---- rows ------------------------------------------------------------------

void CMailInfo::Awake() {
    engine::GameObject* row = gameObject();
    unreadIcon = ObjectCommon::GetChildUISprite(row, UnreadPath);
    readIcon = ObjectCommon::GetChildUISprite(row, ReadPath);
    titleLabel = ObjectCommon::GetChildUILabel(row, TitlePath);
    timeLabel = ObjectCommon::GetChildUILabel(row, TimePath);
    attachMark = ObjectCommon::GetChildUISprite(row, AttachPath);
    ZtUIEventListener::Get(row)->onClick = ZT_DELEGATE(this, &CMailInfo::OnMailClick);
}

// The item's data is a pointer to a brief, boxed by RefreshMailPanel. It is read here while the
// row is filled; later refreshes without an argument go by mail_id instead. Without a brief the
// row keeps its previous id and looks.
void CMailInfo::OnInitItem() {
    toggle = gameObject()->GetComponent<UIToggle>();
    const pb::PBMsgMailBrief* const* brief = get_data().Get<const pb::PBMsgMailBrief*>();
    if (!brief || !*brief) return;
    mail_id = (*brief)->mail_id();
    UpdateIconState(*brief);
    UpdateGetRewardFlag(*brief);
    UpdateMailTime(*brief);
    UpdateMailContent(*brief);
}

// Lets the Update methods work with a brief in hand or with none. The lookup gives null once the
// mail has left the manager, so each caller tests the result before using it.
const pb::PBMsgMailBrief* CMailInfo::CheckInfo(const pb::PBMsgMailBrief* brief) const {
    return brief ? brief : Mails()->GetMailBriefById(mail_id);
}

void CMailInfo::UpdateIconState(const pb::PBMsgMailBrief* given) {
    const pb::PBMsgMailBrief* brief = CheckInfo(given);
    if (!brief || !unreadIcon || !readIcon) return;
    // Status 2 alone marks most types as unread. Type 1 also needs its content to be absent: a
    // type 1 mail with status 2 turns to the read icon as soon as its content is loaded, which is
    // why ShowContentPanel refreshes the row.
    const bool unread = brief->mail_status() == 2 &&
                        (brief->mail_type() != 1 || !Mails()->GetMailContextById(brief->mail_id()));
    unreadIcon->gameObject()->SetActive(unread);
    readIcon->gameObject()->SetActive(!unread);
}

void CMailInfo::UpdateGetRewardFlag(const pb::PBMsgMailBrief* given) {
    const pb::PBMsgMailBrief* brief = CheckInfo(given);
    if (brief && attachMark) attachMark->gameObject()->SetActive(MailDataMgr::HasAttach(brief));
}

void CMailInfo::UpdateMailTime(const pb::PBMsgMailBrief* given) {
    const pb::PBMsgMailBrief* brief = CheckInfo(given);
    const ConfMailTime* life = MailDataMgr::GetConfMailTime();
    if (!brief || !timeLabel || !life) return;
    // Statuses 1 and 3 count down from the read lifetime, any other from the unread one. Sent at
    // 1000 with a lifetime of 500, a mail ends at 1500; the cast makes the sum 64 bits wide.
    const bool read = brief->mail_status() == 1 || brief->mail_status() == 3;
    const std::int64_t end = static_cast<std::int64_t>(brief->send_time()) +
                             (read ? life->auto_delete_read() : life->auto_delete_unread());
    timeLabel->set_text(TimeManager::GetSurplusTimeFormat(end));
    // The time stamp is divided by 1000 to match the seconds of the end time. With an end of 1500
    // and a current second of 1400, 100 are left, which is red for a red_surplus of 100 or more; a
    // mail past its end is red too, unless the threshold is negative.
    const std::int64_t left = end - TimeManager::GetTimeStamp() / 1000;
    timeLabel->set_color(left <= life->red_surplus() ? engine::Color::red() : NormalTimeColor);
}

std::string CMailInfo::MailTitle(const pb::PBMsgMailBrief& brief) {
    const ConfMailInfo* info = MailDataMgr::GetConfMailInfo(static_cast<int>(brief.mail_type()));
    // A type without configuration still gets a visible title, its number.
    if (!info) return std::to_string(brief.mail_type());
    const auto parts = CMailContentPanel::SplitParam(brief.param());
    // The title's arguments are the third part, so "a,b:c:t1" puts t1 into the template. With
    // fewer parts, or an absent or empty third one, the template is returned as it stands, without
    // going through Compose.
    if (parts.size() <= 2 || !parts[2] || parts[2]->empty()) return info->mail_title();
    return CMailContentPanel::Compose(info->mail_title(), CMailContentPanel::Arguments(*parts[2]));
}

void CMailInfo::UpdateMailContent(const pb::PBMsgMailBrief* given) {
    const pb::PBMsgMailBrief* brief = CheckInfo(given);
    if (brief && titleLabel) titleLabel->set_text(MailTitle(*brief));
}

// The row doesn't know its page. It pushes the kind as an int and then the id, the order and types
// in which HandleMailEvent reads them back.
void CMailInfo::OnMailClick(engine::GameObject*) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
        MailMsgHandler::MailEvent, true, 0.0f, static_cast<int>(MailMsgHandler::MailContent), mail_id);
}

void CMailInfo::OnClickItem() {
    if (!toggle) return;
    const pb::PBMsgMailBrief* brief = Mails()->GetMailBriefById(mail_id);
    // Status 1 must stay: the delete run collects exactly that status and the fetch run collects 2
    // and 3, so overwriting it with 3 would move the mail from one run to the other.
    if (brief && brief->mail_status() != 1) Mails()->SetMailStatus(mail_id, 3);
    toggle->set_value(true);
}

void CMailInfo::OnRemoveClickMark() {
    if (toggle) toggle->set_value(false);
}

// ---- the page ----------------------------------------------------------------

void CMailPanel::Initialization() {
    engine::GameObject* root = gameObject();
    mailList = ObjectCommon::GetChildUIListView(root, ListPath);
    // The row script is put on the template, once, before any row is filled from it.
    if (mailList && mailList->itemTemplate && !mailList->itemTemplate->GetComponent<CMailInfo>())
        mailList->itemTemplate->AddComponent<CMailInfo>();
    if (engine::GameObject* view = ObjectCommon::GetChild(root, ContentPath)) {
        content_ = ObjectCommon::GetComponentAddIfNotExist<CMailContentPanel>(view);
        content_->Initialization();
        content_->Hide();
    }
    if (engine::GameObject* button = ObjectCommon::GetChild(root, DeleteReadPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnDelReadMailButtonClicked(); });
    if (engine::GameObject* button = ObjectCommon::GetChild(root, GetAllPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnGetAllItemButtonClicked(); });
}

void CMailPanel::OnRegisterEvent() {
    RegisterEvent(2, MailMsgHandler::MailEvent, EventDelegate(this, &CMailPanel::HandleMailEvent, "HandleMailEvent"));
}

void CMailPanel::OnShow() {
    // No rows are built here. The list is rebuilt when a MailList event comes in, and until then
    // the reading view stays hidden.
    MailMsgHandler::MailQueryListRequest();
    OnCloseMailContentPanel();
}

// Stops a pending automatic close, so that it can't fire after the page has closed.
void CMailPanel::OnClose() { autoClose.Cancel(); }

void CMailPanel::OnRemove() {
    if (mailList) mailList->Clear();
}

void CMailPanel::Close() {
    gameObject()->SetActive(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MailDataMgr::MailIconEvent, true, 0.0f);
}

void CMailPanel::OnCloseMailContentPanel() {
    if (content_) content_->Hide();
}

void CMailPanel::RefreshMailPanel() {
    if (!mailList) return;
    mailList->Clear();
    // Each row receives the address of a brief inside the manager's list, not a copy. The address
    // holds only while that list keeps its elements in place, so the rows must be rebuilt after
    // the list changes.
    for (const pb::PBMsgMailBrief& brief : Mails()->GetSortMailList())
        mailList->AddDataItem<CMailInfo>(runtime::Box(&brief));
    mailList->ChangeAllItem();
}

CMailInfo* CMailPanel::GetMailInfoByMailId(std::uint64_t mailId) const {
    if (!mailList) return nullptr;
    for (UIListItem* item : mailList->items())
        if (auto* row = dynamic_cast<CMailInfo*>(item); row && row->mail_id == mailId) return row;
    return nullptr;
}

void CMailPanel::OnRemoveClickMark() {
    if (!mailList) return;
    for (UIListItem* item : mailList->items())
        if (auto* row = dynamic_cast<CMailInfo*>(item)) row->OnRemoveClickMark();
}

void CMailPanel::HandleMailEvent(const ClientEvent& e) {
    int kind = -1;
    std::uint64_t mailId = 0;
    e.GetParameter(0, kind);
    e.GetParameter(1, mailId);
    switch (kind) {
        case MailMsgHandler::MailContent:
            ShowContentPanel(mailId);
            break;
        case MailMsgHandler::MailList:
            RefreshMailPanel();
            OnCloseMailContentPanel();
            break;
        case MailMsgHandler::MailDeleted:
            FlushMailPanelByDelele(mailId);
            break;
        case MailMsgHandler::MailAttachFetched:
            FlushMailPanelByGetAward(mailId);
            break;
        default:
            break;
    }
}

void CMailPanel::ShowContentPanel(std::uint64_t mailId) {
    // Without loaded content this only sends the request. The mail is shown when another
    // MailContent event arrives for the same id and finds the content in the manager.
    if (!Mails()->GetMailContextById(mailId)) {
        MailMsgHandler::MailQueryContentRequest(mailId);
        return;
    }
    if (CMailInfo* row = GetMailInfoByMailId(mailId)) row->UpdateIconState();
    if (content_) content_->Show(mailId);
}

void CMailPanel::FlushMailPanelByDelele(std::uint64_t mailId) {
    if (Failed(mailId)) {
        // A failure ends the run, and the ids still queued are dropped by the next StartRun.
        // Outside a run a failed deletion changes nothing on the page.
        if (delReadMail) {
            delReadMail = false;
            OnRemoveClickMark();
        }
        return;
    }
    RefreshMailPanel();
    // During a run no neighbouring mail is opened, as that would mark it and request content
    // between two deletions; the next deletion goes out instead.
    if (delReadMail) {
        OnCloseMailContentPanel();
        startDelMailRequestTask();
        return;
    }
    const std::vector<UIListItem*> rows = mailList ? mailList->items() : std::vector<UIListItem*>{};
    if (!rows.empty()) {
        // After a single deletion the first row is selected in its place. The cast relies on
        // RefreshMailPanel adding CMailInfo rows and no others. The icons are refreshed after
        // OnClickItem because that call may change the status.
        auto* first = static_cast<CMailInfo*>(rows.front());
        first->OnClickItem();
        first->UpdateIconState();
        first->UpdateGetRewardFlag();
    } else {
        OnCloseMailContentPanel();
    }
    // An id of 0 stands for an empty mailbox and starts the delayed close. Otherwise the first
    // mail is shown, or its content is requested first.
    const std::uint64_t firstId = Mails()->GetMailIdByIndex(0);
    if (firstId == 0)
        OnCloseVIewByMailEmpty();
    else if (!Mails()->GetMailContextById(firstId))
        MailMsgHandler::MailQueryContentRequest(firstId);
    else if (content_)
        content_->Show(firstId);
}

void CMailPanel::FlushMailPanelByGetAward(std::uint64_t mailId) {
    if (Failed(mailId)) {
        getAllAward = false;
        OnRemoveClickMark();
        return;
    }
    if (CMailInfo* row = GetMailInfoByMailId(mailId)) {
        row->UpdateIconState();
        row->UpdateGetRewardFlag();
    }
    // In a run the answer leads to the next request; only a single fetch shows its mail again.
    if (getAllAward) {
        startGetAwardRequestTask();
        return;
    }
    if (Mails()->GetMailContextById(mailId) && content_) content_->Show(mailId);
}

void CMailPanel::OnDelReadMailButtonClicked() {
    if (Mails()->GetSortMailList().empty()) return;
    const std::string question =
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::Common, DeleteConfirmKey);
    // The dialog may be answered after the page is gone, so the callback holds a Ref and tests it
    // rather than capturing this.
    const engine::Ref<CMailPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, question, std::string(), DialogBoxManager::ParamDelegate([](const runtime::Box&) {}),
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->DelReadMail();
        }));
}

void CMailPanel::StartRun(bool fetch) {
    nextIndex = 0;
    (fetch ? getAllAward : delReadMail) = true;
    // This points at the manager's own list, which changes as answers come in. The ids are
    // therefore copied into the queue and the run walks that copy. For mails 11, 12, 13 and 14
    // with statuses 1, 2, 3 and 1, deleting queues 11 and 14, fetching 12 and 13.
    snapshot = &Mails()->GetSortMailList();
    idQueue.clear();
    for (const pb::PBMsgMailBrief& brief : *snapshot) {
        const std::uint32_t status = brief.mail_status();
        if (fetch ? (status == 2 || status == 3) : status == 1) idQueue.push_back(brief.mail_id());
    }
}

void CMailPanel::DelReadMail() {
    // Both runs share nextIndex and idQueue, so one can't start while the other is active.
    if (getAllAward) return;
    StartRun(false);
    startDelMailRequestTask();
}

void CMailPanel::OnGetAllItemButtonClicked() {
    if (delReadMail) return;
    StartRun(true);
    startGetAwardRequestTask();
}

// One request in flight at a time: the answer's event sends the next.
void CMailPanel::startDelMailRequestTask() {
    if (!snapshot || !delReadMail) return;
    // With 11 and 14 queued, the first call sends 11, the next sends 14, and the third finds the
    // index at 2 and finishes. An empty queue finishes on the first call.
    if (nextIndex < static_cast<int>(idQueue.size())) {
        MailMsgHandler::MailDeleteMailRequest(idQueue[static_cast<size_t>(nextIndex++)]);
        return;
    }
    delReadMail = false;
    MailMsgHandler::MailQueryListRequest();
    OnRemoveClickMark();
    OnCloseVIewByMailEmpty();
}

void CMailPanel::startGetAwardRequestTask() {
    if (!snapshot || !getAllAward) return;
    if (nextIndex < static_cast<int>(idQueue.size())) {
        MailMsgHandler::MailGetAwardRequest(idQueue[static_cast<size_t>(nextIndex++)], false);
        return;
    }
    // Unlike the delete run, this one ends without scheduling a close.
    getAllAward = false;
    MailMsgHandler::MailQueryListRequest();
    OnRemoveClickMark();
}

void CMailPanel::OnCloseVIewByMailEmpty() {
    vp_Timer::In(AutoCloseSeconds, vp_Timer::Callback([this] { AutoClose(); }), &autoClose);
}

void CMailPanel::AutoClose() {
    // Emptiness is tested when the timer fires, not when it is set, so rows that arrived in the
    // meantime keep the window open. It closes the whole message window, not just this page.
    if (mailList && mailList->GetChildInstanceCount() == 0)
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ChatPredefine::MessagePanelName, false);
}

}  // namespace zt
