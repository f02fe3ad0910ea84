#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfMonthAward;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIScrollView;
class UIToggle;

// The two values of a day's `award_multiple`; the first picks its VIP badge.
struct AwardMultiple {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// One day cell of the month grid: the day's award, its number, the signed
// and next-day markers and the VIP badges. A tap opens the award's tips.
class SignInItem : public engine::MonoBehaviour {
public:
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* DayPath = "Day";
    static constexpr const char* SignedPath = "Signed";
    static constexpr const char* NextPath = "Next";
    static constexpr const char* VipPaths[2] = {"Vip1", "Vip2"};
    // Static text of group 0: the day label ("Day {0}").
    static constexpr const char* DayKey = "signin_day";

    void Awake() override { Initialization(); }
    void Initialization();
    void Init(int day, const ConfMonthAward* row, bool isSigned);
    static std::optional<AwardMultiple> GetAwardMultiple(const std::string& text);
    void ShowVIPSpr(std::int32_t type);
    void ClickMe();

    std::int32_t itemId = 0;
    UIItemNormalScr* slot() const { return slot_.get(); }
    UILabel* dayLabel() const { return day_.get(); }
    engine::GameObject* signedMark() const { return signed_.get(); }
    engine::GameObject* nextMark() const { return next_.get(); }
    engine::GameObject* vip(int i) const { return vips_[i].get(); }

private:
    bool initialized_ = false;
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UILabel> day_;
    engine::Ref<engine::GameObject> signed_, next_;
    engine::Ref<engine::GameObject> vips_[2];
    engine::Ref<UIButton> button_;
    engine::Ref<UIToggle> toggle_;
};

// The monthly sign-in page of the welfare window: the month grid of day
// cells, the sign and make-up buttons and the milestone box. Each showing
// asks the server for the state; every answer's event 1801 redraws, and only
// the information answer's may scroll the grid to the next day to sign.
class UISignInPanel : public UIPanelBase {
public:
    static constexpr const char* ScrollPath = "Scroll";
    static constexpr const char* GridPath = "Scroll/Days";
    static constexpr const char* DayTemplatePath = "DayTemplate";
    static constexpr const char* SignBtnPath = "BtnSign";
    static constexpr const char* SignCountPath = "SignCount";
    static constexpr const char* MonthTitlePath = "MonthTitle";
    static constexpr const char* ReplenishBtnPath = "BtnReplenish";
    static constexpr const char* ReplenishCountPath = "ReplenishCount";
    static constexpr const char* AccumulateCountPath = "AccumulateCount";
    static constexpr const char* BoxTitlePath = "Box/Title";
    static constexpr const char* LeftBtnPath = "Box/BtnLeft";
    static constexpr const char* RightBtnPath = "Box/BtnRight";
    static constexpr const char* GetBtnPath = "Box/BtnGet";
    static constexpr const char* GetBtnLabelPath = "Box/BtnGet/Label";
    static constexpr const char* AwardGridPath = "Box/Awards";
    static constexpr const char* SlotTemplatePath = "Box/SlotTemplate";
    // Static texts of group 0.
    static constexpr const char* SignCountKey = "signin_count";
    static constexpr const char* ReplenishCountKey = "signin_replenish_count";
    static constexpr const char* ReplenishConfirmKey = "signin_replenish_confirm";
    static constexpr const char* ReplenishTitleKey = "signin_replenish_title";
    static constexpr const char* GetTextKey = "signin_get";
    static constexpr const char* GotTextKey = "signin_got";
    static constexpr float ScrollMargin = 20.0f;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override {}
    void OnRemove() override {}

    void Init(const ClientEvent& event);
    void SetTitle();
    void SetDays(bool scroll);
    void SetAccumulateAward();
    void SetAccumulateAwardList(const std::optional<std::vector<ConsumeInfo>>& entries);
    void ShowSignInBtn();
    void ShowReplenishSign();
    void ShowAccumulateBtn();
    void ShowAccumulateNum();
    void GridReposition();

    void ClickSign();
    void ClickLeft() { Step(-1); }
    void ClickRight() { Step(1); }
    void ClickGetAward();
    void ClickReplenishSignin();

    UIGrid* grid() const { return grid_.get(); }
    UIGrid* awardGrid() const { return awardGrid_.get(); }
    UIScrollView* scrollView() const { return scroll_.get(); }
    UIButton* signButton() const { return signBtn_.get(); }
    UIButton* replenishButton() const { return replenishBtn_.get(); }
    UIButton* getButton() const { return getBtn_.get(); }
    UILabel* label(const char* path) const;

private:
    void Step(int delta);
    void ShowBoxTitle();

    engine::Ref<UIGrid> grid_, awardGrid_;
    engine::Ref<engine::GameObject> dayTemplate_, slotTemplate_;
    engine::Ref<UIScrollView> scroll_;
    engine::Ref<UIButton> signBtn_, replenishBtn_, getBtn_, leftBtn_, rightBtn_;
    engine::Ref<UILabel> signCount_, monthTitle_, boxTitle_, replenishCount_, getLabel_, accumulateCount_;
    bool scroll_flag_ = false;
};

}  // namespace zt
