/*
 * Shows the month card and the forever card, each with a bought mark and a button whose look the
 * card manager decides. The panel keeps only its widgets and reads the card state anew at each
 * drawing. Clicks go straight to the manager and change nothing on the page, so a purchase becomes
 * visible when UpdateView next runs, for instance on the card-data event.
 */
#include "features/shop/UIMonthCard.h"

#include <string>

#include "features/activities/AwardMgr.h"
#include "features/shop/MonthCardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIMonthCard, UIPanelBase) {}

namespace {
MonthCardManager* Cards() { return MonthCardManager::GetInstance(); }

// Takes the enabled state and the caption from one look, so the two cannot disagree on a button.
void Draw(UIButton* button, UILabel* caption, const MonthCardManager::CardButton& look) {
    if (button) button->set_isEnabled(look.enabled);
    if (caption) caption->set_text(look.caption);
}
}  // namespace

// The widgets are found once, whichever of the hooks needs them first.
void UIMonthCard::Bind() {
    if (bound_) return;
    // Set before the lookups, so a widget that is not found stays null and is not searched for
    // again; the users below check for that.
    bound_ = true;
    engine::GameObject* root = gameObject();
    monthButton_ = ObjectCommon::GetChildUIButton(root, MonthButtonPath);
    foreverButton_ = ObjectCommon::GetChildUIButton(root, ForeverButtonPath);
    monthCaption_ = ObjectCommon::GetChildUILabel(root, MonthCaptionPath);
    foreverCaption_ = ObjectCommon::GetChildUILabel(root, ForeverCaptionPath);
    monthBought_ = ObjectCommon::GetChildComponent<UIWidget>(root, MonthBoughtPath);
    foreverBought_ = ObjectCommon::GetChildComponent<UIWidget>(root, ForeverBoughtPath);
    daysLeft_ = ObjectCommon::GetChildUILabel(root, DaysLeftPath);
}

void UIMonthCard::InitButtonCallBack() {
    Bind();
    // Callbacks are appended, not replaced, so this method should run once per panel. After a
    // second run, one click would start the purchase twice.
    if (monthButton_)
        monthButton_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnMonthCardClickCallBack(); }));
    if (foreverButton_)
        foreverButton_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnForeverCardClickCallBack(); }));
}

void UIMonthCard::OnRegisterEvent() {
    RegisterEvent(2, MonthCardManager::CardEvent, ZT_DELEGATE(this, &UIMonthCard::HandleEvent));
}

void UIMonthCard::HandleEvent(const ClientEvent& event) {
    // The first argument tells the kinds of card event apart, and the others leave the page as it
    // is.
    if (event.GetParameter<int>(0) == MonthCardManager::CardDataChanged) UpdateView();
}

void UIMonthCard::UpdateView() {
    Bind();
    UpdateMonthCard();
    UpdateForeverCard();
    // Entering is reported after the cards are drawn and before the red point is sent, so the red
    // point can take in whatever entering changes.
    Cards()->OnEnterMonthCard();
    Singleton<AwardMgr>::GetInstance()->SendHubButtnRedPoint();
}

void UIMonthCard::UpdateMonthCard() {
    const CardState& state = Cards()->GetCardState();
    // Written whether or not the card is bought, so the day count of a lapsed card does not
    // linger.
    if (daysLeft_) daysLeft_->set_text(std::to_string(state.monthDaysLeft));
    if (monthBought_) monthBought_->SetActive(state.monthBought);
    Draw(monthButton_.get(), monthCaption_.get(), Cards()->MonthCardButton());
}

void UIMonthCard::UpdateForeverCard() {
    const CardState& state = Cards()->GetCardState();
    if (foreverBought_) foreverBought_->SetActive(state.foreverBought);
    Draw(foreverButton_.get(), foreverCaption_.get(), Cards()->ForeverCardButton());
}

// Buying goes to the charge layer's real-money payment; only the store's own sheet confirms it.
void UIMonthCard::OnMonthCardClickCallBack() { Cards()->OnMonthCardClick(); }

void UIMonthCard::OnForeverCardClickCallBack() { Cards()->OnForeverCardClick(); }

}  // namespace zt
