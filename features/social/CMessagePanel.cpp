/*
 * Switches one window between a chat page and a mail page. Initialization finds the parts and must
 * come before OnShow, which picks the page from the opening arguments. Showing one page hides the
 * other, and the mail page is hidden through its own Close so that its icon event goes out as
 * well.
 */
#include "features/social/CMessagePanel.h"

#include "core/Singleton.h"
#include "features/social/CMailPanel.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CMessagePanel, UIPanelBase) {}

void CMessagePanel::Initialization() {
    engine::GameObject* root = gameObject();
    chatPage_ = ObjectCommon::GetChild(root, ChatPagePath);
    tabGroup = ObjectCommon::GetChildComponent<UITabGroup>(root, TabGroupPath);
    chatTab = ObjectCommon::GetChildComponent<UITab>(root, ChatTabPath);
    mailTab = ObjectCommon::GetChildComponent<UITab>(root, MailTabPath);
    if (mailTab)
        ZtUIEventListener::Get(mailTab->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnShowMailPanel(); });
    if (engine::GameObject* page = ObjectCommon::GetChild(root, MailPagePath)) {
        // The page script is added if the object lacks it, and is set up by hand here.
        mailPanel_ = ObjectCommon::GetComponentAddIfNotExist<CMailPanel>(page);
        mailPanel_->Initialization();
    }
    tween = ObjectCommon::GetChildComponent<TweenPosition>(root, TweenPath);
}

void CMessagePanel::OnShow() {
    // The type is tested before the value is read as a string. Two arguments, or a single one
    // other than "mail", lead to the chat page.
    const bool mail = args.size() == 1 && args[0].Is<std::string>() && !args[0].As<std::string>().empty() &&
                      args[0].As<std::string>() == MailKey;
    if (mail) {
        if (tabGroup && mailTab) tabGroup->OnTabClick(mailTab.get());
        OnShowMailPanel();
    } else {
        if (tabGroup && chatTab) tabGroup->OnTabClick(chatTab.get());
        OnShowChatPanel();
    }
}

void CMessagePanel::OnShowMailPanel() {
    if (mailPanel_) mailPanel_->gameObject()->SetActive(true);
    if (chatPage_) chatPage_->SetActive(false);
}

void CMessagePanel::OnShowChatPanel() {
    if (mailPanel_) mailPanel_->Close();
    if (chatPage_) chatPage_->SetActive(true);
}

void CMessagePanel::OnCloseMessagePanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void CMessagePanel::OnClose() {
    if (mailPanel_) mailPanel_->Close();
    if (tween) {
        // Rewinds the tween and puts the object back at its starting position, so the next opening
        // doesn't begin where the last one ended.
        tween->ResetToBeginning();
        tween->transform()->SetLocalPosition(tween->from);
    }
}

}  // namespace zt
