#pragma once

#include "features/guild/GuildController.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// The guild totem window: a picture, a list and a label with customize,
// confirm and close buttons. Nothing fills it yet, and only closing acts.
class UIGuildTotemPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::TotemPanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* CustomizeButtonPath = "DiyBtn";
    static constexpr const char* ConfirmButtonPath = "ConfirmBtn";
    static constexpr const char* IconPath = "Totem";
    static constexpr const char* ListPath = "List";
    static constexpr const char* LabelPath = "Label";

    void OnStart() override;
    void OnClickBtnDIY() {}
    void OnClickBtnConfirm() {}
    void OnClickBtnClose();
};

}  // namespace zt
