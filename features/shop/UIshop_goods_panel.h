/*
 * Declares the shop's purchase dialog, the friend row that its present mode lists, and the
 * advertisement panel. The dialog keeps the shown goods, the mode and the count as its state. The
 * buttons, the input and the held-button repeat all change that one count, from which the price
 * line follows. A row reaches the dialog only through a static callback shared by all rows, so it
 * holds no reference to the dialog itself.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/messages/shop.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class TweenPosition;
class UIHeadIcon;
class UIInput;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;
class UIToggleColor;

// The dialog in which the player chooses how many of one goods to buy, or
// presents it to a friend. Opened with {goods, present mode}.
class UIshop_goods_panel : public UIPanelBase {
public:
    static constexpr const char* InfoPath = "Info";
    static constexpr const char* IconPath = "Info/Icon";
    static constexpr const char* NamePath = "Info/Name";
    static constexpr const char* OwnerPath = "Info/Owner";
    static constexpr const char* LimitPath = "Info/Limit";
    static constexpr const char* InputPath = "Info/Count";
    static constexpr const char* CountLabelPath = "Info/Count/Label";
    static constexpr const char* PricePath = "Info/Price";
    static constexpr const char* PriceIconPath = "Info/PriceIcon";
    static constexpr const char* ReducePath = "Info/BtnReduce";
    static constexpr const char* AddPath = "Info/BtnAdd";
    static constexpr const char* MinPath = "Info/BtnMin";
    static constexpr const char* MaxPath = "Info/BtnMax";
    static constexpr const char* BuyPath = "Info/BtnBuy";
    static constexpr const char* BuyLabelPath = "Info/BtnBuy/Label";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* FriendsPath = "Friends";
    static constexpr const char* FriendTitlePath = "Friends/Title";
    static constexpr const char* FriendTipPath = "Friends/Tip";
    static constexpr const char* FriendListPath = "Friends/List";

    // A refused step names its reason: add at the upper bound gives 52000 with that bound, reduce
    // at the lower bound 52001 with it, and sold-out goods 52003. Presenting without a single
    // friend gives -50810.
    static constexpr int AddLimitCode = 52000, ReduceLimitCode = 52001, NothingCode = 52003, NoFriendCode = -50810;
    // In seconds. The interval shrinks with each repeat, so it needs the floor: at a low frame
    // rate one shrink can exceed the whole 0.5.
    static constexpr float FirstRepeatDelay = 0.2f, FirstRepeatInterval = 0.5f, ShortestRepeatInterval = 0.02f;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;
    // The count, buy and close buttons and the count input.
    void InitButtons();

    void SetShowPanelInfo(bool gift);
    // The tests pass the dialog's own goods as shown, so the method must cope with a pointer into
    // the member it may be setting.
    void FreshPanel(const pb::PBMsgShopGoods* shown, bool gift);
    void FreshGiftPanel();
    // Multiplies in 64 bits: 3 pieces at 2000000000 show as 6000000000.
    void SetPrice();
    void ChangeInputLabelCount(std::int32_t value);
    void PlayTween();
    void TweenFinish();

    void OnReduceCount();
    void OnAddCount();
    void OnMinCount();
    // Unlike add, this heeds what the player can pay: with 25 silver, a cost of 10 and a buy limit
    // of 3 it stops at 2, while add still goes on to 3.
    void OnMaxCount();
    // Pressing only arms the repeat. The steps come from later frames, at most one a frame, until
    // the same handler is called with false.
    void OnPressReduceCount(engine::GameObject* button, bool pressed);
    void OnPressAddCount(engine::GameObject* button, bool pressed);
    // Text that is no number keeps the old count, and a number above the limit is cut to it: with
    // a limit of 10, "500" gives 10.
    void OnInputSubmit();
    // In present mode a chosen role that is not among the friends leaves the dialog open and sends
    // nothing.
    void OnBuyGoodOrSendPresnet();
    void OnClosePanel();
    // The payment check's callback: sends the purchase to the current shop.
    static void BuyGoods(std::int32_t goodsId, std::int32_t count);
    void OnSelectFriend(std::int32_t roleId);
    void OnFreshPanel(const ClientEvent& event);

    std::optional<pb::PBMsgShopGoods> goods;
    bool giftMode = false;
    std::int32_t count = 0;
    std::optional<pb::PBPropsInfo> firstCost;
    engine::Ref<engine::GameObject> pressedButton;
    bool pressing = false;
    float pressTimer = -1.0f;
    float repeatInterval = FirstRepeatInterval;
    bool tweenPlaying = false;

private:
    void Close();
    engine::Ref<engine::GameObject> info_, friends_, reduceBtn_, addBtn_;
    engine::Ref<UIItemNormalScr> icon_;
    engine::Ref<UILabel> name_, owner_, limit_, countLabel_, price_, buyLabel_, friendTitle_, friendTip_;
    engine::Ref<UIInput> input_;
    engine::Ref<TweenPosition> shake_;
    engine::Ref<UIToggleColor> priceColour_;
    engine::Ref<UISprite> priceIcon_;
    engine::Ref<UIListView> friendList_;
    bool tweenHooked_ = false;
};

// One friend of the present dialog's list.
class UIShopTargetItem : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* RelationPath = "Relation";
    static constexpr const char* ExtraPath = "Extra";

    // Shared by every row; the dialog sets it when it starts.
    static std::function<void(std::int32_t)>& selectCallback();

    void Awake() override;
    void OnInitItem() override;
    void OnSelectFriend();

    std::int32_t roleId = 0;

private:
    engine::Ref<UIHeadIcon> head_;
    engine::Ref<engine::GameObject> selected_, extra_;
    engine::Ref<UILabel> name_, relation_;
};

// The advertisement that may come with a shop list: an image and a buy
// button asking for the advertised goods. Opened with {image, shop, goods}.
class UIshop_ad_panel : public UIPanelBase {
public:
    static constexpr const char* ImagePath = "Image";
    static constexpr const char* BuyPath = "BtnBuy";
    static constexpr const char* ClosePath = "BtnClose";

    void OnStart() override;
    void OnShow() override;
    void OnBuyBtn();
    void OnClickClosePanel();

    std::int32_t shopId = 0, goodsId = 0;
    std::string imageId;
};

}  // namespace zt
