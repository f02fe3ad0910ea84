#pragma once

#include <cstdint>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/timer/vp_Timer.h"
#include "ui/controls/UIListItem.h"
#include "ui/controls/UIListView.h"
#include "features/social/CMailContentPanel.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

namespace pb {
class PBMsgMailBrief;
}
class UILabel;
class UISprite;
class UIToggle;

// One mail of the mail page: unread or read, its attachment mark, title and
// remaining life (red from `red_surplus` down). A tap opens it (event 34).
class CMailInfo : public UIListItem {
public:
    static constexpr const char* UnreadPath = "Unread";
    static constexpr const char* ReadPath = "Read";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* AttachPath = "Attach";
    static constexpr engine::Color NormalTimeColor{0.32f, 0.41f, 0.47f, 1.0f};

    void Awake() override;
    void OnInitItem() override;
    void UpdateIconState(const pb::PBMsgMailBrief* brief = nullptr);
    void UpdateGetRewardFlag(const pb::PBMsgMailBrief* brief = nullptr);
    void UpdateMailTime(const pb::PBMsgMailBrief* brief = nullptr);
    void UpdateMailContent(const pb::PBMsgMailBrief* brief = nullptr);
    void OnMailClick(engine::GameObject*);
    void OnClickItem();
    void OnRemoveClickMark();
    std::uint64_t mail_id = 0;

    // A brief's title: its type's template with the param's third part put in.
    static std::string MailTitle(const pb::PBMsgMailBrief& brief);

private:
    const pb::PBMsgMailBrief* CheckInfo(const pb::PBMsgMailBrief* brief) const;

    engine::Ref<UISprite> unreadIcon, readIcon, attachMark;
    engine::Ref<UILabel> titleLabel, timeLabel;
    engine::Ref<UIToggle> toggle;
};

// The mail page of the message window: the mails in the mailbox's order, the
// reading view, and two one-key runs paced by the server's answers: delete
// every finished mail, and fetch every attachment. An empty mailbox closes
// the window half a second later.
class CMailPanel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* DeleteReadPath = "DeleteRead";
    static constexpr const char* GetAllPath = "GetAll";
    static constexpr const char* DeleteConfirmKey = "MailDeleteReadConfirm";
    static constexpr float AutoCloseSeconds = 0.5f;

    void Initialization();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;
    void Close();
    void RefreshMailPanel();
    void HandleMailEvent(const ClientEvent& e);
    void OnDelReadMailButtonClicked();
    void OnGetAllItemButtonClicked();
    void DelReadMail();
    void OnRemoveClickMark();
    void OnCloseMailContentPanel();
    CMailInfo* GetMailInfoByMailId(std::uint64_t mailId) const;
    UIListView* list() const { return mailList.get(); }
    CMailContentPanel* contentPanel() const { return content_.get(); }
    bool fetchingAll() const { return getAllAward; }
    bool deletingRead() const { return delReadMail; }

private:
    void ShowContentPanel(std::uint64_t mailId);
    void FlushMailPanelByDelele(std::uint64_t mailId);
    void FlushMailPanelByGetAward(std::uint64_t mailId);
    void startDelMailRequestTask();
    void startGetAwardRequestTask();
    void OnCloseVIewByMailEmpty();
    void AutoClose();
    void StartRun(bool fetch);

    engine::Ref<UIListView> mailList;
    engine::Ref<CMailContentPanel> content_;
    int nextIndex = 0;
    const std::vector<pb::PBMsgMailBrief>* snapshot = nullptr;
    std::vector<std::uint64_t> idQueue;
    bool getAllAward = false;
    bool delReadMail = false;
    vp_Timer::Handle autoClose;
};

}  // namespace zt
