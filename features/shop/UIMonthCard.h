#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// The welfare window's month card page: the month and forever cards'
// buttons as MonthCardManager decides them (renew, claimed, claim or the
// price), their bought markers and the month card's days left. Showing the
// page counts as having seen it, which clears its red point.
class UIMonthCard : public UIPanelBase {
public:
    static constexpr const char* PanelName = "panel_award_monthcard";
    static constexpr const char* MonthButtonPath = "BtnMonth";
    static constexpr const char* MonthCaptionPath = "BtnMonth/Label";
    static constexpr const char* ForeverButtonPath = "BtnForever";
    static constexpr const char* ForeverCaptionPath = "BtnForever/Label";
    static constexpr const char* MonthBoughtPath = "MonthBought";
    static constexpr const char* ForeverBoughtPath = "ForeverBought";
    static constexpr const char* DaysLeftPath = "DaysLeft";

    void OnStart() override { InitButtonCallBack(); }
    void InitButtonCallBack();
    void OnShow() override { UpdateView(); }
    void OnRegisterEvent() override;
    void HandleEvent(const ClientEvent& event);
    void UpdateView();
    void UpdateMonthCard();
    void UpdateForeverCard();
    void OnMonthCardClickCallBack();
    void OnForeverCardClickCallBack();
    void OnBuyMonthCard() {}
    void OnClose() override {}
    void OnRemove() override {}

    UIButton* monthButton() const { return monthButton_.get(); }
    UIButton* foreverButton() const { return foreverButton_.get(); }
    UILabel* monthCaption() const { return monthCaption_.get(); }
    UILabel* foreverCaption() const { return foreverCaption_.get(); }
    UIWidget* monthBought() const { return monthBought_.get(); }
    UIWidget* foreverBought() const { return foreverBought_.get(); }
    UILabel* daysLeft() const { return daysLeft_.get(); }

private:
    void Bind();

    engine::Ref<UIButton> monthButton_, foreverButton_;
    engine::Ref<UILabel> monthCaption_, foreverCaption_, daysLeft_;
    engine::Ref<UIWidget> monthBought_, foreverBought_;
    bool bound_ = false;
};

}  // namespace zt
