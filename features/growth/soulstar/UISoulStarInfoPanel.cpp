/*
 * Draws one soul star in detail and sends the player's train or upgrade click to SoulStarManager.
 * InitUI binds the widgets once by child path, and a widget that is not found stays null and is
 * skipped by the drawing code. Selecting a tab sets currentStarSignId, which the redraws, event
 * handlers and buttons then work from, and redraws the point map and the lower part.
 * ShowSoulStarInfo decides between training and upgrading and records the choice in trainMode,
 * which OnClickUpBtn reads later. Events redraw just the part they concern.
 */
#include "features/growth/soulstar/UISoulStarInfoPanel.h"

#include <cmath>
#include <cstdlib>

#include "config/ConfItemBase.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UISoulStarInfoPanel, UIPanelBase) {}

namespace {

SoulStarManager* Stars() { return Singleton<SoulStarManager>::GetInstance(); }
std::string Text(std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(UISoulStarInfoPanel::Texts, key); }
// The id goes into the key before the lookup, so pattern "soul_star_desc_{0}" with id 3 looks up
// "soul_star_desc_3".
std::string PatternText(const char* pattern, std::int32_t id) { return Text(runtime::Format(pattern, id)); }

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Returns the first event argument as a star-sign id, or 0 when it is absent or not an int. Ids
// start at 1, so 0 matches no tab; only the red-point handler gives it a meaning, which is all
// stars.
int EventStarSign(const ClientEvent& event) {
    const int* id = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    return id ? *id : 0;
}

// Each star sign has its own currency family, numbered CurrencyFamilyBase plus the id. The first
// item of the family supplies the icon and the tip; an unknown or empty family gives null.
const ConfItemBase* CurrencyItem(std::int32_t starSignId) {
    const auto items = ConfItemGroupEx::GetConfItemsByFamily(starSignId + SoulStarManager::CurrencyFamilyBase);
    return items && !items->empty() ? items->front() : nullptr;
}

// A pooled clone of a template: the first hidden one, else a new one beside the template.
template <class T>
T* TakeFromPool(std::vector<T*>& pool, T* templ) {
    if (!templ) return nullptr;
    // Being hidden is the only mark of a free clone, so ClearSoulStarMap returns objects to the
    // pool just by hiding them. The pool grows to the largest map drawn and does not shrink.
    for (T* pooled : pool)
        if (!pooled->gameObject()->activeSelf()) {
            // Activating here reserves the clone; otherwise the next call in the same draw would
            // hand out the same object again.
            pooled->gameObject()->SetActive(true);
            return pooled;
        }
    engine::GameObject* copy = engine::Instantiate(templ->gameObject(), templ->transform()->parent());
    ObjectCommon::RevertTransform(copy->transform());
    // InitUI hides the template, so the copy has to be switched on explicitly.
    copy->SetActive(true);
    T* made = copy->GetComponent<T>();
    pool.push_back(made);
    return made;
}

}  // namespace

void UISoulStarInfoPanel::InitUI() {
    engine::GameObject* go = gameObject();
    tabGroup = ObjectCommon::GetChildComponent<UITabGroup>(go, "Tabs");
    if (tabGroup) {
        // The delegate captures this and turns each selection into a full redraw for that tab's
        // star sign.
        tabGroup->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnClickSoulStarTypeTab(index); });
        // The tabs join their group at their own start, which may come later.
        for (engine::Transform* child : tabGroup->transform()->children())
            if (UITab* tab = child->gameObject()->GetComponent<UITab>()) tabGroup->AddTab(tab);
        // Bounded by both the real tab count and StarCount, because tabRedPoints has exactly
        // twelve entries. With fewer tabs the remaining entries stay null, and the users of the
        // array check for that.
        for (int i = 0; i < tabGroup->Count() && i < StarCount; ++i)
            if (UITab* tab = tabGroup->tabList[static_cast<std::size_t>(i)].get())
                tabRedPoints[static_cast<std::size_t>(i)] = ObjectCommon::GetChild(tab->gameObject(), "Red");
    }
    pointTemplate = ObjectCommon::GetChildComponent<UIParticleController>(go, "Map/Point");
    lineTemplate = ObjectCommon::GetChildComponent<UISprite>(go, "Map/Line");
    // The templates serve only as sources for cloning. They are not in the pools, so the map code
    // never shows or moves them.
    if (pointTemplate) pointTemplate->gameObject()->SetActive(false);
    if (lineTemplate) lineTemplate->gameObject()->SetActive(false);
    marker = ObjectCommon::GetChildComponent<UISprite>(go, "Map/Marker");
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
    engine::GameObject* info = ObjectCommon::GetChild(go, "Info");
    // Without "Info" the fields below stay null, and the tabs and map still work because each use
    // of those fields is null-checked.
    if (!info) return;
    icon = ObjectCommon::GetChildComponent<UISprite>(info, "Icon");
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(info, "Name");
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(info, "Power");
    descLabel = ObjectCommon::GetChildComponent<UILabel>(info, "Desc");
    curValueLabel = ObjectCommon::GetChildComponent<UILabel>(info, "Cur");
    nextValueLabel = ObjectCommon::GetChildComponent<UILabel>(info, "Next");
    stateLabel = ObjectCommon::GetChildComponent<UILabel>(info, "State");
    expBar = ObjectCommon::GetChildComponent<UISlider>(info, "Exp");
    upButton = ObjectCommon::GetChild(info, "UpBtn");
    upCaption = ObjectCommon::GetChildComponent<UILabel>(info, "UpBtn/Label");
    upgradeCost = ObjectCommon::GetChildComponent<UIItemNormalScr>(info, "UpgradeCost");
    trainCost = ObjectCommon::GetChild(info, "TrainCost");
    trainCostBg = ObjectCommon::GetChild(info, "TrainCostBg");
    currencyLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(info, "Currency");
    costLabel1 = ObjectCommon::GetChildComponent<NewUIRichLabel>(info, "Cost1");
    costLabel2 = ObjectCommon::GetChildComponent<NewUIRichLabel>(info, "Cost2");
    tipObject = ObjectCommon::GetChild(info, "Tip");
    if (upButton)
        UIEventListener::Get(upButton)->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickUpBtn(); });
    // Hidden until ShowSoulStarInfo chooses the upgrade state. OnRefreshSoulStarUpgradeConsume
    // tests this visibility, so hiding the widget also stops that handler from refilling it.
    if (upgradeCost) upgradeCost->gameObject()->SetActive(false);
    if (tipObject)
        UIEventListener::Get(tipObject)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject* clicked) { OnClickSoulTipBtn(clicked); });
}

// Each event is tied to the smallest redraw that covers it: a changed star redraws map and texts,
// a currency change the amount and training costs, and the others just the upgrade cost or the red
// points.
void UISoulStarInfoPanel::OnRegisterEvent() {
    RegisterEvent(2, SoulStarManager::ChangedEvent, EventDelegate(this, &UISoulStarInfoPanel::OnRefreshSoulStarInfo));
    RegisterEvent(2, CurrencyDataMgr::SoulStarSlotEvent,
                  EventDelegate(this, &UISoulStarInfoPanel::OnRefreshSoulStarNumerical));
    RegisterEvent(2, 41, EventDelegate(this, &UISoulStarInfoPanel::OnRefreshSoulStarUpgradeConsume));
    RegisterEvent(2, SoulStarManager::RedPointEvent,
                  EventDelegate(this, &UISoulStarInfoPanel::OnRefreshSoulStarRedReminder));
}

// The optional first argument is a zero-based tab index, so 4 opens star sign 5; without one, tab
// 1 opens star sign 2. An index outside the tab list leaves the current tab selected.
void UISoulStarInfoPanel::OnShow() {
    int tabIndex = 1;
    if (!args.empty())
        if (const int* index = args[0].Get<int>()) tabIndex = *index;
    // This uses the stored showRedPoint flags, while SetTabRedPoint asks the manager to check
    // again. Array slot i belongs to star sign i + 1.
    for (int i = 0; i < StarCount; ++i) {
        const SoulStarInfo* star = Stars()->GetSoulStarInfo(i + 1);
        if (engine::GameObject* red = tabRedPoints[static_cast<std::size_t>(i)]; red && star)
            red->SetActive(star->showRedPoint);
    }
    if (!tabGroup || tabIndex < 0 || tabIndex >= tabGroup->Count()) return;
    UITab* tab = tabGroup->tabList[static_cast<std::size_t>(tabIndex)].get();
    if (tab && !tab->selected()) tabGroup->OnTabClick(tab);
}

// The id is set first because the event handlers and buttons work on whatever star it names. The
// old map is cleared before the lookup, so a star sign without info shows an empty map.
void UISoulStarInfoPanel::OnClickSoulStarTypeTab(int tabIndex) {
    currentStarSignId = tabIndex + 1;
    ClearSoulStarMap();
    if (const SoulStarInfo* info = Stars()->GetSoulStarInfo(currentStarSignId)) {
        ShowSoulStarMap(*info);
        ShowSoulStarInfo(info);
    }
}

UIParticleController* UISoulStarInfoPanel::GetStarPointObject() { return TakeFromPool(pointPool, pointTemplate); }

UISprite* UISoulStarInfoPanel::GetStarLineSprite() { return TakeFromPool(linePool, lineTemplate); }

// Gives every visible point and line back to its pool. It has to run before each ShowSoulStarMap,
// which only takes objects and would otherwise draw the new map over the old one.
void UISoulStarInfoPanel::ClearSoulStarMap() {
    for (UIParticleController* point : pointPool) {
        if (!point->gameObject()->activeSelf()) continue;
        point->Stop();
        // A reused point may be one that should stay dark, so the effect name of its last use must
        // not remain on it.
        point->m_EffectName.clear();
        point->gameObject()->SetActive(false);
    }
    for (UISprite* line : linePool)
        if (line->gameObject()->activeSelf()) line->gameObject()->SetActive(false);
    // The marker is parked far below the map instead of being hidden; whether it is visible is
    // decided by ShowSoulStarInfo.
    if (marker) marker->transform()->SetLocalPosition(engine::Vector3(0.0f, -1000.0f, 0.0f));
}

// Places the points, then the lines between them. With curIndex 3, points 0 to 2 play the effect,
// point 3 gets the marker and plays the effect only once its experience is full, and points from 4
// on stay dark.
void UISoulStarInfoPanel::ShowSoulStarMap(const SoulStarInfo& info) {
    const ConfSoulStarMap* map = info.mapConf;
    if (!map) return;
    const std::string effect = info.GetPointActiveEffect();
    for (const ConfSoulStarMapPoint& p : map->soul_star_point()) {
        UIParticleController* point = GetStarPointObject();
        if (!point) continue;
        const engine::Vector3 at(static_cast<float>(p.posx()), static_cast<float>(p.posy()), 0.0f);
        point->transform()->SetLocalPosition(at);
        // At the top level every point is lit whatever curIndex says. The marker branch is then
        // not reached, so the marker stays where ClearSoulStarMap parked it.
        if (info.isMaxLevel || p.index() < info.curIndex) {
            point->m_EffectName = effect;
            point->Play(effect);
        } else if (p.index() == info.curIndex) {
            if (info.curExp >= info.GetCurMaxExp()) {
                point->m_EffectName = effect;
                point->Play(effect);
            }
            if (marker) marker->transform()->SetLocalPosition(at);
        }
    }
    for (const ConfSoulStarMapLine& l : map->soul_star_line()) {
        UISprite* line = GetStarLineSprite();
        if (!line) continue;
        const ConfSoulStarMapPoint* a = SoulStarManager::GetSoulStarMapInfo(map, l.point1());
        const ConfSoulStarMapPoint* b = SoulStarManager::GetSoulStarMapInfo(map, l.point2());
        if (!a || !b) {
            // The pool has already activated this line, so it is hidden again when an end point is
            // not found. That also frees it for the next line in the loop.
            line->gameObject()->SetActive(false);
            continue;
        }
        // The line starts at the first point and is then turned and stretched towards the second.
        // From (0, 0) to (30, 40) the angle is atan2(40, 30), about 53.13 degrees, and the width
        // is 50.
        line->transform()->SetLocalPosition(
            engine::Vector3(static_cast<float>(a->posx()), static_cast<float>(a->posy()), 0.0f));
        const float dx = static_cast<float>(b->posx() - a->posx());
        const float dy = static_cast<float>(b->posy() - a->posy());
        line->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, std::atan2(dy, dx) * ToDegrees));
        // The cast drops the fraction, so a distance of 14.14 gives a width of 14.
        line->set_width(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    }
}

void UISoulStarInfoPanel::ShowCurrency(std::int32_t starSignId) {
    if (!currencyLabel) return;
    const ConfItemBase* item = CurrencyItem(starSignId);
    // If the item or its client part is missing, the icon name is empty and the amount is still
    // shown.
    const std::string iconName = item && item->item_client() ? item->item_client()->icon_atlas() : std::string();
    const std::int64_t amount = Singleton<CurrencyDataMgr>::GetInstance()->GetSoulStarNumerical(starSignId);
    currencyLabel->set_text(runtime::Format(Text(CurrencyKey), iconName, amount));
}

void UISoulStarInfoPanel::ShowTrainCosts(const SoulStarInfo& info) {
    const ConfSoulStarPoint* point = info.GetCurStarPointConf();
    const auto costs = point ? ConsumeManager::GetConsumeInfoList(point->train_consume()) : std::nullopt;
    // Returns a pointer into the local costs list, valid only within this call, or null where
    // there is no such entry. Both labels are rewritten each time, so a point with one cost does
    // not keep the previous point's second cost.
    auto entry = [&](std::size_t i) { return costs && costs->size() > i ? &(*costs)[i] : nullptr; };
    if (costLabel1) costLabel1->set_text(SoulStarManager::GetConsumeLabelText(entry(0)));
    if (costLabel2) costLabel2->set_text(SoulStarManager::GetConsumeLabelText(entry(1)));
}

void UISoulStarInfoPanel::ShowUpgradeCost(const SoulStarInfo& info) {
    if (!upgradeCost) return;
    const auto costs = ConsumeManager::GetConsumeInfoList(info.upgradeConsume);
    // Only the first cost entry is displayed. With no entries the widget keeps its previous
    // content.
    if (costs && !costs->empty()) PackItemHelpFunction::FreshUICostItem(upgradeCost, &costs->front(), 0, false);
}

// Box and background change together. OnRefreshSoulStarNumerical reads the box's visibility to
// tell whether training costs are on display.
void UISoulStarInfoPanel::SetTrainCostShown(bool shown) {
    SetShown(trainCost, shown);
    SetShown(trainCostBg, shown);
}

// Fills the texts common to all states, then handles one of four: top level, no configuration for
// the current point, training, or ready to upgrade. Widgets are reused between tabs, so each state
// must also undo what another may have shown or hidden.
void UISoulStarInfoPanel::ShowSoulStarInfo(const SoulStarInfo* info) {
    if (!info) return;
    const std::int32_t id = info->starSignId;
    if (icon) icon->set_spriteName(Singleton<ConstellationManager>::GetInstance()->GetConstellationSprite(id));
    SetText(nameLabel, runtime::Format(Text(NameLevelKey), info->level, PatternText(NameKeyPattern, id)));
    SetText(powerLabel, runtime::Format(Text(PowerKey), info->power));
    ShowCurrency(id);
    SetText(descLabel, PatternText(DescKeyPattern, id));
    // Only the first property is displayed; a star without properties counts as 0.
    const std::int32_t current = info->properties.empty() ? 0 : info->properties.front().property_value();
    std::int64_t next = current;
    SetText(curValueLabel, std::to_string(current));
    const ConfSoulStarPoint* point = info->GetCurStarPointConf();
    // This case returns before trainMode is touched. The old value does no harm because the button
    // that uses it is hidden here.
    if (info->isMaxLevel) {
        SetShown(marker ? marker->gameObject() : nullptr, false);
        if (expBar) expBar->set_value(1.0f);
        SetTrainCostShown(false);
        SetText(stateLabel, Text(TopLevelKey));
        SetShown(upgradeCost ? upgradeCost->gameObject() : nullptr, false);
        SetText(nextValueLabel, std::to_string(next));
        SetShown(upButton, false);
        return;
    }
    if (!point) {
        SetTrainCostShown(false);
        SetShown(upgradeCost ? upgradeCost->gameObject() : nullptr, false);
        return;
    }
    // Upgrading needs the last point and full experience there. With 10 points, index 8 at full
    // experience still trains, and so does index 9 while experience is missing; index 9 at full
    // experience falls through to the upgrade branch.
    if (info->curExp < point->max_exp() || info->curIndex < info->GetPointCount() - 1) {
        trainMode = true;
        SetShown(marker ? marker->gameObject() : nullptr, true);
        SetText(stateLabel, runtime::Format(Text(ExpKey), info->curExp, point->max_exp()));
        // A zero maximum would make this a division by zero, so the bar then keeps its last value.
        if (expBar && point->max_exp() != 0)
            expBar->set_value(static_cast<float>(info->curExp) / static_cast<float>(point->max_exp()));
        SetTrainCostShown(true);
        SetText(upCaption, Text(TrainKey));
        // The preview adds one gain for each training step still open on this point. With current
        // 100, gain 5, max_exp 100, exp_delta 10 and curExp 35, the steps are 100/10 - 35/10 = 10
        // - 3 = 7, so next is 135. Both divisions truncate separately, and a zero exp_delta leaves
        // next equal to current.
        const std::int32_t gain = point->property().empty() ? 0 : point->property().front().property_value();
        // Counted wide: the server's experience may be any int.
        if (point->exp_delta() != 0)
            next = current + static_cast<std::int64_t>(gain) * (std::int64_t{point->max_exp()} / point->exp_delta() -
                                                                 std::int64_t{info->curExp} / point->exp_delta());
        ShowTrainCosts(*info);
        SetShown(upgradeCost ? upgradeCost->gameObject() : nullptr, false);
    } else {
        trainMode = false;
        SetShown(marker ? marker->gameObject() : nullptr, false);
        if (expBar) expBar->set_value(1.0f);
        SetTrainCostShown(false);
        SetText(stateLabel, Text(UpgradableKey));
        SetText(upCaption, Text(UpgradeKey));
        // The next-level property is an increment on top of the current value, not the new total.
        // Without one, both labels show the same number.
        if (info->nextLevelProperty) next = current + info->nextLevelProperty->property_value();
        SetShown(upgradeCost ? upgradeCost->gameObject() : nullptr, true);
        ShowUpgradeCost(*info);
    }
    SetText(nextValueLabel, std::to_string(next));
    // Shows the button again after a top-level star has hidden it on another tab.
    SetShown(upButton, true);
}

void UISoulStarInfoPanel::OnRefreshSoulStarInfo(const ClientEvent& event) {
    // Events for other stars are ignored, since their data is read afresh when their tab is
    // selected.
    if (EventStarSign(event) != currentStarSignId) return;
    const SoulStarInfo* info = Stars()->GetSoulStarInfo(currentStarSignId);
    if (!info) return;
    ClearSoulStarMap();
    ShowSoulStarMap(*info);
    ShowSoulStarInfo(info);
}

void UISoulStarInfoPanel::OnRefreshSoulStarNumerical(const ClientEvent& event) {
    if (EventStarSign(event) != currentStarSignId) return;
    ShowCurrency(currentStarSignId);
    const SoulStarInfo* info = Stars()->GetSoulStarInfo(currentStarSignId);
    // The training costs are redrawn only while their box is visible, and only with a point
    // configuration, without which both labels would be filled from null entries.
    if (trainCost && trainCost->activeSelf() && info && info->GetCurStarPointConf()) ShowTrainCosts(*info);
}

// The event argument is not looked at, so this runs whichever star is open. It stops unless the
// upgrade cost is on display.
void UISoulStarInfoPanel::OnRefreshSoulStarUpgradeConsume(const ClientEvent&) {
    const SoulStarInfo* info = Stars()->GetSoulStarInfo(currentStarSignId);
    if (!upgradeCost || !upgradeCost->gameObject()->activeSelf() || !info || info->isMaxLevel) return;
    ShowUpgradeCost(*info);
}

// Takes a zero-based slot, while the manager looks stars up by their one-based id. The slot must
// be below StarCount, as the array is indexed without a check.
void UISoulStarInfoPanel::SetTabRedPoint(int slot) {
    const bool red = Stars()->CheckSoulStarIndicator(Stars()->GetSoulStarInfo(slot + 1));
    if (engine::GameObject* object = tabRedPoints[static_cast<std::size_t>(slot)]) object->SetActive(red);
}

void UISoulStarInfoPanel::OnRefreshSoulStarRedReminder(const ClientEvent& event) {
    const int id = EventStarSign(event);
    // Id 0 rechecks all twelve tabs, while 1 to 12 rechecks one. Any other id is dropped, which
    // keeps the array index in range.
    if (id == 0) {
        for (int slot = 0; slot < StarCount; ++slot) SetTabRedPoint(slot);
    } else if (id >= 1 && id <= StarCount) {
        SetTabRedPoint(id - 1);
    }
}

// Passes the mode last set by ShowSoulStarInfo, so the request matches the caption the player
// clicked.
void UISoulStarInfoPanel::OnClickUpBtn() { SoulStarManager::OnClickSoulStarUp(currentStarSignId, trainMode); }

// Closing leads back to the constellation panel, which receives SoulStarPageButton as its opening
// argument.
void UISoulStarInfoPanel::OnClickCloseBtn() {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    ui->ShowPanel(PanelName, false);
    ui->ShowPanel(ConstellationPanelName, true, {}, runtime::MakeBoxArray(SoulStarPageButton));
}

void UISoulStarInfoPanel::OnClickSoulTipBtn(engine::GameObject* object) {
    if (!object) return;
    float width = 0.0f, height = 0.0f;
    if (const UISprite* sprite = object->GetComponent<UISprite>()) {
        // Corners 0 and 2 lie diagonally opposite, so their differences give the sprite's size in
        // world units. Corner x values of 1.0 and 1.5 give a width of 0.5, passed on together with
        // its half, 0.25. An object without a sprite counts as size 0.
        const auto corners = sprite->worldCorners();
        width = std::fabs(corners[2].x - corners[0].x);
        height = std::fabs(corners[2].y - corners[0].y);
    }
    const ConfItemBase* item = CurrencyItem(currentStarSignId);
    if (!item) return;
    Singleton<ItemTipsManager>::GetInstance()->OnShowSmallTipsPanel(item->id(), false, object->transform()->position(),
                                                                    width, height, width * 0.5f, height * 0.5f);
}

}  // namespace zt
