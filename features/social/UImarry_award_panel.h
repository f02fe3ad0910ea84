#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/PBMarryConfig.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIProgressBar;
class UIRenderTextureAtlasIcon;

// One of the two marriage gift ladders, as MarryManager's awardType chose
// before opening: 1 the anniversary gifts by days married, 2 the intimacy
// gifts by intimacy with the partner. A header with both portraits and the
// progress toward the next step, and a row per step.
class UImarry_award_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImarry_award_panel";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* LeftIconPath = "LeftIcon";
    static constexpr const char* RightIconPath = "RightIcon";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* ProgressPath = "Progress";
    static constexpr const char* DaysPath = "Days";
    static constexpr const char* DaysLabelPath = "Days/Label";
    static constexpr const char* IntimacyPath = "Intimacy";
    static constexpr const char* IntimacyLabelPath = "Intimacy/Label";
    static constexpr const char* ClosePath = "BtnClose";
    // Static texts of group 23.
    static constexpr const char* KeyDayTitleKey = "MarryAwardKeyDayTitle";
    static constexpr const char* PointTitleKey = "MarryAwardPointTitle";
    static constexpr const char* DaysProgressKey = "MarryAwardDaysProgress";
    static constexpr const char* IntimacyFormat = "{0}/{1}";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void ShowTitle();
    void ShowHeadInfo();
    void ShowProgressInfo();
    void FlushJiNianRiProgressInfo();
    void FlushQinMiDuProgressInfo();
    void ShowListView();
    void PointGiftChanged(const ClientEvent&);
    void OnFriendShipChanged(const ClientEvent&);
    void CloseSelf();

    std::int32_t type() const { return type_; }
    UILabel* titleLabel() const { return title_; }
    UILabel* daysLabel() const { return daysLabel_; }
    UILabel* intimacyLabel() const { return intimacyLabel_; }
    UIProgressBar* progress() const { return progress_; }
    UIListView* list() const { return list_; }
    UIRenderTextureAtlasIcon* leftIcon() const { return left_; }
    UIRenderTextureAtlasIcon* rightIcon() const { return right_; }

private:
    std::int32_t type_ = 0;
    UILabel* title_ = nullptr;
    UIRenderTextureAtlasIcon* left_ = nullptr;
    UIRenderTextureAtlasIcon* right_ = nullptr;
    UIListView* list_ = nullptr;
    UIProgressBar* progress_ = nullptr;
    engine::Ref<engine::GameObject> days_;
    UILabel* daysLabel_ = nullptr;
    engine::Ref<engine::GameObject> intimacy_;
    UILabel* intimacyLabel_ = nullptr;
};

// A gift step's row: the reward item and its name, the requirement, the red
// dot and either the button or the status mark.
class UIMarryGiftItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* RewardPath = "Reward";
    static constexpr const char* DesPath = "Des";
    static constexpr const char* RedPath = "Red";
    static constexpr const char* ButtonPath = "Btn";
    static constexpr const char* ButtonLabelPath = "Btn/Label";
    static constexpr const char* StatusPath = "Status";
    static constexpr const char* StatusLabelPath = "Status/Label";
    // Static texts of group 23.
    static constexpr const char* KeyDayDesKey = "MarryGiftKeyDayDes";
    static constexpr const char* PointDesKey = "MarryGiftPointDes";
    static constexpr const char* KeyDayActionKey = "MarryGiftKeyDayAction";
    static constexpr const char* ClaimedKey = "MarryGiftClaimed";
    static constexpr const char* RaiseKey = "MarryGiftRaise";
    static constexpr const char* ClaimKey = "MarryGiftClaim";

    void Awake() override;
    virtual void OnClickBtn() {}
    virtual std::string GetDes() { return {}; }
    void FlushIcon(const std::string& reward);
    void FlushDes();
    void FlushRedPoint();
    bool HasRedPoint() const { return claimable_; }

    UILabel* rewardLabel() const { return reward_; }
    UILabel* desLabel() const { return des_; }
    UILabel* buttonLabel() const { return buttonLabel_; }
    UILabel* statusLabel() const { return statusLabel_; }
    engine::GameObject* button() const { return button_.get(); }
    engine::GameObject* status() const { return status_.get(); }
    engine::GameObject* redDot() const { return red_.get(); }
    UIItemNormalScr* slot() const { return slot_; }

protected:
    // Shows the button (with its text) or the status mark (with its text).
    void ShowButton(const std::string& text);
    void ShowStatus(const std::string& text);

    bool claimable_ = false;

private:
    UIItemNormalScr* slot_ = nullptr;
    UILabel* reward_ = nullptr;
    UILabel* des_ = nullptr;
    engine::Ref<engine::GameObject> red_;
    engine::Ref<engine::GameObject> button_;
    UILabel* buttonLabel_ = nullptr;
    engine::Ref<engine::GameObject> status_;
    UILabel* statusLabel_ = nullptr;
};

// An anniversary step, claimed at the award NPC.
class UIMarryKeyDayGiftItem : public UIMarryGiftItem {
public:
    void OnInitItem() override;
    void FlushBtn();
    void OnClickBtn() override;
    std::string GetDes() override;

private:
    std::optional<ConfRuntime::PBMarryKeyDayGift> gift_;
};

// An intimacy step, claimed from the row once reached; before that the
// button leads to the gift's events.
class UIMarryPointGiftItem : public UIMarryGiftItem {
public:
    void OnInitItem() override;
    void FlushBtn();
    void OnClickBtn() override;
    std::string GetDes() override;

private:
    std::optional<ConfRuntime::PBMarryPointGift> gift_;
};

}  // namespace zt
