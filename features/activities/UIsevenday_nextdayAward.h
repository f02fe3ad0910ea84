#pragma once

#include <cstdint>

#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class ZtUIAvatar;

// The small panel of the HUD's seven-day button: the day-2 award with its
// model, first item's name and description, items, and a countdown to the
// next login day. Children: "Avatar", "Title", "ItemName", "ItemDes",
// "Close", "Claim", "Time", "Items" (grid), "SlotTemplate".
class UIsevenday_nextdayAward : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIsevenday_nextdayAward";
    static constexpr const char* FirstDayTitleKey = "sevenday_next_title_first";
    static constexpr const char* OtherDayTitleKey = "sevenday_next_title_other";
    static constexpr const char* TimeTextKey = "sevenday_next_time";
    static constexpr std::int32_t AdvertisedDay = 2;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void OnAwardSevenDayData(const ClientEvent&) { Init(); }
    void Init();
    void ShowTitle();
    void ShowAvatar();
    void ShowInfo();
    void ShowBtnLabel();
    void ShowList();
    void SetTime();
    void UpdateTime(float elapsed);
    void ClickClose();
    void ClickGetAward();

    ZtUIAvatar* avatar = nullptr;
    UILabel* titleLabel = nullptr;
    UILabel* itemNameLabel = nullptr;
    UILabel* itemDesLabel = nullptr;
    UIButton* closeButton = nullptr;
    UIButton* claimButton = nullptr;
    UILabel* timeLabel = nullptr;
    UIGrid* itemGrid = nullptr;
    UIItemNormalScr* slotTemplate = nullptr;

private:
    vp_Timer::Handle countdown_;
};

}  // namespace zt
