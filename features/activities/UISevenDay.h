#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace zt {

class ConfSevenday_award;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UISprite;
class ZtUIAvatar;

namespace pb {
class PBPropsList;
}

// Shows an award's model: the player wearing the fashion (types 1 and 2),
// the mount (3) or the NPC (4) named by ShowItemID; nothing otherwise.
void ShowSevenDayAwardModel(ZtUIAvatar* avatar, const ConfSevenday_award* award);
// Rebuilds the grid with one clone of the slot template per item.
void FillSevenDayItems(UIGrid* grid, UIItemNormalScr* slotTemplate, const pb::PBPropsList* items);

// The place of a day row: undrawn days first, then drawn ones, each in day order.
struct SevenDayItemSort {
    bool drawn = false;
    std::int32_t dayIndex = 0;
    const ConfSevenday_award* award = nullptr;
};

// One day row of the login award page. Children: "Day", "Items" (grid),
// "SlotTemplate", "Claim", "Done".
class SevenDayItem : public engine::MonoBehaviour {
public:
    static constexpr const char* DayFormatKey = "sevenday_day_format";

    void Awake() override;
    void Init(const ConfSevenday_award* award, std::int32_t dayIndex);
    void ShowDay();
    void ShowAwardList();
    void ShowBtnState();
    void ClickGetAward();

    UILabel* dayLabel = nullptr;
    UIGrid* itemGrid = nullptr;
    UIButton* claimButton = nullptr;
    UIItemNormalScr* slotTemplate = nullptr;
    engine::GameObject* doneMarker = nullptr;
    const ConfSevenday_award* award = nullptr;
    std::int32_t dayIndex = 0;
};

// The seven-day login award page of the new-server window: the featured
// award of the current login day with its model and title sprites, and one
// row per configured day. Children: "Title1", "Title2", "Avatar", "Days"
// (grid), "DayTemplate".
class UISevenDay : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Init();
    void ShowAvatar();
    void ShowTitle();
    void ShowList();
    static bool CompareFunc(const SevenDayItemSort& a, const SevenDayItemSort& b);

    UISprite* title1 = nullptr;
    UISprite* title2 = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UIGrid* dayGrid = nullptr;
    engine::GameObject* dayTemplate = nullptr;
    const ConfSevenday_award* featured = nullptr;
};

}  // namespace zt
