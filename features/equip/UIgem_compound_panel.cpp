/*
 * Draws the compound window from working state held in GemManager (target level, source level,
 * count, show type, need), with the gem type, the hole and the resolved target gem kept on the
 * panel. OnShow writes the open arguments into that state; clicks and events change it and redraw
 * the parts that depend on it. ShowCenter resolves targetGem, which the money, frame and request
 * code read, so it comes before the list refresh when the target may have changed. A compound
 * click checks silver first, then sends at once or after a confirmed bound-yuanbao payment.
 */
#include "features/equip/UIgem_compound_panel.h"

#include "config/ConfClientSetting.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "config/ConfEquipGem.h"
#include "config/ConfItemDigit.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/equip/EquipItem.h"
#include "features/equip/GemCompoundLevelItem.h"
#include "features/equip/GemManager.h"
#include "features/equip/UIGemInfo.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIgem_compound_panel, UIPanelBase) {}

namespace {
GemManager* Gems() { return GemManager::GetInstance(); }
std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(UIgem_compound_panel::TextType, key);
}
// Assigns the handler as the button's click delegate. A button missing from the prefab is skipped,
// so Initialization can wire them without testing each one.
template <class Panel>
void OnClick(UIButton* button, Panel* panel, void (Panel::*handler)(engine::GameObject*)) {
    if (button) ZtUIEventListener::Get(button->gameObject())->onClick = ZtUIEventListener::VoidDelegate(panel, handler);
}
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// For refs to widgets, which are hidden through their game object. Refs to plain game objects are
// passed with .get() so that they pick the overload above.
template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
// An open argument as an int32, whether it came boxed as an int or an enum.
std::optional<std::int32_t> IntArg(const runtime::Box& box) {
    if (const int* value = box.Get<int>()) return *value;
    if (const auto* gemType = box.Get<pb::EEquipGemType>()) return static_cast<std::int32_t>(*gemType);
    if (const auto* showType = box.Get<EGemCompoundShowType>()) return static_cast<std::int32_t>(*showType);
    return std::nullopt;
}
// 0 stands for no gem, and also for a config row without gem data.
std::int32_t LevelOf(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->level() : 0; }
}  // namespace

// Looks up the children by path and wires the buttons. The methods that use these refs test them
// first, so an absent child costs only its own part of the window.
void UIgem_compound_panel::Initialization() {
    engine::GameObject* root = gameObject();
    closeButton = ObjectCommon::GetChildUIButton(root, ClosePath);
    OnClick(closeButton.get(), this, &UIgem_compound_panel::ClickClose);
    currencyBar = ObjectCommon::GetChild(root, CurrencyBarPath);
    if (currencyBar) ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(currencyBar.get());
    levelGrid = ObjectCommon::GetChildComponent<UIGrid>(root, LevelGridPath);
    levelRowTemplate = ObjectCommon::GetChild(root, LevelRowPath);
    // The template only serves as the source for ShowLeft's copies, which are activated one by one
    // after cloning.
    if (levelRowTemplate) levelRowTemplate->SetActive(false);
    sourceSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SourceSlotPath);
    targetSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, TargetSlotPath);
    targetNameLabel = ObjectCommon::GetChildUILabel(root, TargetNamePath);
    targetAttrLabel = ObjectCommon::GetChildUILabel(root, TargetAttrPath);
    openGroup = ObjectCommon::GetChild(root, OpenGroupPath);
    openLevelHint = ObjectCommon::GetChildUILabel(root, OpenHintPath);
    maxLevelHint = ObjectCommon::GetChildUILabel(root, MaxHintPath);
    createGroup = ObjectCommon::GetChild(root, CreateGroupPath);
    countLabel = ObjectCommon::GetChildUILabel(root, CountPath);
    addButton = ObjectCommon::GetChildUIButton(root, AddPath);
    subButton = ObjectCommon::GetChildUIButton(root, SubPath);
    maxButton = ObjectCommon::GetChildUIButton(root, MaxPath);
    compoundButton = ObjectCommon::GetChildUIButton(root, CompoundPath);
    OnClick(addButton.get(), this, &UIgem_compound_panel::ClickAdd);
    OnClick(subButton.get(), this, &UIgem_compound_panel::ClickSub);
    OnClick(maxButton.get(), this, &UIgem_compound_panel::ClickMax);
    OnClick(compoundButton.get(), this, &UIgem_compound_panel::ClickComp);
    silverLabel = ObjectCommon::GetChildUILabel(root, SilverPath);
    yuanBaoLabel = ObjectCommon::GetChildUILabel(root, YuanBaoPath);
    gemList = ObjectCommon::GetChildUIListView(root, GemListPath);
    // The row component goes onto the template, so that ShowRightList can add and fetch list rows
    // as UIGemInfo.
    if (gemList && gemList->itemTemplate)
        ObjectCommon::GetComponentAddIfNotExist<UIGemInfo>(gemList->itemTemplate.get());
    enoughFrame = ObjectCommon::GetChild(root, EnoughPath);
    lackFrame = ObjectCommon::GetChild(root, LackPath);
    lackSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, LackSlotPath);
    useMoneyButton = ObjectCommon::GetChildUIButton(root, UseMoneyPath);
    OnClick(useMoneyButton.get(), this, &UIgem_compound_panel::ClickIsUseMoney);
    lackCountLabel = ObjectCommon::GetChildUILabel(root, LackCountPath);
    lackValueLabel = ObjectCommon::GetChildUILabel(root, LackValuePath);
    effect = ObjectCommon::GetChildComponent<UIParticleController>(root, EffectPath);
}

// Each event redraws only what it affects: a level click changes the target and resets the count,
// a promotion refresh reloads the manager's data first, bag and compound-list events rebuild the
// list, a selection change updates the costs, and the centre event redraws the centre alone.
void UIgem_compound_panel::OnRegisterEvent() {
    RegisterEvent(2, LevelClickEvent, ZT_DELEGATE(this, &UIgem_compound_panel::OnLevelClick));
    RegisterEvent(2, PromoteRefreshEvent, EventDelegate([this](const ClientEvent&) { OnRefresh(); }));
    RegisterEvent(2, BagChangedEvent, EventDelegate([this](const ClientEvent&) { RefreshList(); }));
    RegisterEvent(2, GemManager::CompoundListEvent, EventDelegate([this](const ClientEvent&) { RefreshList(); }));
    RegisterEvent(2, SelectionChangedEvent, EventDelegate([this](const ClientEvent&) { OnRefreshMoney(); }));
    RegisterEvent(2, GemManager::CompoundCentreEvent,
                  EventDelegate([this](const ClientEvent&) { OnReFreshGemCenterInfo(); }));
}

// Takes the arguments only when exactly four were given; otherwise the previous levels, type and
// hole stay in force. The count restarts at 1 either way.
void UIgem_compound_panel::OnShow() {
    GemManager* gems = Gems();
    if (args.size() == 4) {
        // An upgrade starts one level below its target: with target level 5, the source level
        // becomes 4.
        if (const auto level = IntArg(args[0])) {
            gems->set_targetLevel(*level);
            gems->set_sourceLevel(*level - 1);
        }
        if (const auto type = IntArg(args[1])) gemType = *type;
        if (const auto showType = IntArg(args[2])) gems->set_compoundShowType(*showType);
        if (const auto hole = IntArg(args[3])) holePos = *hole;
    }
    gems->set_compoundNum(1);
    // The need depends on both the target level and the count, so it is stored after both are set
    // and before the list is built from it.
    gems->SetCompoundNeedCount(gems->get_targetLevel(), gems->get_compoundNum());
    gems->InitData();
    ShowCenter();
    ShowRightList();
}

// Brings the need and the list up to date after a change of level, count or bag. The need goes
// first, because the rows filled by ShowRightList share it out.
void UIgem_compound_panel::Recompute() {
    Gems()->SetCompoundNeedCount(Gems()->get_targetLevel(), Gems()->get_compoundNum());
    ShowRightList();
}

// With an event, parameter 0 is the new target level and the count drops back to 1. Without one,
// level and count are kept and only the display is redone.
void UIgem_compound_panel::Refresh(const ClientEvent* event) {
    GemManager* gems = Gems();
    if (event) {
        gems->set_targetLevel(event->GetParameter<int>(0));
        gems->set_compoundNum(1);
    }
    // Resolves targetGem for the new level before Recompute, since SetMoney prices the gem that
    // targetGem points to.
    ShowCenter();
    Recompute();
}

void UIgem_compound_panel::OnRefresh() {
    Gems()->InitData();
    ShowCenter();
    Recompute();
}

// Leaves the centre and targetGem alone; only the need, the list and the effect follow from this.
void UIgem_compound_panel::RefreshList() {
    Recompute();
    PlayEffect();
}

std::int32_t UIgem_compound_panel::TargetLevelOfGem() const { return LevelOf(targetGem); }

// Redraws source, target, count and level gate from the manager's state, and stores targetGem for
// the other methods.
void UIgem_compound_panel::ShowCenter() {
    GemManager* gems = Gems();
    // The lookup takes the level below the wanted one: for target level 5 it asks for the gem
    // after level 4, and for source level 4 the gem after level 3.
    const ConfItemGem* target = gems->GetNextLevelGem(gemType, gems->get_targetLevel() - 1);
    const ConfItemGem* source = gems->GetNextLevelGem(gemType, gems->get_sourceLevel() - 1);
    // Stored even when null, so that SetMoney, ShowRightFrame and Compound see that there is no
    // target. The widgets then keep what they showed before.
    targetGem = target;
    if (!target) return;
    // A source at the highest level has nothing to become: its slot moves to the other height, the
    // hint appears and the target slot is hidden without being filled.
    const bool sourceAtTop = gems->IsGemMaxLv(source);
    if (sourceSlot) {
        PackItemHelpFunction::FreshUIPackNormalItem(sourceSlot.get(), source ? source->id() : 0, 0);
        sourceSlot->transform()->SetLocalPosition({0.0f, sourceAtTop ? SourceShiftedY : SourceY, 0.0f});
    }
    SetShown(maxLevelHint, sourceAtTop);
    if (targetSlot) {
        if (!sourceAtTop) PackItemHelpFunction::FreshUIPackNormalItem(targetSlot.get(), target->id(), 0);
        SetShown(targetSlot, !sourceAtTop);
    }
    if (targetNameLabel) targetNameLabel->set_text(target->item_client() ? target->item_client()->ui_name() : "");
    if (targetAttrLabel) targetAttrLabel->set_text(GemManager::GemPropertyText(target));
    if (countLabel) countLabel->set_text(std::to_string(gems->get_compoundNum()));
    // A target level that is not open yet hides the count controls and the compound button, and
    // the hint names the level that opens it. The button lies outside the open group in the
    // hierarchy, so it needs its own switch.
    const bool open = gems->CompoundIsOpen(gems->get_targetLevel());
    SetShown(openGroup.get(), open);
    SetShown(compoundButton, open);
    SetShown(openLevelHint, !open);
    if (!open && openLevelHint)
        openLevelHint->set_text(runtime::Format(Text(OpenLevelKey), gems->GetCompoundOpenLv(gems->get_targetLevel())));
    SetShown(createGroup.get(), gems->get_compoundShowType() == GemCompoundCreate);
}

// Rebuilds the list of usable bag gems for the target level. The need must already be stored, as
// the rows divide it among themselves while they are filled.
void UIgem_compound_panel::ShowRightList() {
    if (!gemList) return;
    gemList->Clear();
    GemManager* gems = Gems();
    // Emptied before the new rows are filled, so that gems picked for an earlier level or count do
    // not carry over.
    gems->ClearConsumeGemIDList();
    // Copied: the rows' fills must not see a later listing replace it.
    const std::vector<GemInfo> rows = gems->GetCanUseGemListByLv(gems->get_targetLevel());
    // Without rows there is nothing to fill, so the costs are updated here directly; the whole
    // need may then have to be paid for.
    if (rows.empty()) {
        SetMoney();
        return;
    }
    for (const GemInfo& row : rows) gemList->AddDataItem<UIGemInfo>(runtime::Box(row));
    // The rows share the need in list order, higher levels first: fill them
    // now, in that order, rather than in whatever order the next frame updates them.
    for (int i = 0; i < gemList->totalCount; ++i)
        if (UIGemInfo* item = gemList->GetInstance<UIGemInfo>(i); item && item->needsRefresh()) item->Refresh();
}

// Shows the silver cost, and the bound-yuanbao cost when the bag gems fall short. An amount turns
// red when the balance is below it; an exact match stays white.
void UIgem_compound_panel::SetMoney() {
    GemManager* gems = Gems();
    const CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    if (silverLabel) {
        // Kept in silverCost because ClickComp checks this same amount later.
        silverCost = gems->CalculateSliverCost(gems->get_compoundNum());
        silverLabel->set_text(std::to_string(silverCost));
        silverLabel->set_color(money->SilverBind() < silverCost ? engine::Color::red() : engine::Color::white());
    }
    if (!yuanBaoLabel || !targetGem || !targetGem->item_gem()) return;
    const std::int32_t level = TargetLevelOfGem();
    if (gems->IsGemCanLevelUp(level, gems->get_compoundNum())) {
        SetShown(yuanBaoLabel, false);
        return;
    }
    SetShown(yuanBaoLabel, true);
    // Widened before multiplying so that a large shortage cannot overflow 32 bits. At a price of
    // 10 with 3 level-1 gems missing, the cost is 30.
    const std::int64_t cost =
        static_cast<std::int64_t>(gems->get_Lv1GemPrice()) * gems->GemLevelUpLackNum(level, gems->get_compoundNum());
    yuanBaoLabel->set_text(std::to_string(cost));
    yuanBaoLabel->set_color(money->YuanBaoBind() < cost ? engine::Color::red() : engine::Color::white());
}

// With refresh set, the existing rows are refilled in place, up to the shorter of the level list
// and the rows. Otherwise the old rows are removed and one is cloned per level.
void UIgem_compound_panel::ShowLeft(bool refresh) {
    if (!levelGrid) return;
    if (!refresh) ClearGrid(levelGrid.get());
    const std::vector<GemLevel>* levels = Gems()->GetGemLevelList();
    if (!levels) return;
    const std::int32_t num = Gems()->get_compoundNum();
    const std::int32_t selected = Gems()->get_targetLevel();
    if (refresh) {
        for (std::size_t i = 0; i < levels->size() && i < levelItems.size(); ++i) {
            // A local passed by address, so the pointer to it is valid only during the OnInitItem
            // call.
            const GemCompoundLevelData data{&(*levels)[i], num, gemType};
            levelItems[i]->OnInitItem(&data, selected);
        }
    } else {
        levelItems.clear();
        for (const GemLevel& level : *levels) {
            if (!levelRowTemplate) break;
            engine::GameObject* copy = engine::Instantiate(levelRowTemplate.get(), levelGrid->transform());
            if (!copy) continue;
            copy->SetActive(true);
            auto* row = ObjectCommon::GetComponentAddIfNotExist<GemCompoundLevelItem>(copy);
            const GemCompoundLevelData data{&level, num, gemType};
            row->OnInitItem(&data, selected);
            levelItems.push_back(row);
        }
    }
    levelGrid->repositionNow = true;
    levelGrid->SetEnabled(true);
}

// Removes all children of the grid. The row template sits beside the grid, not in it, and so
// survives.
void UIgem_compound_panel::ClearGrid(UIGrid* grid) {
    if (!grid) return;
    // A local copy of the child list, so that destroying children cannot disturb the loop.
    std::vector<engine::Transform*> children = grid->transform()->children();
    for (engine::Transform* child : children) {
        // Hidden first, so an old row is out of sight even if its destruction takes effect later.
        child->gameObject()->SetActive(false);
        engine::Object::Destroy(child->gameObject());
    }
}

// Switches between the enough and lack frames. The lack frame shows the type's first-level gem,
// the number missing and that number times LackValuePerGem: 4 missing gives 20.
void UIgem_compound_panel::ShowRightFrame() {
    if (!targetGem) return;
    GemManager* gems = Gems();
    const std::int32_t level = TargetLevelOfGem();
    const bool enough = gems->IsGemCanLevelUp(level, gems->get_compoundNum());
    SetShown(enoughFrame.get(), enough);
    SetShown(lackFrame.get(), !enough);
    if (enough) return;
    if (const ConfItemGem* first = gems->GetNextLevelGem(gemType, 0); first && lackSlot)
        PackItemHelpFunction::FreshUIPackNormalItem(lackSlot.get(), first->id(), 0);
    const std::int32_t lack = gems->GemLevelUpLackNum(level, gems->get_compoundNum());
    if (lackCountLabel) lackCountLabel->set_text(std::to_string(lack));
    if (lackValueLabel) lackValueLabel->set_text(std::to_string(static_cast<std::int64_t>(LackValuePerGem) * lack));
}

void UIgem_compound_panel::PlayEffect() {
    if (effect) effect->Play();
}

// Buttons ----------------------------------------------------------------

void UIgem_compound_panel::ClickClose(engine::GameObject*) { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

// The count label belongs to the centre, which Recompute does not redraw, so it is set here.
void UIgem_compound_panel::CountChanged() {
    if (countLabel) countLabel->set_text(std::to_string(Gems()->get_compoundNum()));
    Recompute();
}

// Stops at MaxCount: from 99 the sum is 100 and goes back to 99. A larger count left by ClickMax,
// say 150, also comes down to 99.
void UIgem_compound_panel::ClickAdd(engine::GameObject*) {
    std::int32_t num = Gems()->get_compoundNum() + 1;
    if (num >= MaxCount + 1) num = MaxCount;
    Gems()->set_compoundNum(num);
    CountChanged();
}

// Never goes below 1, so from 1 or 0 the count ends at 1. There is no upper limit here: 150
// becomes 149.
void UIgem_compound_panel::ClickSub(engine::GameObject*) {
    std::int32_t num = Gems()->get_compoundNum() - 1;
    if (num <= 0) num = 1;
    Gems()->set_compoundNum(num);
    CountChanged();
}

void UIgem_compound_panel::ClickMax(engine::GameObject*) {
    // Kept as computed, 0 or above 99 included: the compound refuses 0 and
    // the server bounds the rest.
    Gems()->set_compoundNum(Gems()->GetCanCompoundMaxNumByLv(Gems()->get_targetLevel()));
    CountChanged();
}

// Checks in order: a count of at least 1, enough silver, then enough gems. Only a shortage of gems
// leads to the yuanbao dialog.
void UIgem_compound_panel::ClickComp(engine::GameObject*) {
    GemManager* gems = Gems();
    if (gems->get_compoundNum() < 1) {
        engine::Debug::LogWarning("UIgem_compound_panel: nothing to make; no compound asked");
        return;
    }
    // The cost is passed as "id,amount": item 7 with a cost of 300 gives "7,300".
    const std::string consume = std::to_string(gems->GetCostItemID()) + "," + std::to_string(silverCost);
    if (!ItemUtils::IsConsumeEnough(consume, true, true, false)) return;
    const std::int32_t level = TargetLevelOfGem();
    if (gems->IsGemCanLevelUp(level, gems->get_compoundNum())) {
        Compound();
        return;
    }
    const std::int64_t cost =
        static_cast<std::int64_t>(gems->get_Lv1GemPrice()) * gems->GemLevelUpLackNum(level, gems->get_compoundNum());
    // The dialog and the payment's own confirmation may be answered after the
    // panel was closed and destroyed: they reach it weakly.
    const engine::Ref<UIgem_compound_panel> self(this);
    DialogBoxManager::GetInstance()->ShowCancelAndOK(
        0, runtime::Format(Text(YuanBaoConfirmKey), cost), "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([self, cost](const runtime::Box&) {
            if (!self) return;
            const ConfCurrencyExchangeSetting* setting =
                services::ClientSettings().get_currency_setting();
            // Without an exchange setting there is no currency to charge, so the confirmation ends
            // here with neither payment nor request.
            if (!setting || !setting->yuanbao_exchange()) return;
            // The request is sent from the payment's callback, so it follows the payment and not
            // merely the OK click. The panel is tested again there because it may have gone in
            // between.
            Singleton<CurrencyDataMgr>::GetInstance()->PayCurrency(
                setting->yuanbao_exchange()->base_currency_id(), cost, CurrencyDataMgr::PayCurrencyDelegate([self] {
                    if (self) self->Compound();
                }),
                true);
        }));
}

// Sends the request that fits the show type. Making new gems passes the gem id and the count; an
// upgrade names the equipment slot, the hole and the resulting gem, and carries no count.
void UIgem_compound_panel::Compound() {
    if (!targetGem) return;
    GemManager* gems = Gems();
    if (gems->get_compoundShowType() == GemCompoundCreate) {
        gems->SendCreateGemRequest(targetGem->id(), gems->get_compoundNum());
        return;
    }
    // With no selected item the request carries NoSlot as its equipment type.
    const std::int32_t equipType = gems->get_item() ? gems->get_item()->get_EquipType() : EquipItem::NoSlot;
    gems->SendUpgradeGemRequest(equipType, holePos, targetGem->id());
}

}  // namespace zt
