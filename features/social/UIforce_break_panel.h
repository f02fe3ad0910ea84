#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class CMarryHeadInfo;
class ClientEvent;
class NewUIRichLabel;
class UIItemNormalScr;
class UILabel;

// The forced divorce one partner asks for alone, while the marriage
// manager's confirmation is a forced divorce: the couple (the husband
// always first), the price, the friendship tip and a countdown; confirming
// sends the forced-divorce request.
class UIforce_break_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIforce_break_panel";
    static constexpr const char* MainPath = "Main";
    static constexpr const char* HeadPrefix = "Main/Head";
    static constexpr const char* AgreeButtonPath = "Main/BtnAgree";
    static constexpr const char* ButtonLabelPath = "Main/BtnAgree/Label";
    static constexpr const char* CostTextPath = "Main/Cost/Text";
    static constexpr const char* ItemPath = "Main/Cost/Item";
    static constexpr const char* TipPath = "Main/Tip";
    static constexpr const char* ClosePath = "Main/BtnClose";
    // Static text of group 23.
    static constexpr const char* TipKey = "MarryForceBreakTip";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;

    bool FlushHeadInfo();
    bool FlushCost();
    bool FlushBtn();
    void OnFlushCostItem(const ClientEvent&) { FlushCost(); }
    void OnClickAgreeBtn();
    void CloseSelf();

    CMarryHeadInfo* head(int index) const { return heads_[index]; }
    UILabel* buttonLabel() const { return buttonLabel_; }
    NewUIRichLabel* costText() const { return costText_; }
    UIItemNormalScr* itemSlot() const { return item_; }
    UILabel* tipLabel() const { return tip_; }

private:
    std::array<CMarryHeadInfo*, 2> heads_{};
    float accumulator_ = 0.0f;
    engine::Ref<engine::GameObject> main_;
    UILabel* buttonLabel_ = nullptr;
    NewUIRichLabel* costText_ = nullptr;
    UIItemNormalScr* item_ = nullptr;
    UILabel* tip_ = nullptr;
};

}  // namespace zt
