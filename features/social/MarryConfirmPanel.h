#pragma once

#include <array>
#include <string>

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

// What the marriage and the divorce confirmations share: the husband's and
// wife's heads with their agreed marks, the cost group, the agree button
// counting down once a second until the player agreed, the closing tween
// once both agreed, and the refusal sent when closed without agreeing. The
// panel stays open while the marriage manager's confirmation is its kind;
// the way back to login (1403) closes it without an answer.
class MarryConfirmPanel : public UIPanelBase {
public:
    static constexpr const char* MainPath = "Main";
    // The heads are HeadPrefix + index: 0 the husband, 1 the wife.
    static constexpr const char* HeadPrefix = "Main/Head";
    static constexpr const char* AgreeButtonPath = "Main/BtnAgree";
    static constexpr const char* ButtonLabelPath = "Main/BtnAgree/Label";
    static constexpr const char* CostPath = "Main/Cost";
    static constexpr const char* CostTextPath = "Main/Cost/Text";
    static constexpr const char* ClosePath = "Main/BtnClose";
    // Static texts of group 23.
    static constexpr const char* CountdownKey = "MarryAffirmCountdown";
    static constexpr const char* AgreedKey = "MarryAffirmAgreed";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void Update() override;

    bool FlushHeadInfo();
    bool FlushBtn();
    // Event 10220 or 10221: the marks follow the answers; both agreed, the tween plays.
    void AnswerNotify(const ClientEvent&);
    virtual void FinishTS() { CloseSelf(); }
    void OnClickAgreeBtn();
    void CloseSelf();
    // The login level loads before the manager's clear: the countdown would
    // refuse meanwhile and the tween's end open the marriage window.
    void OnAllEntityRemoved(const ClientEvent&);

    CMarryHeadInfo* head(int index) const { return heads_[index]; }
    UILabel* buttonLabel() const { return buttonLabel_; }
    engine::GameObject* costGroup() const { return cost_.get(); }
    NewUIRichLabel* costText() const { return costText_; }
    TweenScale* closingTween() const { return tween_; }

protected:
    virtual const char* PanelNameOf() const = 0;
    // The manager's confirmation status this panel shows.
    virtual int Status() const = 0;
    virtual void SendAnswer(int affirm) const = 0;
    virtual bool FlushCost() = 0;
    virtual void OnTimedOut() {}
    // The cost group shows the first entry of `cost` to the team captain only.
    void ShowCaptainCost(const std::string& cost);

    bool timedOut_ = false;

private:
    bool sessionOver_ = false;
    std::array<CMarryHeadInfo*, 2> heads_{};
    bool countdownShown_ = true;
    float accumulator_ = 0.0f;
    engine::Ref<engine::GameObject> main_;
    TweenScale* tween_ = nullptr;
    UILabel* buttonLabel_ = nullptr;
    engine::Ref<engine::GameObject> cost_;
    NewUIRichLabel* costText_ = nullptr;
};

}  // namespace zt
