/*
 * Wires the chat page to its content panel, drawer and horn input, and passes chat events on to
 * them. OnStart looks the parts up, and later methods check each reference, so a missing part is
 * skipped. Links, equipment links and faces go to the horn while its object is active, otherwise
 * to the content panel. A link stored in NewChatManager is posted by OnShow; OnSendRecuritURL and
 * OnSendURL clear the stored text after posting, so the next OnShow does not post it again.
 * Sliding combines two tweens, one on this page's parent and one on the drawer.
 */
#include "features/chat/UINewChatPanel.h"

#include "core/Singleton.h"
#include "features/chat/ChatItemURLInfo.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/UIChatBottomPanel.h"
#include "features/chat/UIChatBroadCastPanel.h"
#include "features/chat/UIChatContentPanel.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UINewChatPanel, UIPanelBase) {}

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// Reuses a T already on the child, so a prefab that carries the component does not get a second
// one; a missing child gives null.
template <class T>
T* AddTo(engine::GameObject* root, const char* path) {
    engine::GameObject* child = ObjectCommon::GetChild(root, path);
    if (!child) return nullptr;
    if (T* present = child->GetComponent<T>()) return present;
    return child->AddComponent<T>();
}

}  // namespace

engine::GameObject* UINewChatPanel::GetParent(engine::GameObject* object, const std::string& name) {
    if (!object || name.empty()) return nullptr;
    for (engine::Transform* at = object->transform(); at; at = at->parent())
        if (at->gameObject()->name() == name) return at->gameObject();
    return nullptr;
}

void UINewChatPanel::OnStart() {
    content_ = AddTo<UIChatContentPanel>(gameObject(), ContentPath);
    // The search for the window begins at the parent, because the drawer hangs under the window
    // and not under this page. Without a window of that name bottom_ stays null.
    engine::Transform* parent = transform()->parent();
    if (engine::GameObject* window = GetParent(parent ? parent->gameObject() : nullptr, ChatPredefine::MessagePanelName))
        bottom_ = AddTo<UIChatBottomPanel>(window, BottomPath);
    horn_ = AddTo<UIChatBroadCastPanel>(gameObject(), HornPath);
    if (parent) slide_ = parent->gameObject()->GetComponent<TweenPosition>();
    if (slide_) {
        // The original ends are kept here because PlayTween overwrites from and to on every run.
        slideStart = slide_->from;
        slideEnd = slide_->to;
    }
}

void UINewChatPanel::OnRegisterEvent() {
    auto add = [this](int id, void (UINewChatPanel::*handler)(const ClientEvent&), const char* name) {
        RegisterEvent(2, id, EventDelegate(this, handler, name));
    };
    add(NewChatManager::RedrawEvent, &UINewChatPanel::OnChatMessageNotify, "OnChatMessageNotify");
    add(NewChatManager::TabChangedEvent, &UINewChatPanel::OnSwitchTab, "OnSwitchTab");
    add(NewChatManager::TeamRecruitEvent, &UINewChatPanel::OnSendRecuritURL, "OnSendRecuritURL");
    add(NewChatManager::UrlLinkEvent, &UINewChatPanel::OnSendURL, "OnSendURL");
    add(NewChatManager::AdditionEvent, &UINewChatPanel::OnPlayTween, "OnPlayTween");
    add(NewChatManager::EquipLinkEvent, &UINewChatPanel::OnSendEquipURL, "OnSendEquipURL");
    add(NewChatManager::FaceEvent, &UINewChatPanel::OnInsertImage, "OnInsertImage");
    add(NewChatManager::HornInputEvent, &UINewChatPanel::OnShowBroadCastPanel, "OnShowBroadCastPanel");
    add(NewChatManager::InputTextEvent, &UINewChatPanel::OnSetInputContent, "OnSetInputContent");
    add(BagChangedEvent, &UINewChatPanel::OnPackItemUpdate, "OnPackItemUpdate");
}

bool UINewChatPanel::HornShown() const { return horn_ && horn_->gameObject()->activeSelf(); }

void UINewChatPanel::OnShow() {
    NewChatManager* chat = Chat();
    // A stored text with a nonzero team number is a recruit link. The horn is hidden first, so
    // HornShown is false and SendRecurit picks the content panel.
    if (!chat->m_linkText.empty() && chat->m_linkValue != 0) {
        if (horn_) horn_->gameObject()->SetActive(false);
        SendRecurit(chat->m_linkText, chat->m_linkValue);
    }
    if (!chat->m_linkText.empty() && !chat->m_linkParams.empty()) {
        if (horn_) horn_->gameObject()->SetActive(false);
        SendURL(chat->m_linkText);
    }
    chat->ResetNewChatCount(chat->m_curTab);
    if (content_) content_->Show(false);
    if (bottom_) bottom_->Show();
    if (horn_) {
        // Comes after the stored links, so hiding the horn for them does not last when m_hornOpen
        // is set.
        horn_->gameObject()->SetActive(chat->m_hornOpen);
        horn_->Show();
    }
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ShownEvent, true, 0.0f);
    if (slide_) {
        // Puts the page back into the closed state without animation, whatever the last PlayTween
        // left behind: the parent returns to its start, the drawer is parked below and the close
        // button is switched off.
        chat->m_additionOpen = false;
        slide_->SetEnabled(false);
        slide_->ResetToBeginning();
        if (engine::Transform* parent = transform()->parent()) parent->SetLocalPosition(slideStart);
        PlaceDrawer(false, false);
        if (bottom_) bottom_->SetCloseBtnActive(false);
    }
}

void UINewChatPanel::OnClose() {
    // With both values cleared, the next OnShow neither reopens the horn nor posts an old link,
    // unless they are set again in between.
    Chat()->m_hornOpen = false;
    Chat()->m_linkText.clear();
}

void UINewChatPanel::SendRecurit(const std::string& text, int team) {
    if (HornShown()) {
        horn_->SetInputTeamURL(text, team);
    } else if (content_) {
        content_->SelectTab(NewChatManager::TabRecruit);
        content_->SetInputTeamURL(text, team);
    }
}

void UINewChatPanel::SendURL(const std::string& text) {
    if (HornShown()) {
        horn_->SetURL(text);
    } else if (content_) {
        // The tab comes from m_linkTab, while SendRecurit selects TabRecruit; the horn path
        // changes no tab.
        content_->SelectTab(Chat()->m_linkTab);
        content_->SetURL(text);
    }
}

// The drawer's tween runs between its own height below and just under the input.
void UINewChatPanel::PlaceDrawer(bool open, bool play) {
    if (!bottom_) return;
    auto* tween = bottom_->gameObject()->GetComponent<TweenPosition>();
    if (!tween) return;
    // With a drawer height of 300, closed is y = -300 and top is y = -32. Opening runs from -300
    // to -32 and closing from -32 to -300. Without play the pair is the opening one whatever open
    // says, and the drawer rests at -300.
    const engine::Vector3 closed(0.0f, -static_cast<float>(bottom_->GetHeight()), 0.0f);
    const engine::Vector3 top(0.0f, DrawerTop, 0.0f);
    tween->SetEnabled(play);
    tween->from = open || !play ? closed : top;
    tween->to = open || !play ? top : closed;
    if (play) {
        bottom_->transform()->SetLocalPosition(tween->from);
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        tween->ResetToBeginning();
        bottom_->transform()->SetLocalPosition(tween->from);
    }
}

void UINewChatPanel::PlayTween(bool open) {
    if (slide_) {
        slide_->SetEnabled(true);
        engine::Transform* parent = transform()->parent();
        // Both ends are set from the saved pair on each run, so closing after opening, or opening
        // twice, still moves between the same two points.
        slide_->from = open ? slideStart : slideEnd;
        slide_->to = open ? slideEnd : slideStart;
        if (parent) parent->SetLocalPosition(slide_->from);
        slide_->ResetToBeginning();
        slide_->PlayForward();
    }
    PlaceDrawer(open, true);
    if (bottom_) bottom_->SetCloseBtnActive(open);
}

void UINewChatPanel::OnChatMessageNotify(const ClientEvent&) {
    if (content_) content_->Show(true);
    if (bottom_) bottom_->Show();
}

void UINewChatPanel::OnSwitchTab(const ClientEvent&) {
    if (content_) content_->Show(false);
    if (bottom_) bottom_->Show();
}

void UINewChatPanel::OnSendRecuritURL(const ClientEvent& e) {
    std::string text;
    int team = 0;
    if (!e.GetParameter(0, text) || !e.GetParameter(1, team)) return;
    SendRecurit(text, team);
    Chat()->m_linkText.clear();
    Chat()->m_linkValue = 0;
}

void UINewChatPanel::OnSendURL(const ClientEvent& e) {
    std::string text;
    if (!e.GetParameter(0, text)) return;
    SendURL(text);
    Chat()->m_linkText.clear();
}

void UINewChatPanel::OnPlayTween(const ClientEvent& e) {
    bool open = false;
    if (!e.GetParameter(0, open)) return;
    PlayTween(open);
    if (horn_) horn_->PlayTween(open);
}

void UINewChatPanel::OnSendEquipURL(const ClientEvent& e) {
    std::string text;
    ChatItemURLInfo link;
    if (!e.GetParameter(0, text) || !e.GetParameter(1, link)) return;
    // The numbers travel by position only, so their order must stay role, pack type, position,
    // equip type, template.
    const std::array<int, 5> ints{link.roleId, link.packType, link.position, link.equipType, link.templateId};
    if (HornShown())
        horn_->SetInputEquipURL(text, ints);
    else if (content_)
        content_->SetInputEquipURL(text, ints);
}

void UINewChatPanel::OnInsertImage(const ClientEvent& e) {
    std::string face;
    if (!e.GetParameter(0, face)) return;
    if (HornShown())
        horn_->SetInputContent(face);
    else if (content_)
        content_->SetInputContent(face);
}

void UINewChatPanel::OnShowBroadCastPanel(const ClientEvent&) {
    if (!horn_) return;
    horn_->gameObject()->SetActive(true);
    horn_->Show();
}

void UINewChatPanel::OnSetInputContent(const ClientEvent& e) {
    std::string text;
    if (!e.GetParameter(0, text)) return;
    // The target depends on m_sendFromHorn and not on HornShown. With the flag set and no horn,
    // the text is dropped rather than given to the content panel.
    if (Chat()->m_sendFromHorn) {
        if (horn_) horn_->SetInput(text);
    } else if (content_) {
        content_->ChangeInputContent(text);
    }
}

void UINewChatPanel::OnPackItemUpdate(const ClientEvent&) {
    if (bottom_) bottom_->FreshItems();
}

}  // namespace zt
