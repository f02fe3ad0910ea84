#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UILabel;

// The rename window of the pet: a name input, its cost and the confirm and
// cancel buttons. The window stays open until the rename answer closes it.
class UIPetModifyNamePanel : public UIPanelBase {
public:
    // The rename answer closes the window by this name.
    static constexpr const char* PanelName = "UIPetRenamePanel";
    static constexpr const char* InputPath = "Input";
    static constexpr const char* ConfirmBtnPath = "ConfirmBtn";
    static constexpr const char* CancelBtnPath = "CancelBtn";
    static constexpr const char* CostLabelPath = "Cost";

    static constexpr int EmptyNameCode = 50534;
    static constexpr int SameNameCode = 50535;
    static constexpr int TooLongCode = 50502;
    static constexpr int CostLackCode = 50501;
    // In UTF-16 code units.
    static constexpr int MaxNameLength = 6;

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }

    void Initialization();
    void RefreshUI();
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();

private:
    UIInput* input = nullptr;
    UILabel* costLabel = nullptr;
};

}  // namespace zt
