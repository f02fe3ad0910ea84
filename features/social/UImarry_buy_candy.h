#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class TweenScale;
class UILabel;
class UIListView;
class UISprite;
class UITextureController;

// The wedding candy shop, open only during a march: a row per configured
// candy kind, the chosen kind (kept by the marriage manager), a count from
// 1 to 99 with held buttons repeating, the total coloured by whether it can
// be paid, and the buy button.
class UImarry_buy_candy : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImarry_buy_candy";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* TotalPath = "Total";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* AddPath = "BtnAdd";
    static constexpr const char* ReducePath = "BtnReduce";
    static constexpr const char* LeftPath = "BtnLeft";
    static constexpr const char* RightPath = "BtnRight";
    static constexpr const char* BuyPath = "BtnBuy";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr int MinCount = 1, MaxCount = 99;
    static constexpr float FirstRepeatDelay = 0.2f, RepeatInterval = 0.02f;
    // Raised (queued) when a row is chosen.
    static constexpr int CandySelectEvent = 10230;
    static constexpr int MarchOverEvent = 10229;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;

    void InitListView();
    void InitItemPrice();
    void FlushPrice();
    void CheckEnough();
    void OnAddBtnClick();
    void OnReduceBtnClick();
    void PlayTween();
    void TweenFinish() { bumpPlaying_ = false; }
    void OnPressBtn(engine::GameObject* button, bool pressed);
    void ValidCheck();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnCandySelectChanged(const ClientEvent&);
    void OnClickBuyBtn();
    void CloseSelf();

    std::int32_t count() const { return count_; }
    std::int64_t total() const { return total_; }
    bool affordable() const { return affordable_; }
    UILabel* totalLabel() const { return totalLabel_; }
    UILabel* countLabel() const { return countLabel_; }
    UIListView* list() const { return list_; }
    TweenScale* bump() const { return bump_; }

private:
    void ChangeCount(int step);
    void Refresh();

    std::int32_t count_ = MinCount;
    bool affordable_ = false;
    bool pressing_ = false;
    bool bumpPlaying_ = false;
    float nextRepeat_ = -1.0f;
    std::string currencyIcon_;
    engine::Ref<engine::GameObject> pressedButton_;
    std::optional<ConsumeInfo> unitPrice_;
    std::int64_t total_ = 0;
    int candyKinds_ = 0;
    float accumulator_ = 0.0f;
    UIListView* list_ = nullptr;
    UILabel* countLabel_ = nullptr;
    UILabel* totalLabel_ = nullptr;
    UISprite* currency_ = nullptr;
    TweenScale* bump_ = nullptr;
    engine::Ref<engine::GameObject> addBtn_;
};

// One candy kind of the shop: picture, name, selected mark, currency and
// unit price. Binding the row at the chosen index writes its kind into the
// marriage manager.
class UICandyItem : public UIListItem {
public:
    static constexpr const char* PicturePath = "Picture";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* PricePath = "Price";

    void Awake() override;
    void OnInitItem() override;
    void FlushPrice();
    void SetSelect(bool selected) override;
    void OnClickBtn();

    UILabel* nameLabel() const { return name_; }
    UILabel* priceLabel() const { return price_; }
    engine::GameObject* selectedMark() const { return selected_.get(); }

private:
    std::int32_t type_ = 0;
    std::string consume_;
    UITextureController* picture_ = nullptr;
    UILabel* name_ = nullptr;
    engine::Ref<engine::GameObject> selected_;
    UISprite* currency_ = nullptr;
    UILabel* price_ = nullptr;
};

}  // namespace zt
