/*
 * Draws the mount equipment slots and the details of the selected one, and trains it by click or
 * by hold. The selection, the bless lock and the cost replacement flag live in MountManager, and
 * slot clicks and equipment events lead to ShowSelMountEquipInfo, which redraws from there. For
 * equipment that can be upgraded it passes the level's cost to ShowCostDescLabel, which asks the
 * shop for a price. That price comes back later as an event and goes to the manager with the next
 * training. InitUI has to run first, as it finds the widgets the other methods fill.
 */
#include "features/pets/UIMountEquipPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/MountManager.h"
#include "features/pets/UIMountTotalPropertyPanel.h"
#include "features/shop/ShopDataManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIMountEquipPanel, UIPanelBase) {}

namespace {

MountManager* Mounts() { return Singleton<MountManager>::GetInstance(); }

std::string MountText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MountManager::MountTextGroup, key);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// A GameObject pointer picks the plain overload above, since a non-template wins an equal match.
// Other widget pointers come here and switch the object they sit on.
template <class W>
void SetActive(W* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

template <class W>
void SetText(W* widget, std::string text) {
    if (widget) widget->set_text(std::move(text));
}

// A button that was not found is left unbound. The clicked object is dropped, so the action has to
// capture whatever it needs.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    UIEventListener::Get(go)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIMountEquipPanel::InitUI() {
    engine::GameObject* go = gameObject();
    // A slot that is not found stays null in the array, so later code has to test it. The ID set
    // here is the 0-based index, and OnClickMountEquipItem reads the callback's number the same
    // way.
    for (int i = 0; i < SlotCount; ++i) {
        UIItemNormalScr* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Slots/Slot" + std::to_string(i));
        equipSlots[static_cast<std::size_t>(i)] = slot;
        if (!slot) continue;
        slot->SetID(i, 0);
        slot->SetScrButtonCallBack([this](std::int32_t index) { OnClickMountEquipItem(index); });
    }
    selectFrame = ObjectCommon::GetChild(go, "Slots/SelectFrame");
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    tipLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Tip");
    SetActive(tipLabel, false);
    reasonLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Reason");
    SetActive(reasonLabel, false);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    infoRoot = ObjectCommon::GetChild(go, "Info");
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Info/Level");
    curProLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Info/CurPro");
    nextProLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Info/NextPro");
    nextTitle = ObjectCommon::GetChild(go, "Info/NextTitle");
    nextArrow = ObjectCommon::GetChild(go, "Info/NextArrow");
    upgradeRoot = ObjectCommon::GetChild(go, "Upgrade");
    rateLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Upgrade/Rate");
    blessLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Upgrade/Bless");
    blessBar = ObjectCommon::GetChildComponent<UISlider>(go, "Upgrade/BlessBar");
    costSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Upgrade/CostSlot");
    moneyCostLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(go, "Upgrade/MoneyCost");
    shopPriceLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(go, "Upgrade/ShopPrice");
    costReplaceToggle = ObjectCommon::GetChildComponent<UIToggle>(go, "Upgrade/CostReplace");
    if (costReplaceToggle)
        kit::EventDelegate::Add(costReplaceToggle->onChange,
                                kit::EventDelegate::Callback([this] { OnCostReplaceToggleClick(); }));
    blessBtn = ObjectCommon::GetChild(go, "Upgrade/BlessBtn");
    // Bound by hand because this button needs press as well as click: press and release drive the
    // repeated training in Update, a click trains once.
    if (blessBtn) {
        UIEventListener* listener = UIEventListener::Get(blessBtn);
        listener->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickBlessBtn(); });
        listener->onPress =
            UIEventListener::BoolDelegate([this](engine::GameObject*, bool pressed) { OnPressBlessBtn(pressed); });
    }
    OnClick(ObjectCommon::GetChild(go, "ResonanceBtn"), [this] { OnClickResonanceBtn(); });
    OnClick(ObjectCommon::GetChild(go, "RuleBtn"), [this] { OnIntroductionBtnClick(); });
    OnClick(ObjectCommon::GetChild(go, "PowerBtn"), [this] { OnClickPowerBtn(); });
}

void UIMountEquipPanel::OnRegisterEvent() {
    // The full refresh comes first because it selects slot 0 when nothing is selected, so the
    // details drawn after it have a selection to read.
    RegisterEvent(2, MountManager::EventMountEquipChanged, EventDelegate([this](const ClientEvent&) {
                      RefreshAllMountEquipInfo();
                      ShowSelMountEquipInfo(Mounts()->GetCurSelMountEquip());
                  }));
    // info starts as null, and RefreshMountEquipInfo given null still updates the power label and
    // then stops.
    RegisterEvent(2, MountManager::EventMountEquipTrained, EventDelegate([this](const ClientEvent& e) {
                      MountEquipInfo* info = nullptr;
                      e.GetParameter(0, info);
                      RefreshMountEquipInfo(info);
                  }));
    RegisterEvent(2, 41, EventDelegate([this](const ClientEvent&) {
                      ShowSelMountEquipInfo(Mounts()->GetCurSelMountEquip());
                  }));
    // Replies for other items can arrive through this event too; the handler compares the item id
    // before it takes the price.
    RegisterEvent(2, ShopDataManager::GoodsInfoEvent, EventDelegate([this](const ClientEvent& e) {
                      if (!e.arms().empty())
                          if (const auto* goods = e.arms()[0].Get<pb::PBMsgShopGoods>())
                              OnRefreshMountEquipUgItemShopInfo(*goods);
                  }));
    RegisterEvent(2, 39, EventDelegate([this](const ClientEvent&) { OnRefreshCostMoneyInfo(); }));
    RegisterEvent(2, MountManager::EventMountEquipTrainRefused,
                  EventDelegate([this](const ClientEvent&) { OnStopLongPressBless(); }));
}

void UIMountEquipPanel::OnShow() { RefreshAllMountEquipInfo(); }

// Clearing the hold keeps a page closed under a pressed button from training on when it is shown
// again. Dropping the selection makes the next OnShow start from slot 0.
void UIMountEquipPanel::OnClose() {
    isLongPressBless = false;
    Mounts()->OnSelectMountEquip(nullptr);
    // A request lost on the way would otherwise keep the button locked for good.
    Mounts()->set_isLockBless(false);
}

void UIMountEquipPanel::ShowPowerLabel() {
    SetText(powerLabel, FormatConfigText(MountText(PowerKey), Mounts()->get_mountEquipTotalPower()));
}

void UIMountEquipPanel::RefreshAllMountEquipInfo() {
    ShowPowerLabel();
    // Equipment ids start at 1 and slot indexes at 0, so slot 0 shows equipment 1 and slot 5 shows
    // equipment 6.
    for (int i = 0; i < SlotCount; ++i)
        if (UIItemNormalScr* slot = equipSlots[static_cast<std::size_t>(i)])
            if (const MountEquipInfo* info = Mounts()->GetMountEquipInfo(i + 1))
                PackItemHelpFunction::RefreshUIMountEquipItem(slot, info);
    // Goes through the click handler so that the frame, the manager's selection and the details
    // are set together.
    if (!Mounts()->GetCurSelMountEquip()) OnClickMountEquipItem(0);
}

void UIMountEquipPanel::RefreshMountEquipInfo(MountEquipInfo* info) {
    ShowPowerLabel();
    if (!info) return;
    // The server's equipment id may be any int: checked before it is made an index.
    if (info->equipId >= 1 && info->equipId <= SlotCount)
        PackItemHelpFunction::RefreshUIMountEquipItem(equipSlots[static_cast<std::size_t>(info->equipId - 1)], info);
    // Another slot may have been selected since the training was requested; the details are
    // redrawn only if the trained equipment is still the selected one.
    if (Mounts()->IsSeletMountEquip(info->equipId)) ShowSelMountEquipInfo(info);
}

void UIMountEquipPanel::OnClickMountEquipItem(int index) {
    // Both resets come before the early return, so even a click on the slot already selected ends
    // a hold and releases the bless lock.
    isLongPressBless = false;
    Mounts()->set_isLockBless(false);
    if (Mounts()->IsSeletMountEquip(index + 1)) return;
    // The slots and the frame are both direct children of Slots, so a local position can be copied
    // from one to the other.
    if (index >= 0 && index < SlotCount && selectFrame)
        if (UIItemNormalScr* slot = equipSlots[static_cast<std::size_t>(index)])
            selectFrame->transform()->SetLocalPosition(slot->transform()->localPosition());
    MountEquipInfo* info = Mounts()->GetMountEquipInfo(index + 1);
    // The manager's selection is set before the details are drawn, so that later events, which
    // read the selection back, redraw the same equipment.
    Mounts()->OnSelectMountEquip(info);
    ShowSelMountEquipInfo(info);
}

void UIMountEquipPanel::ShowSelMountEquipInfo(MountEquipInfo* info) {
    if (!info) return;
    const bool noMount = Mounts()->get_curMountUnlockNum() <= 0;
    // Having no mount at all takes precedence over the equipment's own unlock level in the tip.
    // Either way the info and upgrade groups are hidden and only the tip and the locked name
    // remain.
    if (noMount || !info->isUnlock) {
        SetText(tipLabel, noMount ? MountText(NoMountKey) : FormatConfigText(MountText(UnlockLevelKey), info->unlockLv));
        SetActive(tipLabel, true);
        SetActive(reasonLabel, false);
        SetActive(infoRoot, false);
        SetActive(upgradeRoot, false);
        SetText(nameLabel, MountText(FormatConfigText(LockedNameKey, info->equipId)));
        return;
    }
    SetActive(tipLabel, false);
    SetActive(infoRoot, true);
    // Formatted in two steps: the id and item class complete the text key, then the grade is
    // filled into the text found under that key.
    SetText(nameLabel, FormatConfigText(MountText(FormatConfigText(MountManager::EquipNameKey, info->equipId,
                                                                   info->itemClass)),
                                        info->grade));
    SetText(levelLabel, FormatConfigText(MountText(LevelKey), info->curLevel));
    // At the maximum level the next column stays empty and its title and arrow are hidden. At
    // level 9 of 10 they still show; at 10 of 10 they do not.
    const bool hasNext = info->curLevel < info->maxLevel;
    std::string current, next;
    // The properties are joined into one string per column with nothing put between them, so any
    // separator has to come from the two text formats.
    for (const pb::PBBasicProperty& property : info->curProperty) {
        current += FormatConfigText(MountText(CurPropertyKey), PackPredefine::GetEquipPropStrByType(property.property_type()),
                                    property.property_value());
        if (hasNext)
            next += FormatConfigText(MountText(NextPropertyKey),
                                     MountManager::GetMountEquipNextProperty(info, property.property_type()));
    }
    SetText(curProLabel, current);
    SetText(nextProLabel, next);
    SetActive(nextTitle, hasNext);
    SetActive(nextArrow, hasNext);

    std::string reason;
    // The check fills reason when it refuses. The upgrade group is then hidden, and the hold has
    // to end too, or Update would go on asking for training behind it.
    if (!MountManager::IsMountEquipCanUpgrade(info, reason)) {
        SetText(reasonLabel, reason);
        SetActive(reasonLabel, true);
        SetActive(upgradeRoot, false);
        isLongPressBless = false;
        return;
    }
    SetActive(reasonLabel, false);
    SetActive(upgradeRoot, true);
    // Without a level configuration the needed value is 0 and the cost is empty; the bar is then
    // left alone, which avoids a division by zero. With 30 of 120 the bar is set to 0.25, and the
    // casts keep integer division from making that 0.
    const int needed = info->levelConf ? info->levelConf->zhufu_exp() : 0;
    const std::string cost = info->levelConf ? info->levelConf->prop_cost() : std::string();
    SetText(blessLabel, FormatConfigText(MountText(BlessKey), info->curZhufu, needed));
    if (blessBar && needed != 0) blessBar->set_value(static_cast<float>(info->curZhufu) / static_cast<float>(needed));
    ShowCostDescLabel(cost);
    SetText(rateLabel, FormatConfigText(MountText(RateKey), Mounts()->get_mountEquipRefreshTime(),
                                        Mounts()->GetMountEquipUpgradeRateDesc(info->curZhufu, info->levelConf)));
}

void UIMountEquipPanel::ShowCostDescLabel(const std::string& cost) {
    // The first entry is the item shown in the cost slot, the second the money in the label. Both
    // pointers lead into entries, so they are valid only inside this call; the id needed later is
    // copied to costItemId.
    const std::optional<std::vector<ConsumeInfo>> entries = ConsumeManager::GetConsumeInfoList(cost);
    const ConsumeInfo* first = entries && !entries->empty() ? &(*entries)[0] : nullptr;
    const ConsumeInfo* second = entries && entries->size() > 1 ? &(*entries)[1] : nullptr;
    if (first) PackItemHelpFunction::FreshUICostItem(costSlot, first, first->itemId, false);
    SetText(moneyCostLabel, second ? SoulStarManager::GetConsumeLabelText(second) : std::string());
    if (costReplaceToggle) costReplaceToggle->set_value(Mounts()->get_isCostReplace());
    // The old price is dropped before the query, so ShopCost gives null until a reply for the new
    // item arrives. costItemId is also set first, because replies are matched against it.
    shopCostInfo.Clear();
    hasShopCost = false;
    costItemId = first ? first->itemId : 0;
    if (first) Singleton<ShopDataManager>::GetInstance()->QueryGoodsInfo(first->itemId, 1);
}

void UIMountEquipPanel::OnRefreshMountEquipUgItemShopInfo(const pb::PBMsgShopGoods& goods) {
    // Only the first dropped item is compared. A reply for an item shown earlier fails here and
    // cannot set the price of the current one.
    if (goods.drop().props_list().empty() || goods.drop().props_list(0).tpl_id() != costItemId) return;
    if (goods.consume().props_list().empty()) return;
    shopCostInfo = goods.consume().props_list(0);
    hasShopCost = true;
    SetText(shopPriceLabel,
            FormatConfigText(MountText(ShopPriceKey),
                             Singleton<CurrencyDataMgr>::GetInstance()->GetCurrencyRichLabel(&shopCostInfo, false)));
}

// Rewrites only the money text, so the shop is not asked again and a price already received stays.
// A hidden label is skipped, as ShowSelMountEquipInfo fills it when the upgrade group is shown.
void UIMountEquipPanel::OnRefreshCostMoneyInfo() {
    if (!moneyCostLabel || !moneyCostLabel->gameObject()->activeInHierarchy()) return;
    const MountEquipInfo* info = Mounts()->GetCurSelMountEquip();
    if (!info || !info->levelConf) return;
    const auto entries = ConsumeManager::GetConsumeInfoList(info->levelConf->prop_cost());
    moneyCostLabel->set_text(entries && entries->size() > 1 ? SoulStarManager::GetConsumeLabelText(&(*entries)[1])
                                                           : std::string());
}

void UIMountEquipPanel::OnClickResonanceBtn() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CommonResonancePanelName, true, {},
                                                      {runtime::Box(MountEquipResonanceType)});
}

void UIMountEquipPanel::OnIntroductionBtnClick() {
    // A rule id of 0 means there is no rule to show.
    if (const int rule = Mounts()->GetMountEquipRuleID(); rule != 0)
        Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(rule);
}

void UIMountEquipPanel::OnClickPowerBtn() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIMountTotalPropertyPanel::PanelName, true, {},
                                                      {runtime::Box(static_cast<int>(EMountTotalPropertyType::MountEquip))});
}

// Trains once and ends any hold. The price passed is null while the shop has not answered.
void UIMountEquipPanel::OnClickBlessBtn() {
    Mounts()->OnClickUpgradeMountEquip(ShopCost());
    isLongPressBless = false;
}

// Runs for press and release alike. The negative time makes Update schedule a fresh delay for each
// new hold.
void UIMountEquipPanel::OnPressBlessBtn(bool pressed) {
    isLongPressBless = pressed;
    nextBlessTime = -1.0f;
}

void UIMountEquipPanel::OnCostReplaceToggleClick() {
    if (!costReplaceToggle) return;
    const bool on = costReplaceToggle->value();
    // The notice appears only when the flag goes from off to on, so the comparison has to precede
    // the store. ShowCostDescLabel sets the toggle from the same flag, and a change raised by that
    // finds both equal and shows nothing.
    if (on && !Mounts()->get_isCostReplace())
        Singleton<DialogBoxManager>::GetInstance()->ShowOKButton(0, MountText(CostReplaceNoticeKey), {}, {});
    Mounts()->set_isCostReplace(on);
}

void UIMountEquipPanel::Update() {
    if (!isLongPressBless) return;
    const float now = engine::Time::time();
    // A button pressed at 10.0 s trains first at about 11.0, then at about 11.2 and 11.4.
    // Releasing before the first delay is over leaves the training to the click alone.
    if (nextBlessTime < 0.0f) nextBlessTime = now + FirstRepeatDelay;
    if (now < nextBlessTime) return;
    if (!Mounts()->OnClickUpgradeMountEquip(ShopCost())) isLongPressBless = false;
    // Counted from the current frame, not from the planned time, so a long frame leads to one
    // training and not to a burst that catches up.
    nextBlessTime = now + RepeatInterval;
}

}  // namespace zt
