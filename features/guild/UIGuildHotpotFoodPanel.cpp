/*
 * Shows one food item and turns clicks into controller calls or guild requests. OnStart finds the
 * widgets and binds the buttons; Flush then rebuilds the view from the hotpot controller's step,
 * the shared state that decides what is visible. Own food and an offer sit in two groups, of which
 * Flush shows one. Outside HoldingFood it also starts a countdown that ends in OnRefuse, so
 * closing, destroying, accepting and refusing each cancel that timer.
 */
#include "features/guild/UIGuildHotpotFoodPanel.h"

#include "config/ConfGuild.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/Sound.h"
#include "features/guild/GuildHotpotController.h"
#include "features/guild/GuildHotpotMsgHandler.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildHotpotFoodPanel, UIPanelBase) {}

namespace {
GuildHotpotController* Hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }

std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(GuildHotpotController::TextGroup, key);
}

// Does nothing on null, so Flush can pass widgets that OnStart did not find. The overload below
// does the same for a widget through its game object.
void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
template <class W>
void Show(W* widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}

// Assigns the click handler instead of adding one, so binding twice still gives one call per
// click. The lambda holds a bare panel pointer, so the panel must still exist whenever the object
// can be clicked.
void Bind(engine::GameObject* object, void (UIGuildHotpotFoodPanel::*handler)(), UIGuildHotpotFoodPanel* panel) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick =
        ZtUIEventListener::VoidDelegate([panel, handler](engine::GameObject*) { (panel->*handler)(); });
}
}  // namespace

void UIGuildHotpotFoodPanel::OnStart() {
    engine::GameObject* root = gameObject();
    sprite_ = ObjectCommon::GetChildUISprite(root, SpritePath);
    giver_ = ObjectCommon::GetChildUILabel(root, GiverPath);
    hint_ = ObjectCommon::GetChildUILabel(root, HintPath);
    desc_ = ObjectCommon::GetChildUILabel(root, DescPath);
    eatCount_ = ObjectCommon::GetChildUILabel(root, EatCountPath);
    refuseLabel_ = ObjectCommon::GetChildUILabel(root, RefuseLabelPath);
    item_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ItemPath);
    toggle_ = ObjectCommon::GetChildUIToggle(root, TogglePath);
    ownGroup_ = ObjectCommon::GetChild(root, OwnGroupPath);
    offerGroup_ = ObjectCommon::GetChild(root, OfferGroupPath);
    putBack_ = ObjectCommon::GetChild(root, PutBackPath);
    give_ = ObjectCommon::GetChild(root, GivePath);
    eat_ = ObjectCommon::GetChild(root, EatPath);
    accept_ = ObjectCommon::GetChild(root, AcceptPath);
    refuse_ = ObjectCommon::GetChild(root, RefusePath);
    Bind(putBack_, &UIGuildHotpotFoodPanel::OnPutBack, this);
    Bind(give_, &UIGuildHotpotFoodPanel::OnGive, this);
    Bind(eat_, &UIGuildHotpotFoodPanel::OnEat, this);
    Bind(accept_, &UIGuildHotpotFoodPanel::OnAccept, this);
    Bind(refuse_, &UIGuildHotpotFoodPanel::OnRefuse, this);
    // The toggle is bound by its click, not by its value change, so set_value in Flush cannot send
    // a setting request through this handler.
    if (toggle_) Bind(toggle_->gameObject(), &UIGuildHotpotFoodPanel::OnToggle, this);
}

void UIGuildHotpotFoodPanel::OnShow() { Flush(); }

void UIGuildHotpotFoodPanel::OnClose() { StopCountdown(); }

// A destroyed panel refuses nothing late.
void UIGuildHotpotFoodPanel::OnDestroy() {
    StopCountdown();
    UIPanelBase::OnDestroy();
}

// The timer is found by its tick callback, so no handle is stored. The object and method here must
// match those given to vp_Timer::In in Flush, or the countdown would run on.
void UIGuildHotpotFoodPanel::StopCountdown() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIGuildHotpotFoodPanel::RefuseCountdown));
}

// Safe to call repeatedly, but not free of effects: while an offer step lasts, each call restarts
// the ten seconds, and while food is held, each call can play the take-out sound again.
void UIGuildHotpotFoodPanel::Flush() {
    GuildHotpotController* hotpot = Hotpot();
    const int step = hotpot->get_hotpotState();
    const bool holding = step == GuildHotpotController::HoldingFood;
    const bool offered = step == GuildHotpotController::Offered;
    // The Offered step alone does not prove that an offer is queued, so PeekFeedInfo is called
    // only when this is true.
    const bool offerWaits = offered && hotpot->IsExistFeedInfo();
    // In other steps the last id stays, so the item slot and description keep showing the previous
    // food. Before the first food the id is 0.
    if (holding) showFoodId_ = hotpot->get_GotFoodId();
    else if (offerWaits) showFoodId_ = hotpot->PeekFeedInfo().foodId;

    if (toggle_) {
        if (holding) Show(toggle_, false);
        else if (offered) {
            Show(toggle_, true);
            // The tick mark comes from the controller, so a click that the server has not
            // confirmed is put back to the known setting here.
            toggle_->set_value(hotpot->get_NoRecieveFeed());
        }
    }

    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(showFoodId_, true);
    // Both parts of the row are needed below, the client part for name and description and the
    // basics for the class. Without them the slot and description keep their old content.
    if (row && row->item_client() && row->item_basiscs()) {
        const ConfHotpotData* conf = hotpot->get_HotpotConf();
        if (holding && conf && row->item_basiscs()->item_class() == FoodClass)
            services::Sound().playSound(conf->takeout_sound());
        if (item_) {
            PackItemHelpFunction::FreshUIPackNormalItem(item_, showFoodId_, 0);
            // The name is set after the slot is refreshed, as a coloured text whose colour code
            // follows the item's class.
            item_->SetScrMemberInfo(
                NameMember, true,
                runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
                                    15, PackItemHelpFunction::ItemNameFormatKey),
                                PackPredefine::GetClassColorCode(row->item_basiscs()->item_class()),
                                row->item_client()->ui_name()),
                false);
        }
        if (desc_) desc_->set_text(row->item_client()->description());
    }

    Show(sprite_, holding);
    if (giver_) {
        Show(giver_, offered);
        // With no offer waiting the giver line is emptied, so the name from an earlier offer
        // cannot remain.
        giver_->set_text(offerWaits ? runtime::Format(Text(GiverKey), hotpot->GetPlayerNameByRoleId(hotpot->PeekFeedInfo().roleId))
                                    : std::string());
    }
    if (hint_) {
        Show(hint_, offered);
        hint_->set_text(Text(HintKey));
    }
    if (eatCount_ && hotpot->get_HotpotConf())
        eatCount_->set_text(runtime::Format(Text(EatCountKey), hotpot->get_AwardTimes(), hotpot->get_HotpotConf()->eat_times()));

    // The groups and the countdown need all five buttons. If one was not found, Flush stops here
    // and no automatic refusal is started.
    if (!putBack_ || !give_ || !eat_ || !accept_ || !refuse_) return;
    Show(ownGroup_, holding);
    Show(offerGroup_, !holding);
    if (holding) return;
    SetRefuseCaption(Text(RefuseKey));
    // The old timer goes before the new one starts; otherwise two countdowns would write to the
    // same caption and the older would refuse too early.
    StopCountdown();
    // Ticks at 1 to 9 s; the end takes the place of the first firing after
    // them, at 10 s, showing 0 as it refuses.
    vp_Timer::In(1.0f, vp_Timer::TickCallback(this, &UIGuildHotpotFoodPanel::RefuseCountdown), 1.0f,
                 RefuseSeconds - 1.0f, vp_Timer::Callback(this, &UIGuildHotpotFoodPanel::RefuseCountdownEnd));
}

void UIGuildHotpotFoodPanel::SetRefuseCaption(const std::string& text) {
    if (refuseLabel_) refuseLabel_->set_text(text);
}

// Both numbers are cut to whole seconds before subtracting: at 3.02 s elapsed the caption gets 10
// - 3 = 7, and the first tick at 1 s gives 9.
void UIGuildHotpotFoodPanel::RefuseCountdown(float elapsed) {
    SetRefuseCaption(runtime::Format(Text(RefuseCountdownKey), Text(RefuseKey),
                                     static_cast<int>(RefuseSeconds) - static_cast<int>(elapsed)));
}

// Takes the same path as a click on refuse, so the controller handles both alike.
void UIGuildHotpotFoodPanel::RefuseCountdownEnd() {
    SetRefuseCaption(runtime::Format(Text(RefuseCountdownKey), Text(RefuseKey), 0));
    OnRefuse();
}

void UIGuildHotpotFoodPanel::OnPutBack() {
    Hotpot()->Putback();
    Hotpot()->UpdatePanel(GuildHotpotController::Idle);
}

// Works as a switch: while a member is being chosen, a second click returns to holding the food
// without a request. In other steps it asks the server for the members who can be fed.
void UIGuildHotpotFoodPanel::OnGive() {
    if (Hotpot()->get_hotpotState() == GuildHotpotController::ChoosingMember)
        Hotpot()->UpdatePanel(GuildHotpotController::HoldingFood);
    else
        GuildHotpotMsgHandler::HotPotFeedListRequest();
}

void UIGuildHotpotFoodPanel::OnEat() { Hotpot()->OnEatHotpot(); }

// The countdown is stopped before the controller is told, so an accepted offer cannot be refused
// by a late timer.
void UIGuildHotpotFoodPanel::OnAccept() {
    StopCountdown();
    Hotpot()->OnEatGift();
}

void UIGuildHotpotFoodPanel::OnRefuse() {
    StopCountdown();
    Hotpot()->OnRefuseGift();
}

// Sends the opposite of the controller's stored setting, not the toggle's own value, which the
// click may already have flipped.
void UIGuildHotpotFoodPanel::OnToggle() { GuildHotpotMsgHandler::HotPotSettingRequest(!Hotpot()->get_NoRecieveFeed()); }

}  // namespace zt
