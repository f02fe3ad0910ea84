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
class UIItemNormalScr;
class UILabel;

// The marriage confirmation on both partners' clients while the marriage
// manager's confirmation is a marriage: the two heads with their agreed
// marks, the wedding cost (to the team captain only), the ring, and the
// agree button counting down. Closing without having agreed refuses.
class UImarry_affirm_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImarry_affirm_panel";
    static constexpr const char* MainPath = "Main";
    // The heads are HeadPrefix + index: 0 the husband, 1 the wife.
    static constexpr const char* HeadPrefix = "Main/Head";
    static constexpr const char* AgreeButtonPath = "Main/BtnAgree";
    static constexpr const char* AgreeLabelPath = "Main/BtnAgree/Label";
    static constexpr const char* CostPath = "Main/Cost";
    static constexpr const char* CostTextPath = "Main/Cost/Text";
    static constexpr const char* RingPath = "Main/Ring";
    static constexpr const char* ClosePath = "Main/BtnClose";
    // Static texts of group 23.
    static constexpr const char* CountdownKey = "MarryAffirmCountdown";
    static constexpr const char* AgreedKey = "MarryAffirmAgreed";
    static constexpr int TimedOutCode = 52420;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void Update() override;

    bool FlushHeadInfo();
    bool FlushCost();
    bool FlushBtn();
    void MarryAffirmNotify(const ClientEvent&);
    void FinishTS();
    void OnFlushCostItem(const ClientEvent&);
    void OnClickAgreeBtn();
    void CloseSelf();

    CMarryHeadInfo* head(int index) const { return heads_[index]; }
    UILabel* agreeLabel() const { return agreeLabel_; }
    engine::GameObject* costGroup() const { return cost_.get(); }
    NewUIRichLabel* costText() const { return costText_; }
    UIItemNormalScr* ringSlot() const { return ring_; }
    TweenScale* closingTween() const { return tween_; }
    bool timedOut() const { return timedOut_; }

private:
    std::array<CMarryHeadInfo*, 2> heads_{};
    bool countdownShown_ = true;
    float accumulator_ = 0.0f;
    bool timedOut_ = false;
    engine::Ref<engine::GameObject> main_;
    TweenScale* tween_ = nullptr;
    UILabel* agreeLabel_ = nullptr;
    engine::Ref<engine::GameObject> cost_;
    NewUIRichLabel* costText_ = nullptr;
    UIItemNormalScr* ring_ = nullptr;
};

}  // namespace zt
