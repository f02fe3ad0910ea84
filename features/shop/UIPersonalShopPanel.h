#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CCurrencyTopPanel;
class CPersonalBuyShopPanel;
class CPersonalSellShopPanel;
class ClientEvent;
class UITab;
class UITabGroup;

// The personal shop's window: the buy view and the sell view on one tab
// group (the buy tab first, the sell tab the default), the currency bar and
// the close button. The item answer opens it on the buy tab with that
// item's listings: {maximum, template, listings}.
class UIPersonalShopPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPersonalShopPanel";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* SellViewPath = "SellView";
    static constexpr const char* BuyViewPath = "BuyView";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* BuyTabPath = "Tabs/BuyTab";
    static constexpr const char* SellTabPath = "Tabs/SellTab";
    static constexpr const char* ClosePath = "BtnClose";

    UIPersonalShopPanel();
    ~UIPersonalShopPanel() override;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override;
    void OnRegisterEvent() override;

    void InitComponents();
    void OnShopTypeChange(int index);
    // A link naming {auction id, template} asks for that listing; the answer
    // reopens this panel.
    void OnSelectOtherSelledItem(const ClientEvent& event);
    void OnCloseClick();

    CPersonalBuyShopPanel* buyView() const;
    CPersonalSellShopPanel* sellView() const;

    // Whether the next showing of the buy view chooses the default category.
    bool showDefaultCategory = true;

private:
    engine::Ref<CCurrencyTopPanel> currency_;
    engine::Ref<CPersonalSellShopPanel> sellView_;
    engine::Ref<CPersonalBuyShopPanel> buyView_;
    engine::Ref<UITab> buyTab_, defaultTab_;
    engine::Ref<UITabGroup> tabGroup_;
};

}  // namespace zt
