/*
 * Hosts the buy and sell views behind two tabs and routes the panel's opening to one of them.
 * InitComponents starts both views before it wires the tab group, because a selected tab leads to
 * OnShopTypeChange, which shows a view. OnShow clicks the buy tab when it receives a complete set
 * of listings and the sell tab otherwise. A clicked item link goes the other way: it arrives as an
 * event and is turned into a request for that listing.
 */
#include "features/shop/UIPersonalShopPanel.h"

#include <charconv>
#include <string>
#include <vector>

#include "features/items/CCurrencyTopPanel.h"
#include "features/shop/CPersonalBuyShopPanel.h"
#include "features/shop/CPersonalSellShopPanel.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "ui/UIListView.h"
#include "ui/controls/UITreeView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/records/auction.pb.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIPersonalShopPanel, UIPanelBase) {}

namespace {

// Accepts a text just when the whole of it is a 32-bit decimal number: "12" gives 12, while "12a",
// an empty text and "3000000000", which overflows, give 0.
std::int32_t ReadInt(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// Constructor and destructor are defined here, where the view types held by the members are
// complete; the header merely forward-declares them.
UIPersonalShopPanel::UIPersonalShopPanel() = default;
UIPersonalShopPanel::~UIPersonalShopPanel() = default;

CPersonalBuyShopPanel* UIPersonalShopPanel::buyView() const { return buyView_.get(); }
CPersonalSellShopPanel* UIPersonalShopPanel::sellView() const { return sellView_.get(); }

void UIPersonalShopPanel::OnStart() { InitComponents(); }

void UIPersonalShopPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        currency_ = ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    if (engine::GameObject* sell = ObjectCommon::GetChild(root, SellViewPath)) {
        // The view is added if the object lacks one, and its OnStart is called by hand, so it is
        // ready before a tab can show it.
        sellView_ = ObjectCommon::GetComponentAddIfNotExist<CPersonalSellShopPanel>(sell);
        sellView_->OnStart();
    }
    if (engine::GameObject* buy = ObjectCommon::GetChild(root, BuyViewPath)) {
        buyView_ = ObjectCommon::GetComponentAddIfNotExist<CPersonalBuyShopPanel>(buy);
        buyView_->OnStart();
    }
    buyTab_ = ObjectCommon::GetChildComponent<UITab>(root, BuyTabPath);
    defaultTab_ = ObjectCommon::GetChildComponent<UITab>(root, SellTabPath);
    tabGroup_ = ObjectCommon::GetChildComponent<UITabGroup>(root, TabGroupPath);
    if (UITabGroup* group = tabGroup_.get()) {
        // The index the group reports decides the view: the buy tab is 0.
        group->ClearTabs();
        // The order of this list gives the tabs their indices, and OnShopTypeChange relies on it:
        // swapping the two would swap the views.
        for (UITab* tab : {buyTab_.get(), defaultTab_.get()})
            if (tab) tab->set_tabGroup(group);
        // The panel clicks its tab itself; the group's start must not report it again.
        group->callOnStart = false;
        group->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnShopTypeChange(index); });
        // Comes after onTabSelected is set, so that a selection made by this click has a handler
        // to reach.
        if (UITab* tab = defaultTab_.get()) tab->OnClick();
    }
    if (engine::GameObject* close = ObjectCommon::GetChild(root, ClosePath))
        ZtUIEventListener::Get(close)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnCloseClick(); });
}

// Any index but 0 means the sell view. showDefaultCategory works for one showing: OnShow may clear
// it, the buy view is shown with false, and it is true again for the next time.
void UIPersonalShopPanel::OnShopTypeChange(int index) {
    if (index != 0) {
        if (CPersonalSellShopPanel* sell = sellView_.get()) sell->ShowPanel();
        return;
    }
    if (CPersonalBuyShopPanel* buy = buyView_.get()) buy->ShowPanel(showDefaultCategory);
    showDefaultCategory = true;
}

void UIPersonalShopPanel::OnShow() {
    if (args.size() >= 3) {
        const auto* maximum = args[0].Get<std::int32_t>();
        const auto* tplId = args[1].Get<std::int32_t>();
        const auto* listings = args[2].Get<std::vector<pb::PBAuctionItemInfo>>();
        // The three arguments must all have the expected types; if one does not, the panel opens
        // on its default tab.
        if (maximum && tplId && listings) {
            // Cleared before the click, since the click can lead straight to OnShopTypeChange,
            // which reads the flag. The listings are handed over afterwards, once the tab has been
            // switched.
            showDefaultCategory = false;
            if (UITab* tab = buyTab_.get()) tab->OnClick();
            if (CPersonalBuyShopPanel* buy = buyView_.get()) buy->ShowOthersItem(*maximum, *tplId, *listings);
            return;
        }
    }
    if (UITab* tab = defaultTab_.get()) tab->OnClick();
}

void UIPersonalShopPanel::OnRegisterEvent() {
    RegisterEvent(1, PersonalShopMsgHandler::LinkEvent, ZT_DELEGATE(this, &UIPersonalShopPanel::OnSelectOtherSelledItem));
}

// The link's parts arrive as texts: {"15", "200"} asks for auction 15 with template 200. Fewer
// than two parts send nothing.
void UIPersonalShopPanel::OnSelectOtherSelledItem(const ClientEvent& event) {
    std::vector<std::string> texts;
    if (!event.GetParameter(0, texts) || texts.size() < 2) return;
    PersonalShopMsgHandler::SendAuctionItemRequest(ReadInt(texts[0]), ReadInt(texts[1]));
}

void UIPersonalShopPanel::OnCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// Passes the removal on to the views by hand, as InitComponents did with their start.
void UIPersonalShopPanel::OnRemove() {
    if (CPersonalSellShopPanel* sell = sellView_.get()) sell->OnRemove();
    if (CPersonalBuyShopPanel* buy = buyView_.get()) buy->OnRemove();
}

}  // namespace zt
