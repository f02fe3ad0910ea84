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
class TweenScale;
class UILabel;

// The divorce by agreement on both partners' clients while the marriage
// manager's confirmation is a divorce: both heads with their agreed marks,
// the cost (to the team captain only), the friendship tip and the agree
// button counting down. Closing without having agreed refuses.
class UIbreak_marry_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIbreak_marry_panel";
    static constexpr const char* MainPath = "Main";
    static constexpr const char* HeadPrefix = "Main/Head";
    static constexpr const char* AgreeButtonPath = "Main/BtnAgree";
    static constexpr const char* ButtonLabelPath = "Main/BtnAgree/Label";
    static constexpr const char* CostPath = "Main/Cost";
    static constexpr const char* CostTextPath = "Main/Cost/Text";
    static constexpr const char* TipPath = "Main/Tip";
    static constexpr const char* ClosePath = "Main/BtnClose";
    // Static texts of group 23; the countdown and agreed texts are the
    // marriage confirmation's.
    static constexpr const char* TipKey = "MarryBreakTip";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void Update() override;

    bool FlushHeadInfo();
    bool FlushCost();
    bool FlushBtn();
    void BreakMarryNotify(const ClientEvent&);
    void FinishTS() { CloseSelf(); }
    void OnClickAgreeBtn();
    void CloseSelf();

    CMarryHeadInfo* head(int index) const { return heads_[index]; }
    UILabel* buttonLabel() const { return buttonLabel_; }
    engine::GameObject* costGroup() const { return cost_.get(); }
    NewUIRichLabel* costText() const { return costText_; }
    UILabel* tipLabel() const { return tip_; }

private:
    std::array<CMarryHeadInfo*, 2> heads_{};
    bool countdownShown_ = true;
    float accumulator_ = 0.0f;
    engine::Ref<engine::GameObject> main_;
    TweenScale* tween_ = nullptr;
    UILabel* buttonLabel_ = nullptr;
    engine::Ref<engine::GameObject> cost_;
    NewUIRichLabel* costText_ = nullptr;
    UILabel* tip_ = nullptr;
};

}  // namespace zt
