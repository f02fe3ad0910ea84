#pragma once

#include "features/chat/ChatPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "features/social/CMailPanel.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenPosition;
class UITab;
class UITabGroup;

// The message window, opened by name by every road into chat or mail: two
// pages under two tabs, the chat page (the chat window) and the mail page.
// Opened with the mail key as its only argument it lands on the mail page.
class CMessagePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = ChatPredefine::MessagePanelName;
    static constexpr const char* MailKey = "mail";
    static constexpr const char* ChatPagePath = "ChatRoot/ChatPage";
    static constexpr const char* MailPagePath = "Mail";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* ChatTabPath = "Tabs/Chat";
    static constexpr const char* MailTabPath = "Tabs/Mail";
    static constexpr const char* TweenPath = "ChatRoot";

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void OnClose() override;
    void OnShowMailPanel();
    void OnShowChatPanel();
    void OnCloseMessagePanel();
    CMailPanel* mailPanel() const { return mailPanel_.get(); }
    engine::GameObject* chatPage() const { return chatPage_.get(); }

private:
    engine::Ref<engine::GameObject> chatPage_;
    engine::Ref<CMailPanel> mailPanel_;
    engine::Ref<TweenPosition> tween;
    engine::Ref<UITabGroup> tabGroup;
    engine::Ref<UITab> chatTab, mailTab;
};

}  // namespace zt
