#pragma once

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UILabel;
class UIListView;

// One answer to a war book the own guild sent: which guild agreed or refused.
class UIWarBookEmailItem : public UIListItem {
public:
    static constexpr const char* TextPath = "Text";
    static constexpr int TextType = 14;
    static constexpr const char* AgreedKey = "kickguild_letter_agreed";
    static constexpr const char* RefusedKey = "kickguild_letter_refused";

    void Awake() override;
    void OnInitItem() override;

private:
    engine::Ref<UILabel> text_;
};

// The answers to the war books the own guild sent, asked for every time the
// window shows and redrawn whenever the answer list is replaced.
class UIkickguild_warmsg_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_warmsg_panel";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void ShowWarMsgList();

private:
    void OnLetterDataChange(const ClientEvent&) { ShowWarMsgList(); }

    engine::Ref<UIListView> list_;
};

}  // namespace zt
