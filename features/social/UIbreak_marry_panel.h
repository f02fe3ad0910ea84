#pragma once

#include "features/social/MarryConfirmPanel.h"

namespace zt {

class UILabel;

// The divorce by agreement on both partners' clients while the marriage
// manager's confirmation is a divorce: the shared heads, cost (the divorce
// cost) and countdown, and the tip with the friendship figure.
class UIbreak_marry_panel : public MarryConfirmPanel {
public:
    static constexpr const char* PanelName = "UIbreak_marry_panel";
    static constexpr const char* TipPath = "Main/Tip";
    // Static text of group 23.
    static constexpr const char* TipKey = "MarryBreakTip";

    void OnStart() override;
    void OnRegisterEvent() override;

    UILabel* tipLabel() const { return tip_; }

protected:
    const char* PanelNameOf() const override { return PanelName; }
    int Status() const override;
    void SendAnswer(int affirm) const override;
    bool FlushCost() override;

private:
    UILabel* tip_ = nullptr;
};

}  // namespace zt
