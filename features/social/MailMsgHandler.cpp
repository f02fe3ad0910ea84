/*
 * Carries the mailbox traffic between the server and MailDataMgr. Requests are static and send one
 * message each; answers arrive through the functions bound in RegisterMessageHandler. An answer
 * first has its return code checked, then updates MailDataMgr, and only then raises events, so
 * that listeners read data already up to date. Failed fetches and deletions raise an event as
 * well, while failed queries end silently here.
 */
#include "features/social/MailMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/social/MailDataMgr.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
MailDataMgr* Mails() { return Singleton<MailDataMgr>::GetInstance(); }

// The installed handler judges the code if there is one; otherwise only 0 passes.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Extra arguments follow the fixed ones in the order given; for MailEvent the first is the kind,
// then a mail id where there is one.
template <class... Args>
void Raise(int id, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

}  // namespace

void MailMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CMailQueryListResponse>(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                                                     ZT_DELEGATE(this, &MailMsgHandler::OnMailQueryListResponse));
    net->Register<pb::PBMsgS2CMailQueryContentResponse>(pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE,
                                                        ZT_DELEGATE(this, &MailMsgHandler::OnMailQueryContentResponse));
    net->Register<pb::PBMsgS2CMailGetAttachResponse>(pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE,
                                                     ZT_DELEGATE(this, &MailMsgHandler::OnMailGetAwardResponse));
    net->Register<pb::PBMsgS2CMailDeleteResponse>(pb::ID_S2C_MAIL_DELETE_RESPONSE,
                                                  ZT_DELEGATE(this, &MailMsgHandler::OnMailDeleteMailResponse));
    net->Register<pb::PBMsgS2CMailNewNotify>(pb::ID_S2C_MAIL_NEW_NOTIFY, ZT_DELEGATE(this, &MailMsgHandler::OnNewMailNotify));
    net->Register<pb::PBMsgS2CMailEnterGameNotify>(pb::ID_S2C_MAIL_ENTER_GAME_NOTIFY,
                                                   ZT_DELEGATE(this, &MailMsgHandler::OnEnterGameNotify));
}

void MailMsgHandler::MailQueryListRequest() {
    // The flag is cleared when the list is requested, not when it arrives, so a new mail announced
    // in between sets it again and keeps the icon on.
    Mails()->ClearNewMailFlag();
    Net()->Send(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, pb::PBMsgC2SMailQueryListRequest());
}

void MailMsgHandler::MailQueryContentRequest(std::uint64_t mailId) {
    pb::PBMsgC2SMailQueryContentRequest request;
    request.set_mail_id(mailId);
    Net()->Send(pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, request);
}

void MailMsgHandler::MailGetAwardRequest(std::uint64_t mailId, bool isOneKey) {
    pb::PBMsgC2SMailGetAttachRequest request;
    request.set_mail_id(mailId);
    request.set_is_one_key(isOneKey);
    Net()->Send(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, request);
}

void MailMsgHandler::MailDeleteMailRequest(std::uint64_t mailId) {
    pb::PBMsgC2SMailDeleteRequest request;
    request.set_mail_id(mailId);
    Net()->Send(pb::ID_C2S_MAIL_DELETE_REQUEST, request);
}

void MailMsgHandler::OnMailQueryListResponse(int, const std::shared_ptr<pb::PBMsgS2CMailQueryListResponse>& m) {
    if (!m || !Passes(m->ret_code())) return;
    Mails()->HandleMailQueryListResponse(m.get());
    Raise(MailEvent, MailList);
    // The merge has recomputed the counts the icon depends on, so the icon event follows the list
    // event.
    Raise(MailDataMgr::MailIconEvent);
}

void MailMsgHandler::OnMailQueryContentResponse(int, const std::shared_ptr<pb::PBMsgS2CMailQueryContentResponse>& m) {
    if (!m || !Passes(m->ret_code())) return;
    Mails()->HandleMailQueryContentResponse(m.get());
    // Without a mail MailDataMgr has stored nothing, and there is no id to report.
    if (!m->has_mail()) return;
    // The cast fixes the argument's type at std::uint64_t, the same as FailedMailId, so success
    // and failure carry the same type.
    Raise(MailEvent, MailContent, static_cast<std::uint64_t>(m->mail().mail_id()));
}

void MailMsgHandler::OnMailGetAwardResponse(int, const std::shared_ptr<pb::PBMsgS2CMailGetAttachResponse>& m) {
    if (!m) return;
    if (!Passes(m->ret_code())) {
        // The marker takes the place of the mail id, so a listener learns of the failure but not
        // which mail it concerned.
        Raise(MailEvent, MailAttachFetched, FailedMailId);
        return;
    }
    Mails()->HandleMailGetAwardResponse(m.get());
    Raise(MailEvent, MailAttachFetched, static_cast<std::uint64_t>(m->mail_id()));
    // A one-key fetch goes on to delete the mail. This relies on the flag in the answer, not on
    // anything remembered from the request, and the mail leaves the list only once the deletion is
    // answered.
    if (m->is_one_key()) MailDeleteMailRequest(m->mail_id());
}

void MailMsgHandler::OnMailDeleteMailResponse(int, const std::shared_ptr<pb::PBMsgS2CMailDeleteResponse>& m) {
    if (!m) return;
    if (!Passes(m->ret_code())) {
        Raise(MailEvent, MailDeleted, FailedMailId);
        return;
    }
    Mails()->HandleMailDeleteMailResponse(m.get());
    // Success carries the kind alone, whereas the failure above adds the marker; listeners must
    // allow for the missing argument.
    Raise(MailEvent, MailDeleted);
}

void MailMsgHandler::OnNewMailNotify(int, const std::shared_ptr<pb::PBMsgS2CMailNewNotify>& m) {
    if (!m) return;
    Mails()->OnNewMailNotify();
    Raise(MailDataMgr::MailIconEvent);
}

void MailMsgHandler::OnEnterGameNotify(int, const std::shared_ptr<pb::PBMsgS2CMailEnterGameNotify>& m) {
    // No event is raised here because MailDataMgr pushes the icon event itself after taking the
    // counts.
    if (m) Mails()->OnEnterGameNotify(m.get());
}

}  // namespace zt
