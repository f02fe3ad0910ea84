/*
 * Drives the level row from the slot data that the controller holds for the selected equip item.
 * Show rebuilds the row and repositions the grid, GridReposition then centres the next level, and
 * the centring callbacks update caption, ring, totals and cost for the widget in the middle. A
 * click checks the cost and sends a request through the controller; OnStrengthenFinish takes the
 * answer, plays the effect and starts StrengthFinish, which redraws after a delay. clickedLevel_,
 * newLevelRequest and savedResonantLevel carry the request's state from the click to that
 * coroutine.
 */
#include "features/equip/UIStrengthenPanel.h"

#include <cmath>
#include <limits>

#include "config/ConfEquipGem.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIStrengthenLevel.h"
#include "features/equip/UIResonantPanel.h"
#include "features/equip/rules/ConfResonantDataEx.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIEffectTemplete.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

// Static, so it is one callback for all panels and outlives each of them. StrengthFinish calls it
// if it is set.
std::function<void()> UIStrengthenPanel::onStrengthenFinished;

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
std::string Text(EStaticStringType type, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(type, key);
}
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// Index 0 is a filler, because types count from 1: type 1 gives EQUIP_WEAPON and type 10
// EQUIP_RING. A type outside that range gives an empty key instead of reading past the array.
std::string SlotTypeName(int equipType) {
    static const char* const names[] = {"",           "EQUIP_WEAPON", "EQUIP_HELMET",   "EQUIP_DRESS",
                                        "EQUIP_WRIST", "EQUIP_GLOVE",  "EQUIP_BELT",     "EQUIP_SHOES",
                                        "EQUIP_NECKLACE", "EQUIP_BRACELET", "EQUIP_RING"};
    return equipType >= 1 && equipType <= 10 ? names[equipType] : "";
}
// Levels count from 1 and the ratios from 0. With three ratios, level 3 reads index 2, while level
// 4 has no roll yet and gives 0, as do null data and level 0.
float RatioAt(const pb::PBSlotStrengthen* data, int level) {
    return data && level >= 1 && level - 1 < data->addtion_ratio_size()
               ? static_cast<float>(data->addtion_ratio(level - 1))
               : 0.0f;
}
}  // namespace

// The callbacks and the grid's sort function are set before the closing call to Show, since Show
// already repositions the grid and starts the centring.
void UIStrengthenPanel::Awake() {
    engine::GameObject* go = gameObject();
    equipSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "EquipSlot");
    costSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "CostSlot");
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "LevelView/Grid");
    center_ = ObjectCommon::GetChildComponent<UICenterOnChild>(go, "LevelView/Grid");
    ring_ = ObjectCommon::GetChildComponent<UISprite>(go, "Ring");
    button_ = ObjectCommon::GetChildComponent<UIButton>(go, "StrengthenBtn");
    buttonLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "StrengthenBtn/Label");
    slotName_ = ObjectCommon::GetChildComponent<UILabel>(go, "SlotName");
    slotLevel_ = ObjectCommon::GetChildComponent<UILabel>(go, "SlotLevel");
    total_ = ObjectCommon::GetChildComponent<UILabel>(go, "Values/Total");
    totalRange_ = ObjectCommon::GetChildComponent<UILabel>(go, "Values/TotalRange");
    levelName_ = ObjectCommon::GetChildComponent<UILabel>(go, "Values/LevelName");
    levelValue_ = ObjectCommon::GetChildComponent<UILabel>(go, "Values/LevelValue");
    levelRange_ = ObjectCommon::GetChildComponent<UILabel>(go, "Values/LevelRange");
    silverCost_ = ObjectCommon::GetChildComponent<UILabel>(go, "Cost/Silver");
    otherCost_ = ObjectCommon::GetChildComponent<UILabel>(go, "Cost/Other");
    attr_ = ObjectCommon::GetChild(go, "Attr");
    extra_ = ObjectCommon::GetChild(go, "Extra");
    ringEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(go, "RingEffect");
    fullEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(go, "FullEffect");
    resonantEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(go, "ResonantEffect");
    template_ = ObjectCommon::GetChildComponent<UIStrengthenLevel>(go, "LevelTemplate");
    if (template_) template_->gameObject()->SetActive(false);
    resonantTip_ = ObjectCommon::GetChild(go, "ResonantTip");
    resonantTipLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "ResonantTip/Label");
    effectTemplate_ = ObjectCommon::GetChildComponent<UIEffectTemplete>(go, "StrengthenEffect");
    SetText(ObjectCommon::GetChildComponent<UILabel>(go, "ResonantBtn/Label"), "");
    if (button_)
        UIEventListener::Get(button_->gameObject())->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnStrengthenClick(); });
    if (engine::GameObject* resonant = ObjectCommon::GetChild(go, "ResonantBtn"))
        UIEventListener::Get(resonant)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickResonantBtn(); });
    if (engine::GameObject* rule = ObjectCommon::GetChild(go, "RuleBtn"))
        UIEventListener::Get(rule)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnIntroductionBtnClick(); });
    if (center_) {
        center_->onCentered = UICenterOnChild::OnCenterCallback([this](engine::GameObject* g) { OnCenter(g); });
        center_->onSpringFinished = SpringPanel::OnFinished([this] { OnCenterFinished(); });
    }
    if (grid_) {
        grid_->sorting = UIGrid::Custom;
        grid_->onCustomSort = &UIStrengthenPanel::SortByLvID;
    }
    Show();
}

void UIStrengthenPanel::OnEnable() {
    if (resonantTip_ && resonantTip_->activeSelf()) {
        resonantTip_->SetActive(false);
        // The lock goes with the tip: left set, it would make OnCameraOnClick return before it
        // drops its subscription.
        resonantTipLocked = false;
    }
}

void UIStrengthenPanel::Update() { RefreshStrengthenProgress(); }

// The camera's click event is static and outlives the panel, so a handler left on it would be
// called on a destroyed object.
void UIStrengthenPanel::OnDestroy() { SubscribeCameraClick(false); }

// Looked up afresh on each call, so it follows a change of selection. Null when no item is
// selected or the controller has no data for its type; callers must test for that.
const pb::PBSlotStrengthen* UIStrengthenPanel::SelectedStrengthen() const {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    return row ? Hub()->GetSlotStrengthenByEquipType(row->get_EquipType()) : nullptr;
}

// Null while nothing is centred, or when the centred object carries no level widget.
UIStrengthenLevel* UIStrengthenPanel::CenteredLevel() const {
    engine::GameObject* centred = center_ ? center_->centeredObject() : nullptr;
    return centred ? centred->GetComponent<UIStrengthenLevel>() : nullptr;
}

// The state changes the look, the collider decides whether clicks arrive; both are switched so
// that a greyed button cannot be pressed.
void UIStrengthenPanel::SetButtonActive(bool active) {
    if (!button_) return;
    button_->SetState(active ? UIButtonColor::Normal : UIButtonColor::Disabled, true);
    if (auto* collider = button_->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(active);
}

// Level 4 is written as "+4"; for level 0 the flag passed is false, so an unstrengthened slot does
// not show "+0".
void UIStrengthenPanel::ShowSlotLevel(int level) {
    if (equipSlot_) equipSlot_->SetScrMemberInfo(3, level != 0, runtime::Format(LevelFormat, level), false);
}

// The click callback is set along with the contents, so the slot opens the item message after a
// redraw from Show as well as from StrengthFinish.
void UIStrengthenPanel::FillEquipSlot(const EquipItem& row) {
    if (!equipSlot_) return;
    PackItemHelpFunction::FreshUINormalItemByEquipItem(equipSlot_, &row, -1);
    equipSlot_->SetScrButtonCallBack([this](std::int32_t) { OnItemClick(); });
}

// The button is enabled before the early returns, so it is usable again even when no item or slot
// data is found. The rest needs both.
void UIStrengthenPanel::Show() {
    SetButtonActive(true);
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row) return;
    const pb::PBSlotStrengthen* data = Hub()->GetSlotStrengthenByEquipType(row->get_EquipType());
    if (!data) return;
    // An empty slot is drawn as well; the one case skipped is a pack item that has no PBItem
    // behind it.
    if (!row->get_PackItem() || row->get_PackItem()->get_PBItem()) {
        FillEquipSlot(*row);
        ShowSlotLevel(data->strength_level());
    }
    const std::string name =
        Text(EStaticStringType::EquipSlot, SlotTypeName(row->get_EquipType())) + Text(EStaticStringType::Bag, SlotSuffixKey);
    EquipPromoteController::SetEquipPosInfo(slotName_, row->get_EquipType(), name);
    if (slotLevel_) {
        slotLevel_->gameObject()->SetActive(true);
        EquipPromoteController::SetEquipPosInfo(
            slotLevel_, row->get_EquipType(),
            data->strength_level() != 0 ? runtime::Format(LevelFormat, data->strength_level()) : std::string());
    }
    ShowStrengthenAttr(data);
    ShowSelectStrengthenAttr(data);
    SetActive(extra_, false);
    if (grid_ && template_) {
        // Set before Reposition below, so that the centring callback is in place when the grid has
        // laid out its children.
        grid_->onReposition = UIGrid::OnReposition([this] { GridReposition(); });
        const int cap = ConfStrengthenDataEx::GetStrengthenLevelMax();
        EquipPromoteController::InitUIEquipPropertyInfo<UIStrengthenLevel>(&levelList_, cap, template_,
                                                                            grid_->gameObject(), nullptr);
        // Entry 0 becomes level 1. The numbers must be in place before Init, which draws from
        // them, and before Reposition, because SortByLvID orders the widgets by level.
        for (std::size_t i = 0; i < levelList_.size(); ++i) {
            UIStrengthenLevel* level = levelList_[i];
            const int n = static_cast<int>(i) + 1;
            level->gameObject()->SetName(std::to_string(n));
            level->level = n;
            level->curValue = RatioAt(data, n);
            level->maxValue = static_cast<float>(ConfStrengthenDataEx::GetStrengthenLevelMaxVal(n));
            level->Init();
        }
        grid_->repositionNow = true;
        grid_->Reposition();
    }
    ShowCostInfo(data->strength_level());
    Fresh();
}

// Centres the level to be strengthened next: with a top of 10, a slot at 4 centres level 5, and a
// slot at 10 stays on 10. If no widget has that level, the centring is left as it is.
void UIStrengthenPanel::GridReposition() {
    const pb::PBSlotStrengthen* data = SelectedStrengthen();
    if (!data || !center_) return;
    // Compared before the step, so the server's largest int has no next level.
    const int top = ConfStrengthenDataEx::GetStrengthenLevelMax();
    const int target = data->strength_level() < top ? data->strength_level() + 1 : top;
    for (UIStrengthenLevel* level : levelList_)
        if (level->level == target) {
            center_->CenterOn(level->transform());
            return;
        }
}

// Updates the centred widget's numbers and the texts around it, but does not redraw the widget.
// OnStrengthenFinish relies on this and redraws the clicked level itself through OnValueChange.
void UIStrengthenPanel::FreshInner() {
    UIStrengthenLevel* centred = CenteredLevel();
    if (!centred) return;
    const int level = centred->level;
    ShowCostInfo(level);
    ShowSelectedLvName(level);
    if (const pb::PBSlotStrengthen* data = SelectedStrengthen()) {
        centred->curValue = RatioAt(data, level);
        centred->maxValue = static_cast<float>(ConfStrengthenDataEx::GetStrengthenLevelMaxVal(level));
    }
}

// Init must come second, because it draws the values that FreshInner has just stored.
void UIStrengthenPanel::Fresh() {
    FreshInner();
    if (UIStrengthenLevel* centred = CenteredLevel()) centred->Init();
}

void UIStrengthenPanel::ShowSelectedLvName(int level) {
    SetText(levelName_, runtime::Format(Text(EStaticStringType::Common, LevelNameKey), level));
}

// The first argument is the transform that UIStrengthenLevel::OnLvClick pushed; an event without
// one is ignored. This just starts the centring, and the centring callbacks do the updates.
void UIStrengthenPanel::OnLvClick(const ClientEvent& e) {
    if (e.arms().empty()) return;
    engine::Transform* const* target = e.arms()[0].Get<engine::Transform*>();
    if (target && *target && center_) center_->CenterOn(*target);
}

// Changes nothing but the button caption when a level becomes the centred one; the heavier updates
// wait for OnCenterFinished.
void UIStrengthenPanel::OnCenter(engine::GameObject* go) {
    if (UIStrengthenLevel* level = go ? go->GetComponent<UIStrengthenLevel>() : nullptr) ChangeBtnText(level->curValue);
}

// Runs once the scroll has settled. Each widget is restyled, not just the new one, so that the
// level centred before loses its selected look.
void UIStrengthenPanel::OnCenterFinished() {
    UIStrengthenLevel* centred = CenteredLevel();
    if (centred)
        for (UIStrengthenLevel* level : levelList_) level->SetSelectedStyle(level == centred);
    RefreshStrengthenProgress();
    // Stores the centred level's current values, which ShowSelectStrengthenAttr below compares to
    // tell whether the level is full.
    Fresh();
    if (centred) ShowCostInfo(centred->level);
    const pb::PBSlotStrengthen* data = SelectedStrengthen();
    ShowStrengthenAttr(data);
    ShowSelectStrengthenAttr(data);
}

// Compares numbers, so level 10 comes after 9 and not next to 1, as it would by object name. A
// transform without a level widget counts as equal to the other.
int UIStrengthenPanel::SortByLvID(engine::Transform* a, engine::Transform* b) {
    UIStrengthenLevel* left = a ? a->gameObject()->GetComponent<UIStrengthenLevel>() : nullptr;
    UIStrengthenLevel* right = b ? b->gameObject()->GetComponent<UIStrengthenLevel>() : nullptr;
    if (!left || !right) return 0;
    return left->level < right->level ? -1 : left->level > right->level ? 1 : 0;
}

// A value of 0 means that the level has no roll yet and offers the first strengthening; above 0
// the button offers a re-roll. A negative value leaves the caption alone.
void UIStrengthenPanel::ChangeBtnText(float value) {
    if (!buttonLabel_ || value < 0) return;
    buttonLabel_->set_text(Text(EStaticStringType::Common, value == 0 ? StrengthenKey : ReStrengthenKey));
}

// Null data hides the attribute block and leaves its labels untouched, so callers may pass the
// result of SelectedStrengthen unchecked.
void UIStrengthenPanel::ShowStrengthenAttr(const pb::PBSlotStrengthen* data) {
    SetActive(attr_, data != nullptr);
    if (!data) return;
    SetText(total_, ConfStrengthenDataEx::GetCurStrengthenValue({data->addtion_ratio().begin(), data->addtion_ratio().end()}));
    SetText(totalRange_, ConfStrengthenDataEx::GetStrengthenRange(data->strength_level()));
}

void UIStrengthenPanel::ShowSelectStrengthenAttr(const pb::PBSlotStrengthen* data) {
    UIStrengthenLevel* centred = CenteredLevel();
    if (!data || !centred) return;
    const int n = centred->level;
    const std::vector<std::int32_t> ratios(data->addtion_ratio().begin(), data->addtion_ratio().end());
    // The test for a value above 0 keeps a level whose value and maximum are both 0 from counting
    // as full. A full level shows the full text in place of its range and hides the value label.
    const bool full = centred->curValue > 0 && centred->curValue >= centred->maxValue;
    if (full) {
        SetText(levelRange_, PackPredefine::GetClassColorCode(4) + Text(EStaticStringType::EquipStar, FullKey));
        if (levelValue_) levelValue_->gameObject()->SetActive(false);
    } else {
        SetText(levelRange_, ConfStrengthenDataEx::GetSelectStrengthenRange(n));
        if (levelValue_) levelValue_->gameObject()->SetActive(true);
    }
    SetText(levelValue_, ConfStrengthenDataEx::GetSelectStrengthenVal(ratios, n));
}

void UIStrengthenPanel::ShowCostInfo(int level) {
    // The cost of reaching `level`; the server's lowest int has none.
    const auto consumes = level > std::numeric_limits<int>::min()
                              ? ConfStrengthenDataEx::GetStrengthenConsumeInfo(level - 1)
                              : std::nullopt;
    // Both labels start from "0" and the slot is hidden when there is no cost, so nothing remains
    // from the level shown before.
    if (costSlot_) costSlot_->gameObject()->SetActive(consumes.has_value());
    SetText(silverCost_, NoCostText);
    SetText(otherCost_, NoCostText);
    if (!consumes) return;
    for (const ConsumeInfo& entry : *consumes) {
        const ConfItemBase* record = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry.itemId);
        // An entry without a config record is skipped and the others are still shown. Numerical
        // items go to the silver label, the rest to the cost slot, where a later entry replaces an
        // earlier one.
        if (!record || !record->item_basiscs()) continue;
        if (record->item_basiscs()->family() == NumericalFamily) {
            SetText(silverCost_, std::to_string(entry.count));
            continue;
        }
        // Owning 3 of 5 gives "[ff0000]3[-]/5", with the owned count in red; owning 5 gives a
        // plain "5/5".
        const std::int32_t owned = PackDataManager::GetInstance()->GetItemsCountByTplId(entry.itemId);
        PackItemHelpFunction::FreshUIPackNormalItem(costSlot_, entry.itemId, entry.count);
        if (costSlot_)
            costSlot_->SetScrMemberInfo(
                7, true, runtime::Format(owned < entry.count ? ShortCostPattern : CostPattern, owned, entry.count), false);
    }
}

// Called each frame from Update. The target is rounded to whole percents: 37 of 80 is 0.4625 and
// becomes 0.46. With a maxValue of 0 the target stays 0 and the sprite is kept.
void UIStrengthenPanel::RefreshStrengthenProgress() {
    UIStrengthenLevel* centred = CenteredLevel();
    if (!centred || !ring_) return;
    float target = 0;
    if (centred->maxValue != 0) {
        ring_->set_spriteName(centred->curValue == centred->maxValue ? RingFullSprite : RingSprite);
        target = std::round(centred->curValue / centred->maxValue * 100.0f) / 100.0f;
    }
    float fill = ring_->fillAmount();
    // The ring drops at once but rises gradually: from 0 towards 0.46, a frame of 0.02 seconds
    // covers a tenth of the gap and gives 0.046.
    fill = fill > target ? target : engine::Mathf::Lerp(fill, target, engine::Time::deltaTime() * FillSpeed);
    ring_->set_fillAmount(fill);
    PlayStrengthenProgressEffect(fill);
}

// Keeps the effect at the end of the filled arc, measured clockwise from the top: fill 0 puts it
// at (0, 118), fill 0.25 is 90 degrees and puts it at (118, 0).
void UIStrengthenPanel::PlayStrengthenProgressEffect(float fill) {
    if (!ringEffect_) return;
    const float angle = fill * 360.0f;
    const float radians = angle * engine::Mathf::Deg2Rad;
    engine::Transform* t = ringEffect_->transform();
    t->SetLocalPosition(engine::Vector3(std::sin(radians) * RingRadius, std::cos(radians) * RingRadius, 0));
    t->Rotate(engine::Vector3(0, 0, -angle));
}

void UIStrengthenPanel::OnStrengthenClick() {
    if (!buttonLabel_) return;
    if (button_)
        if (auto* sprite = button_->gameObject()->GetComponent<UISprite>(); sprite && sprite->spriteName() == GreySprite)
            return;
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    const pb::PBSlotStrengthen* data = SelectedStrengthen();
    UIStrengthenLevel* centred = CenteredLevel();
    if (!row || !data || !centred) return;
    const int n = centred->level;
    // Remembered because the player may scroll to another level before the answer arrives; the
    // finish handlers then still work on the level that was clicked.
    clickedLevel_ = centred;
    // The cost of reaching level n is stored under n - 1, the same lookup that ShowCostInfo uses
    // for its display.
    if (!ItemUtils::IsConsumeEnough(ConfStrengthenDataEx::GetStrenghtenConsumeInfo(n - 1), true, false, false)) return;
    int full = 0;
    // Taken before the request goes out, so that StrengthFinish can tell whether the result raised
    // the resonant level.
    savedResonantLevel = Hub()->GetCurStrengthenResonantLev(full);
    services::Sound().playSound(StrengthenSound);
    // With 3 recorded rolls, level 4 requests a new level, level 5 is turned down, and levels 1 to
    // 3 go on to the re-roll below.
    const int recorded = data->addtion_ratio_size();
    if (recorded < n) {
        // Only the level after the last strengthened one can be strengthened.
        if (n != recorded + 1) return;
        newLevelRequest = true;
        Hub()->OnStrengthenBtn();
        return;
    }
    newLevelRequest = false;
    Hub()->OnReStrengthenBtn(n);
}

void UIStrengthenPanel::OnItemClick() {
    PackHandleManager::GetInstance()->ShowPlace = 0;
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    Hub()->OnShowEquipMessage(row ? row->get_PackItem() : nullptr);
}

// GetCurStrengthenResonantLev returns the level and fills full through its argument. The three
// numbers are passed on by position, so their order must match what the resonant panel reads.
void UIStrengthenPanel::OnClickResonantBtn() {
    Hub()->resonantViewMode = 0;
    int full = 0;
    const int level = Hub()->GetCurStrengthenResonantLev(full);
    const int progress = Hub()->GetNextLevelProgress(level);
    ZtUIManager::GetInstance()->ShowPanel(UIResonantPanel::PanelName, true, std::string(),
                                          runtime::MakeBoxArray(level, full, progress));
}

// Rule id 0 means that there is no rule to show.
void UIStrengthenPanel::OnIntroductionBtnClick() {
    if (const int id = Hub()->GetRuleId(); id != 0) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

// Reuses a copy only when the pool holds at least two. The first two plays therefore each create
// one, and later plays take the last copy and put it back. Null without a template, or when the
// copy has no effect component.
UIEffectTemplete* UIStrengthenPanel::GetEffectInstance() {
    if (effectPool_.size() > 1) {
        UIEffectTemplete* last = effectPool_.back();
        effectPool_.pop_back();
        return last;
    }
    if (!effectTemplate_) return nullptr;
    engine::Transform* parent = effectTemplate_->transform()->parent();
    engine::GameObject* copy =
        NGUITools::AddChild(parent ? parent->gameObject() : nullptr, effectTemplate_->gameObject());
    return copy ? copy->GetComponent<UIEffectTemplete>() : nullptr;
}

void UIStrengthenPanel::RecycleEffectInstance(UIEffectTemplete* instance) {
    if (instance) effectPool_.push_back(instance);
}

// The copy returns to the pool as soon as its coroutine has been started, not when the effect
// ends.
void UIStrengthenPanel::PlayEffect() {
    UIEffectTemplete* instance = GetEffectInstance();
    if (!instance) return;
    instance->StartCoroutine(instance->Init());
    RecycleEffectInstance(instance);
    RefreshStrengthenProgress();
}

void UIStrengthenPanel::OnStrengthenFinish(const ClientEvent& e) {
    // Blocks further clicks after a new level until StrengthFinish enables the button again; a
    // re-roll leaves it enabled.
    if (button_ && newLevelRequest) SetButtonActive(false);
    PlayEffect();
    if (!e.arms().empty())
        if (const float* value = e.arms()[0].Get<float>()) lastAddValue = *value;
    // Taken before the refresh: a level's first roll waits longer than a re-roll.
    if (clickedLevel_) finishDelay = clickedLevel_->curValue == 0 ? 1.0f : 0.5f;
    // Brings in the new roll, which the clicked widget's bar then shows at once, while the slot,
    // totals and resonant tip wait for the coroutine.
    FreshInner();
    if (clickedLevel_) clickedLevel_->OnValueChange();
    StartCoroutine(StrengthFinish());
}

// Works in two waits: the first lets the effect play before the redraw, the second keeps the
// resonant tip from being closed too early.
engine::IEnumerator UIStrengthenPanel::StrengthFinish() {
    co_yield engine::WaitForSeconds{finishDelay};
    if (center_ && clickedLevel_) {
        ShowSlotLevel(clickedLevel_->level);
        // A new level needs the full rebuild, which also moves the centring on to the next level.
        // A re-roll refreshes just the slot and the attribute texts and keeps the current
        // position.
        if (newLevelRequest) {
            Show();
        } else if (const EquipItemPtr row = Hub()->GetSelectEquipItem()) {
            FillEquipSlot(*row);
            if (equipSlot_ && row->get_PackItem())
                equipSlot_->SetID(row->get_PackItem()->TplID(), row->get_PackItem()->TplID());
            const pb::PBSlotStrengthen* data = SelectedStrengthen();
            if (row->get_PackItem() && row->get_PackItem()->get_PBItem() && data) ShowSlotLevel(data->strength_level());
            ShowStrengthenAttr(data);
            ShowSelectStrengthenAttr(data);
        }
        // Must follow the redraw above, which writes slot data to the same label and would
        // otherwise replace the value that came with the event. A value of 12 reads "12%".
        SetText(levelValue_, runtime::Format(ValueFormat, lastAddValue));
        SetButtonActive(true);
        if (clickedLevel_->curValue >= clickedLevel_->maxValue && fullEffect_) fullEffect_->Play();
        int full = 0;
        const int reached = Hub()->GetCurStrengthenResonantLev(full);
        // Shown only for a real rise: going from 2 to 3 qualifies if the config check accepts 3,
        // while a re-roll that stays at 3 does not.
        if (ConfResonantDataEx::CheckAchieveResonantInfo(reached) && savedResonantLevel < reached) {
            if (resonantEffect_) resonantEffect_->Play();
            if (resonantTip_) {
                SubscribeCameraClick(true);
                // Locked before the tip appears, so that clicks in the next two seconds do not
                // close it.
                resonantTipLocked = true;
                resonantTip_->SetActive(true);
                SetText(resonantTipLabel_,
                        runtime::Format(Text(EStaticStringType::EquipStar, ResonantTipKey), clickedLevel_->level));
            }
        }
    }
    if (onStrengthenFinished) onStrengthenFinished();
    co_yield engine::WaitForSeconds{TipLockSeconds};
    resonantTipLocked = false;
}

// The flag makes repeated calls harmless: a second tip does not add the handler twice, and
// OnDestroy may call this without a subscription. Removal relies on a delegate built from the same
// object and method matching the one added.
void UIStrengthenPanel::SubscribeCameraClick(bool on) {
    if (on == cameraSubscribed_) return;
    const UICamera::VoidDelegate handler = ZT_DELEGATE(this, &UIStrengthenPanel::OnCameraOnClick);
    if (on)
        UICamera::onClick += handler;
    else
        UICamera::onClick -= handler;
    cameraSubscribed_ = on;
}

// The first click after the lock ends hides the tip and removes this handler. Clicks during the
// lock keep the subscription, so a later one can still close the tip.
void UIStrengthenPanel::OnCameraOnClick(engine::GameObject*) {
    if (resonantTipLocked) return;
    if (resonantTip_ && resonantTip_->activeSelf()) resonantTip_->SetActive(false);
    SubscribeCameraClick(false);
}

}  // namespace zt
