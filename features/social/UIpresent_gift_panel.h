#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/messages/shop.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class TweenPosition;
class UIGrid;
class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

namespace pb {
class PBFriend;
class PBPlayerMainData;
}  // namespace pb

// The gift panel, opened on another player with his main data or, for a
// friend, his friend record: the configured gifts, how many to give, and
// the price of the pieces the player lacks.
class UIpresent_gift_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIpresent_gift_panel";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* CaptionPath = "Caption";
    static constexpr const char* GridPath = "Values";
    static constexpr const char* PowerPath = "Values/Power";
    static constexpr const char* PowerValuePath = "Values/Power/Value";
    static constexpr const char* FriendshipPath = "Values/Friendship";
    static constexpr const char* FriendshipValuePath = "Values/Friendship/Value";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* CostLabelPath = "Cost/Label";
    static constexpr const char* CostIconPath = "Cost/Icon";
    static constexpr const char* CostAmountPath = "Cost/Amount";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* ReducePath = "BtnReduce";
    static constexpr const char* AddPath = "BtnAdd";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* BackPath = "BtnBack";
    static constexpr const char* GivePath = "BtnGive";
    static constexpr const char* MorePath = "BtnMore";
    static constexpr const char* LeftPath = "BtnLeft";
    static constexpr const char* RightPath = "BtnRight";
    // Static texts of group 0.
    static constexpr const char* CaptionKey = "present_gift_caption";
    static constexpr const char* OwnedKey = "present_gift_owned";

    static constexpr int MinCount = 1, MaxCount = 99;
    static constexpr float FirstRepeatDelay = 0.2f, FirstRepeatInterval = 0.5f, ShortestRepeatInterval = 0.02f;
    static constexpr int GiftShopType = 1;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;

    void SetData(const pb::PBPlayerMainData* mainData, const pb::PBFriend* friendRecord);
    void SelectAction(std::int32_t giftId, const std::optional<pb::PBMsgShopGoods>& selected, int index);
    void FlushPrice();
    void FreshCostLabel();
    void OnPresentGift();
    void OnAddCount();
    void OnReduceCount();
    void OnPressBtn(engine::GameObject* button, bool pressed);
    void OnMoveList(int step);
    void OnMoreGifts();
    void OnClose() override;
    void PlayTween();
    void TweenFinish();

    // The price of `count` pieces when `owned` are in the bag: the missing
    // pieces at the price of one purchase divided by the pieces it drops,
    // that division first (the server prices the gift itself).
    static std::int64_t GiftCost(std::int32_t count, std::int32_t owned, std::int32_t price, std::int32_t perPurchase);

    std::int32_t count = 1;
    std::int32_t receiverRoleId = 0;
    std::optional<pb::PBMsgShopGoods> selectedGoods;
    std::int32_t selectedGiftId = 0;
    int selectedIndex = 0;
    bool affordable = false;
    bool pressing = false;
    engine::Ref<engine::GameObject> pressedButton;
    float repeatInterval = FirstRepeatInterval;
    float nextRepeat = -1.0f;
    bool tweenRunning = false;

private:
    void HandleEvent(const ClientEvent& event);
    void WriteCount();
    void RepositionGrid();
    engine::Ref<UIHeadIcon> head_;
    engine::Ref<UILabel> name_, caption_, powerValue_, friendshipValue_, costLabel_, costAmount_, countLabel_;
    engine::Ref<engine::GameObject> power_, friendship_, cost_, addBtn_, reduceBtn_;
    engine::Ref<UIGrid> grid_;
    engine::Ref<UISprite> costIcon_;
    engine::Ref<UIListView> list_;
    engine::Ref<TweenPosition> shake_;
    bool tweenHooked_ = false;
};

// One gift of the panel's list; its data is a PresentGiftInfo.
class UIPresentGiftItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* OwnedPath = "Owned";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* PriceIconPath = "PriceIcon";
    static constexpr const char* PricePath = "Price";

    using SelectCallback = std::function<void(std::int32_t giftId, const std::optional<pb::PBMsgShopGoods>&, int index)>;
    // Shared by every row; the panel installs its selection whenever it fills the list.
    static SelectCallback& selectCallback();

    void Awake() override;
    void OnInitItem() override;
    void OnSelectPresentGiftItem();
    void SetSelect(bool selected) override;

    std::optional<pb::PBMsgShopGoods> goods;
    std::int32_t giftId = 0;

private:
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UILabel> name_, owned_, price_;
    engine::Ref<engine::GameObject> selected_;
    engine::Ref<UISprite> priceIcon_;
};

}  // namespace zt
