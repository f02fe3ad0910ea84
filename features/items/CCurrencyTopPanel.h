#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;

// The currency bar at the top of a window: silver, bound silver, yuanbao and
// bound yuanbao, redrawn on every currency change while the bar is enabled;
// each currency's tip button opens the small tips at the button, its details
// button the full tips with the obtain paths.
// Children per currency ("Silver", "SilverBind", "YuanBao", "YuanBaoBind"):
// "Num" (the amount), "TipBtn", "Btn".
class CCurrencyTopPanel : public UIPanelBase {
public:
    enum Currency { Silver, SilverBind, YuanBao, YuanBaoBind, CurrencyCount };
    static constexpr std::array<const char*, CurrencyCount> CurrencyPaths{"Silver", "SilverBind", "YuanBao",
                                                                          "YuanBaoBind"};
    static constexpr std::array<std::int32_t, CurrencyCount> ItemTypes{202, 206, 203, 207};
    static constexpr const char* AmountName = "Num";
    static constexpr const char* TipButtonName = "TipBtn";
    static constexpr const char* DetailButtonName = "Btn";
    static constexpr int CurrencyChangedEvent = 39;
    static constexpr int YuanBaoTipTrack = 40001, YuanBaoBindTipTrack = 40002;
    static constexpr const char* YuanBaoTipTrackText = "currency_bar_yuanbao_tip";
    static constexpr const char* YuanBaoBindTipTrackText = "currency_bar_yuanbao_bind_tip";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override { FlushCurrency(); }
    void OnClose() override {}
    void OnRemove() override {}

    void FlushCurrency();
    void FlushCurrencyEvent(const ClientEvent&) { FlushCurrency(); }
    static void OnShowItemTips(std::int32_t itemType);
    static void OnShowSmallItemTips(engine::GameObject* button, std::int32_t itemType);

    // The buttons' click handlers: a tip button opens the small tips at
    // itself, a details button the full tips.
    void OnSilverTipBtnClick() { OnTipClick(Silver); }
    void OnSilverBtnClick() { OnShowItemTips(ItemTypes[Silver]); }
    void OnSilverBindTipBtnClick() { OnTipClick(SilverBind); }
    void OnSilverBindBtnClick() { OnShowItemTips(ItemTypes[SilverBind]); }
    void OnYuanBaoTipBtnClick() { OnTipClick(YuanBao); }
    void OnYuanBaoBtnClick() { OnShowItemTips(ItemTypes[YuanBao]); }
    void OnYuanBaoBindTipBtnClick() { OnTipClick(YuanBaoBind); }
    void OnYuanBaoBindBtnClick() { OnShowItemTips(ItemTypes[YuanBaoBind]); }

    UILabel* amount(Currency which) const { return amounts_[which]; }
    engine::GameObject* tipButton(Currency which) const { return tipButtons_[which]; }
    engine::GameObject* detailButton(Currency which) const { return detailButtons_[which]; }

private:
    void OnTipClick(Currency which);
    std::array<UILabel*, CurrencyCount> amounts_{};
    std::array<engine::GameObject*, CurrencyCount> tipButtons_{};
    std::array<engine::GameObject*, CurrencyCount> detailButtons_{};
};

// Put where a window's prefab wants the currency bar: loads the bar's prefab
// at start and attaches it with its script.
class MoneyPanelToAdd : public engine::MonoBehaviour {
public:
    static constexpr const char* BarPanelName = "CCurrencyTopPanel";

    void Start() override;
    void OnPanelLoaded(const std::string& name, engine::GameObject* bar);
};

// One cost entry: its icon and amount, the amount red while the player
// cannot pay it (bound silver made up from silver counts as paid); redrawn on
// every currency change while enabled. Children: "Icon", "Num".
class UICurrencyNode : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* AmountPath = "Num";
    static constexpr const char* SilverSprite = "icon_silver";
    static constexpr const char* SilverBindSprite = "icon_silver_bind";
    static constexpr int CurrencyChangedEvent = 39;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Flush();
    void Flush(const ConsumeInfo* entry);
    void FlushEvent(const ClientEvent&) { Flush(); }

    UISprite* icon() const { return icon_; }
    UILabel* amountLabel() const { return amount_; }
    const engine::Color& normalColor() const { return normalColor_; }

private:
    UISprite* icon_ = nullptr;
    UILabel* amount_ = nullptr;
    engine::Color normalColor_{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<ConsumeInfo> entry_;
};

}  // namespace zt
