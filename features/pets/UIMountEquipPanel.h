/*
 * Declares the equipment page of the mount window, which keeps little state of its own: widget
 * pointers found once at start, the timer of a held bless button, and the shop's price for the
 * current cost item. Equipment records are passed in as pointers and are not stored here. The
 * price fields are reset whenever a cost is drawn and filled by a matching shop reply, while the
 * hold fields are set by the button and read each frame by Update.
 */
#pragma once

#include <array>
#include <string>

#include "protocol/messages/shop.pb.h"
#include "protocol/records/item.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class NewUIRichLabel;
class UIItemNormalScr;
class UILabel;
class UISlider;
class UIToggle;
struct MountEquipInfo;

// The mount window's equipment page: the six slots, the selected slot's
// level, grade and properties beside the next level's, and the bless
// training with its chance, cost and optional cost replacement. Held, the
// bless button trains again and again until the manager refuses.
class UIMountEquipPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIMountEquipPanel";
    static constexpr const char* CommonResonancePanelName = "UICommonResonancePanel";
    static constexpr int MountEquipResonanceType = 2;  // EResonanceType: mount equipment
    // Slot indexes run from 0 to 5 and equipment ids from 1 to 6; converting between them is a
    // matter of adding or taking away 1.
    static constexpr int SlotCount = 6;
    // Seconds a press must last before the first repeated training.
    static constexpr float FirstRepeatDelay = 1.0f;
    // Shortest time in seconds between two trainings of one hold; the frame rate can stretch it.
    static constexpr float RepeatInterval = 0.2f;

    // Static texts (group 25).
    static constexpr const char* PowerKey = "mount_power";
    static constexpr const char* NoMountKey = "mount_equip_no_mount";
    static constexpr const char* UnlockLevelKey = "mount_equip_unlock_level";
    // The equipment id goes into the key itself: id 3 looks up mount_equip_locked_name_3.
    static constexpr const char* LockedNameKey = "mount_equip_locked_name_{0}";
    static constexpr const char* LevelKey = "mount_equip_level";
    static constexpr const char* CurPropertyKey = "mount_equip_cur_property";
    static constexpr const char* NextPropertyKey = "mount_equip_next_property";
    static constexpr const char* BlessKey = "mount_equip_bless";
    static constexpr const char* RateKey = "mount_equip_rate";
    static constexpr const char* ShopPriceKey = "mount_equip_shop_price";
    static constexpr const char* CostReplaceNoticeKey = "mount_equip_cost_replace";

    void OnStart() override { InitUI(); }
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void Update() override;

    void InitUI();
    void RefreshAllMountEquipInfo();
    void RefreshMountEquipInfo(MountEquipInfo* info);
    void ShowSelMountEquipInfo(MountEquipInfo* info);
    void ShowCostDescLabel(const std::string& cost);
    void OnRefreshMountEquipUgItemShopInfo(const pb::PBMsgShopGoods& goods);
    void OnRefreshCostMoneyInfo();

    void OnClickMountEquipItem(int index);
    void OnClickResonanceBtn();
    void OnIntroductionBtnClick();
    void OnClickPowerBtn();
    void OnClickBlessBtn();
    void OnPressBlessBtn(bool pressed);
    void OnCostReplaceToggleClick();
    // Ends the hold only; the manager's bless lock stays as it is.
    void OnStopLongPressBless() { isLongPressBless = false; }

    bool get_isLongPressBless() const { return isLongPressBless; }
    int get_costItemId() const { return costItemId; }
    // The shop's price of the cost item, none until the shop answered for it.
    const pb::PBPropsInfo* ShopCost() const { return hasShopCost ? &shopCostInfo : nullptr; }

private:
    void ShowPowerLabel();

    // Entry i belongs to equipment id i + 1 and is null if its child was not found.
    std::array<UIItemNormalScr*, SlotCount> equipSlots{};
    engine::GameObject* selectFrame = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* tipLabel = nullptr;
    UILabel* reasonLabel = nullptr;
    UILabel* nameLabel = nullptr;
    engine::GameObject* infoRoot = nullptr;
    UILabel* levelLabel = nullptr;
    UILabel* curProLabel = nullptr;
    UILabel* nextProLabel = nullptr;
    engine::GameObject* nextTitle = nullptr;
    engine::GameObject* nextArrow = nullptr;
    engine::GameObject* upgradeRoot = nullptr;
    UILabel* rateLabel = nullptr;
    UILabel* blessLabel = nullptr;
    UISlider* blessBar = nullptr;
    UIItemNormalScr* costSlot = nullptr;
    NewUIRichLabel* moneyCostLabel = nullptr;
    NewUIRichLabel* shopPriceLabel = nullptr;
    UIToggle* costReplaceToggle = nullptr;
    engine::GameObject* blessBtn = nullptr;

    bool isLongPressBless = false;
    // Engine time of the next repeat; a negative value means none is scheduled yet.
    float nextBlessTime = -1.0f;
    // Item id of the first cost entry, or 0 if the cost has none.
    int costItemId = 0;
    pb::PBPropsInfo shopCostInfo;
    // True only while shopCostInfo holds the price for costItemId.
    bool hasShopCost = false;
};

}  // namespace zt
