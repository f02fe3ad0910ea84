#pragma once

#include <array>
#include <string>

#include "core/ClientEventManager.h"
#include "features/chat/UIChatBottomPanel.h"
#include "features/chat/UIChatBroadCastPanel.h"
#include "features/chat/UIChatContentPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenPosition;

// The chat page of the message window: owns the content panel (tabs, lines,
// input), the bottom drawer and the horn input, routes the chat manager's
// events to them, posts a chat link asked for while the window was closed,
// and slides the drawer open and shut.
class UINewChatPanel : public UIPanelBase {
public:
    // Children of the chat page, and the drawer's child of the message window's root.
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* HornPath = "Horn";
    static constexpr const char* BottomPath = "Bottom";
    static constexpr int ShownEvent = 1211, BagChangedEvent = 41;
    static constexpr float DrawerTop = -32.0f;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void SendRecurit(const std::string& text, int team);
    void SendURL(const std::string& text);
    void PlayTween(bool open);

    // The first ancestor named `name`, starting at `object` itself.
    static engine::GameObject* GetParent(engine::GameObject* object, const std::string& name);

    UIChatContentPanel* contentPanel() const { return content_.get(); }
    UIChatBottomPanel* bottomPanel() const { return bottom_.get(); }
    UIChatBroadCastPanel* hornPanel() const { return horn_.get(); }

private:
    bool HornShown() const;
    void OnChatMessageNotify(const ClientEvent&);
    void OnSwitchTab(const ClientEvent&);
    void OnSendRecuritURL(const ClientEvent& e);
    void OnSendURL(const ClientEvent& e);
    void OnPlayTween(const ClientEvent& e);
    void OnSendEquipURL(const ClientEvent& e);
    void OnInsertImage(const ClientEvent& e);
    void OnShowBroadCastPanel(const ClientEvent&);
    void OnSetInputContent(const ClientEvent& e);
    void OnPackItemUpdate(const ClientEvent&);
    void PlaceDrawer(bool open, bool play);

    engine::Ref<UIChatContentPanel> content_;
    engine::Ref<UIChatBottomPanel> bottom_;
    engine::Ref<UIChatBroadCastPanel> horn_;
    engine::Ref<TweenPosition> slide_;
    engine::Vector3 slideStart, slideEnd;
};

}  // namespace zt
