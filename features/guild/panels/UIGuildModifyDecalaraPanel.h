#pragma once

#include "features/guild/GuildController.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UILabel;

// The dialog that edits the guild's declaration, starting from the current
// one. The text goes to the server as typed: the server bounds and judges it.
class UIGuildModifyDecalaraPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::DeclarePanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* ConfirmButtonPath = "ConfirmBtn";
    static constexpr const char* TextInputPath = "Text";

    void OnStart() override;
    void OnShow() override;
    void OnConfirmButtonClicked();

    UIInput* textInput() const { return input_; }

private:
    UIInput* input_ = nullptr;
};

// The recruitment notice dialog: the guild's stored notice and its cost.
// The notice leaves as the declaration request, as typed, and the stored
// notice is left to the server's answer.
class UIGuildPublishAdPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::PublishAdPanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* ConfirmButtonPath = "ConfirmBtn";
    static constexpr const char* TextInputPath = "Text";
    static constexpr const char* CostIconPath = "CostIcon";
    static constexpr const char* CostLabelPath = "Cost";
    static constexpr const char* NoteLabelPath = "Note";

    void OnStart() override;
    void OnShow() override;
    void OnConfirmButtonClicked();

    UIInput* textInput() const { return input_; }
    UILabel* costLabel() const { return cost_; }

private:
    UIInput* input_ = nullptr;
    UILabel* cost_ = nullptr;
};

}  // namespace zt
