#pragma once

#include "features/social/MarryConfirmPanel.h"

namespace zt {

class ClientEvent;
class UIItemNormalScr;
class UILabel;

// The marriage confirmation on both partners' clients while the marriage
// manager's confirmation is a marriage: the shared heads, cost (the wedding
// cost) and countdown, and the ring. Running out of time says so; once both
// agreed and the record made the player married, the marriage window opens.
class UImarry_affirm_panel : public MarryConfirmPanel {
public:
    static constexpr const char* PanelName = "UImarry_affirm_panel";
    static constexpr const char* RingPath = "Main/Ring";
    static constexpr int TimedOutCode = 52420;

    void OnStart() override;
    void OnRegisterEvent() override;
    void FinishTS() override;
    void OnFlushCostItem(const ClientEvent&);

    UILabel* agreeLabel() const { return buttonLabel(); }
    UIItemNormalScr* ringSlot() const { return ring_; }
    bool timedOut() const { return timedOut_; }

protected:
    const char* PanelNameOf() const override { return PanelName; }
    int Status() const override;
    void SendAnswer(int affirm) const override;
    bool FlushCost() override;
    void OnTimedOut() override;

private:
    UIItemNormalScr* ring_ = nullptr;
};

}  // namespace zt
