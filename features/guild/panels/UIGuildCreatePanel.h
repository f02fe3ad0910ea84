#pragma once

#include "features/guild/GuildController.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UILabel;

// The dialog that founds a guild: the name and the founding cost, coloured
// by whether the player can pay it. The cost is paid in bound silver
// (topped up from silver); an empty name is refused before anything is sent.
class UIGuildCreatePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::CreatePanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* CreateButtonPath = "CreateBtn";
    static constexpr const char* NameInputPath = "Name";
    static constexpr const char* CostLabelPath = "Cost";
    static constexpr int CodeEmptyName = 50138;

    void OnStart() override;
    void OnShow() override;
    void OnCreateButtonClicked();

    UIInput* nameInput() const { return input_; }
    UILabel* costLabel() const { return cost_; }

private:
    UIInput* input_ = nullptr;
    UILabel* cost_ = nullptr;
};

// The dialog that renames the guild: the new name and the renaming cost,
// paid in bound yuanbao (topped up from yuanbao). The name is sent as typed;
// the server judges it.
class UIGuildRenamePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::RenamePanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* RenameButtonPath = "RenameBtn";
    static constexpr const char* NameInputPath = "Name";
    static constexpr const char* CostLabelPath = "Cost";

    void OnStart() override;
    void OnShow() override;
    void OnRenameButtonClicked();

    UIInput* nameInput() const { return input_; }
    UILabel* costLabel() const { return cost_; }

private:
    UIInput* input_ = nullptr;
    UILabel* cost_ = nullptr;
};

}  // namespace zt
