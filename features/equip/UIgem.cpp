/*
 * Runs the gem tab: the holes of the selected piece, the list of matching gems and the small frame
 * with the actions for a filled hole. Show copies the hub's selection into GemManager, and the
 * drawing methods and click handlers read it back from there, so Show must run before they have
 * anything to work on. Clicks send requests or open other panels and do not redraw the holes
 * themselves; that follows when a bag or gem event arrives. A row or the option frame opens the
 * compound panel through the shared OpenCompoundPanel.
 */
#include "features/equip/UIgem.h"

#include <functional>

#include "config/ConfEquipGem.h"
#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ShopDataManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/records/bag.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIgem, UIEquipPromotePanelBase) {}
ZT_SCRIPT(UIChooseGem, UIListItem) {}
ZT_SCRIPT(UIOptionFrame, UIPanelBase) {}

namespace {
GemManager* Gems() { return GemManager::GetInstance(); }
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
std::string Text(EStaticStringType type, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(type, key);
}
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void OnTap(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    // Assigning replaces any handler set before, so wiring the same object twice still gives one
    // action per click. A missing object is skipped and leaves that button without a function.
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
std::int32_t ShownType() {
    const std::shared_ptr<EquipItem>& item = Gems()->get_item();
    // Without a piece the result is NoSlot, so callers can pass it on without a null check of
    // their own.
    return item ? item->get_EquipType() : EquipItem::NoSlot;
}
// A missing gem or a missing gem record counts as level 0.
std::int32_t LevelOfGem(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->level() : 0; }
}  // namespace

// Bag gem row -------------------------------------------------------------------

void UIChooseGem::Initialization() {
    engine::GameObject* go = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Slot");
    nameLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    attrLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Attr");
    inlayButton_ = ObjectCommon::GetChild(go, "InlayBtn");
    compoundButton_ = ObjectCommon::GetChild(go, "CompoundBtn");
    // The buttons are wired once and read gem_ when clicked, so after a row is given other data
    // they act on the gem it shows now.
    OnTap(inlayButton_, [this] { ClickInlay(); });
    OnTap(compoundButton_, [this] { ClickCompound(); });
}

void UIChooseGem::OnInitItem() {
    const GemInfo* info = get_data().Get<GemInfo>();
    // Data of another type or with a null gem clears hasGem_. The old gem_ stays in place then,
    // which is why both click handlers test the flag first.
    hasGem_ = info && info->gem;
    if (!hasGem_) return;
    gem_ = *info;
    const ConfItemGem* gem = gem_.gem;
    PackItemHelpFunction::FreshUIPackNormalItem(slot_, gem->id(), gem_.num, 0, false, false, true);
    if (nameLabel_) {
        // A gem without a basic record is coloured as class 0, and one without a client record
        // gets an empty name.
        const std::int32_t itemClass = gem->item_basiscs() ? gem->item_basiscs()->item_class() : 0;
        nameLabel_->set_text(PackPredefine::GetClassColorCode(itemClass) +
                             (gem->item_client() ? gem->item_client()->ui_name() : std::string()));
    }
    if (attrLabel_) {
        std::string text;
        if (gem->item_gem())
            for (const ConfBasicProperty& property : gem->item_gem()->properties()) {
                text += Text(EStaticStringType::Growth,
                             pb::EPropertyType_Name(static_cast<pb::EPropertyType>(property.property_type())));
                text += AttrSeparator;
                text += std::to_string(property.property_value());
                text += AttrLineEnd;
            }
        attrLabel_->set_text(text);
    }
    // Exactly one of the two buttons is shown. A gem at maximum level cannot be raised further, so
    // it is offered for inlay without a comparison; any other is offered for inlay only if it
    // beats a gem in a hole, and for compounding otherwise.
    bool inlay = true;
    if (!Gems()->IsGemMaxLv(gem)) inlay = Gems()->CurGemIsBetterThanOnSlotGem(gem->id());
    SetActive(inlayButton_, inlay);
    SetActive(compoundButton_, !inlay);
}

void UIChooseGem::ClickInlay() {
    if (!hasGem_) return;
    // The hole is picked at the moment of the click, so it fits the holes as they are then and not
    // as they were when the row was drawn.
    const std::int32_t hole = Gems()->GetAutoInlayGemPos(gem_.gem->id());
    Gems()->SendInlayBagGem(ShownType(), hole, gem_.gem);
}

void UIChooseGem::ClickCompound() {
    if (!hasGem_ || !gem_.gem->item_gem()) return;
    // The panel is opened for the result, not the ingredient: a level 3 gem asks for level 4 of
    // the same type. Hole 0 stands for no hole, as holes are numbered from 1.
    UIgem::OpenCompoundPanel(gem_.gem->item_gem()->level() + 1, gem_.gem->item_gem()->gem_type(),
                             GemCompoundCreate, 0);
}

// Option frame --------------------------------------------------------------------

void UIOptionFrame::Initialization() {
    engine::GameObject* go = gameObject();
    OnTap(ObjectCommon::GetChild(go, "UpBtn"), [this] { ClickUp(); });
    OnTap(ObjectCommon::GetChild(go, "DownBtn"), [this] { ClickDown(); });
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn")) {
        ZtUIEventListener* listener = ZtUIEventListener::Get(close);
        // The handler is added with += here, so one already on the close button keeps working,
        // unlike with OnTap.
        listener->onClick += ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickClose(); });
    }
}

void UIOptionFrame::ClickUp() {
    GemManager* gems = Gems();
    // The order of the checks matters: the maximum is tested first because there is no next level
    // to ask about, then an empty hole ends quietly, and last comes whether compounding to the
    // next level is open. A refusal leaves the frame open.
    if (gems->IsGemMaxLvByPos(holeId_)) {
        MsgCodeManager::GetInstance()->ParseMsg(UIgem::MaxLevelCode, runtime::BoxArray());
        return;
    }
    const ConfItemGem* gem = gems->GetEquipSoltSingleGem(holeId_);
    if (!gem) return;
    const std::int32_t next = LevelOfGem(gem) + 1;
    if (!gems->CompoundIsOpen(next)) {
        // The message is given both the level wanted and the level at which it opens.
        MsgCodeManager::GetInstance()->ParseMsg(UIgem::NotOpenCode, next, gems->GetCompoundOpenLv(next));
        return;
    }
    const EquipSlot* holes = gems->GetGemHoleData(ShownType());
    // Unlike the call from a bag row, this one names the hole, because the gem to be raised sits
    // in it. Missing hole data passes gem type 0.
    UIgem::OpenCompoundPanel(next, holes ? holes->gem_type() : 0, GemCompoundUpgrade, holeId_);
    ClickClose();
}

void UIOptionFrame::ClickDown() {
    // The frame closes without waiting for an answer; the holes are redrawn when GemUnloadedEvent
    // reaches the tab.
    Gems()->SendUnloadGem(ShownType(), holeId_);
    ClickClose();
}

// The frame is hidden and not destroyed, since the tab keeps it and moves it to the next hole
// clicked.
void UIOptionFrame::ClickClose() { gameObject()->SetActive(false); }

// Tab -----------------------------------------------------------------------------

void UIgem::Awake() { Initialization(); }

void UIgem::Initialization() {
    engine::GameObject* go = gameObject();
    // Position i in holes_ stands for hole i + 1, and likewise in holeEffects_. Widgets that are
    // not found are left out, so this holds only while the prefab has all of them; ShowOptionFrame
    // and PlayEffect count on it. The loop appends, so it must run once per tab.
    for (std::int32_t i = 1; i <= HoleCount; ++i) {
        const std::string name = "Hole" + std::to_string(i);
        if (auto* hole = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, name)) holes_.push_back(hole);
        if (auto* effect = ObjectCommon::GetChildComponent<UIParticleController>(go, name + "Effect"))
            holeEffects_.push_back(effect);
    }
    resonateEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(go, "ResonateEffect");
    OnTap(ObjectCommon::GetChild(go, "ResonantBtn"), [this] { ClickResonantBtn(); });
    OnTap(ObjectCommon::GetChild(go, "TransBtn"), [this] { ClickGemTransBtn(); });
    OnTap(ObjectCommon::GetChild(go, "ShopBtn"), [this] { ClickGoShopBtn(); });
    totalAttrLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "TotalAttr");
    holeNameLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "HoleName");
    resonateLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "ResonateLabel");
    gemList_ = ObjectCommon::GetChildComponent<UIListView>(go, "GemList");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "GemList/Row")) {
        // The row script goes onto the template before the list view receives it, and the template
        // itself is hidden.
        ObjectCommon::GetComponentAddIfNotExist<UIChooseGem>(row);
        row->SetActive(false);
        if (gemList_) gemList_->itemTemplate = row;
    }
    emptyHint_ = ObjectCommon::GetChild(go, "EmptyHint");
    optionFrameObject_ = ObjectCommon::GetChild(go, "OptionFrame");
    unused_ = ObjectCommon::GetChild(go, "Unused");
    if (engine::GameObject* rule = ObjectCommon::GetChild(go, "RuleBtn"))
        UIEventListener::Get(rule)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnIntroductionBtnClick(); });
    SetActive(emptyHint_, false);
    SetActive(optionFrameObject_, false);
    SetActive(unused_, false);
}

void UIgem::OnEnable() { ListenToEvents(true); }
void UIgem::OnDisable() { ListenToEvents(false); }

void UIgem::OnDestroy() {
    // OnDisable may have done this already; the listening_ flag makes the second call do nothing.
    ListenToEvents(false);
    // The camera's global click must not outlive the tab.
    SubscribeCameraClick(false);
}

void UIgem::ListenToEvents(bool on) {
    // The flag keeps registration balanced: without it two enables in a row would register the
    // handlers twice and redraw twice per event.
    if (on == listening_) return;
    listening_ = on;
    auto* events = ClientEventManager::GetInstance();
    // One table serves both directions, so the handlers removed are the same as those added. Event
    // 41 has the number that the promotion window calls BagChangedEvent.
    const std::pair<int, EventDelegate> handlers[] = {
        {41, ZT_DELEGATE(this, &UIgem::OnRefreshList)},
        {GemManager::GemChangedEvent, ZT_DELEGATE(this, &UIgem::OnRefreshGem1)},
        {GemManager::GemUnloadedEvent, ZT_DELEGATE(this, &UIgem::OnRefreshGem2)}};
    for (const auto& [id, handler] : handlers) {
        if (on)
            events->RegisterEvent(id, handler);
        else
            events->UnRegisterEvent(id, handler, true);
    }
}

void UIgem::Show() {
    const EquipItemPtr piece = Hub()->GetSelectEquipItem();
    // The piece is stored even when it is null, so that later calls see no selection instead of
    // the previous piece.
    Gems()->set_item(piece);
    if (!piece) return;
    // The slot's gem data has to be in the manager before InitData, and both before the drawing
    // calls, which read from the manager alone.
    Gems()->set_data(Hub()->GetSlotGemByEquipType(piece->get_EquipType()));
    Gems()->InitData();
    ShowGem();
    ShowName();
    ShowList();
}

void UIgem::ShowName() {
    if (Gems()->get_item() && holeNameLabel_) holeNameLabel_->set_text(Gems()->GetGemHoleName());
}

void UIgem::ShowList() {
    if (!gemList_) return;
    // Clearing comes before the check for a piece, so that without one no gems of an earlier piece
    // remain listed.
    gemList_->Clear();
    if (!Gems()->get_item()) return;
    const std::vector<GemInfo>& gems = Gems()->GetCurrentTypeGemList(ShownType());
    if (!gems.empty()) {
        SetActive(emptyHint_, false);
        for (const GemInfo& info : gems) gemList_->AddDataItem<UIChooseGem>(runtime::Box(info));
        gemList_->ChangeAllItem();
        return;
    }
    SetActive(emptyHint_, true);
    // The hint names the gem type that is missing. Its text is set on the hint object's own label,
    // and the hint still appears if it has none.
    if (UILabel* hint = emptyHint_ ? emptyHint_->GetComponent<UILabel>() : nullptr)
        hint->set_text(runtime::Format(Text(EStaticStringType::Common, EmptyListKey), Gems()->GetGemTypeName()));
}

void UIgem::SetItemEmpty(UIItemNormalScr* widget, std::int32_t holeId) {
    PackItemHelpFunction::FreshUIPackNormalItem(widget, 0, 0, holeId, false, false, true);
    widget->SetScrMemberInfo(16, true, std::string(), false);
    // The widget must not be null; ShowGem has checked it. Member 15 is the same one that ShowGem
    // switches on for a filled hole with a better gem available.
    if (Gems()->IsHaveBetterGem(holeId)) widget->SetScrMemberInfo(15, true, std::string(), false);
}

void UIgem::ShowGem() {
    GemManager* gems = Gems();
    if (!gems->get_item()) return;
    const EquipSlot* holeData = gems->GetGemHoleData(ShownType());
    if (!holeData) return;
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    // Without a user entity the level is 0, so every hole that asks for a higher level is drawn
    // locked.
    const std::int32_t level = user ? user->get_Attributes()->get_level() : 0;
    const auto& slots = holeData->slot();
    // The config and the prefab may differ in their number of holes; the loop stops at the shorter
    // of the two.
    for (std::size_t i = 0; i < slots.size() && i < holes_.size(); ++i) {
        const std::int32_t hole = slots[i].gem_hole();
        UIItemNormalScr* w = holes_[i];
        if (!w) continue;
        const pb::PBPropsGrid* grid = gems->GetPropsGridByPos(hole);
        // Locked is decided before filled or empty. At level 40 a hole that needs 50 is drawn
        // locked with 50 in its text, whatever its grid holds.
        if (level < slots[i].player_level()) {
            PackItemHelpFunction::FreshUIPackNormalItem(w, 0, 0, hole, false, true, true);
            w->SetScrMemberInfo(
                4, true, runtime::Format(Text(EStaticStringType::Common, LockedLevelKey), slots[i].player_level()),
                false);
        } else if (grid && grid->has_props()) {
            const std::int32_t tpl = grid->props().item_base().tpl_id();
            PackItemHelpFunction::FreshUIPackNormalItem(w, tpl, 0, hole, false, false, true);
            // Without a config record for the gem its item is still drawn, but with no level text
            // and no marks.
            if (const auto* gem = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(tpl)) {
                w->SetScrMemberInfo(3, true, runtime::Format(Text(EStaticStringType::Common, GemLevelKey), LevelOfGem(gem)),
                                    false);
                // At most one of the two marks is switched on here, and a better gem comes before
                // a possible level up.
                if (gems->IsHaveBetterGem(hole))
                    w->SetScrMemberInfo(15, true, std::string(), false);
                else if (gems->IsGemCanLevelUp(hole))
                    w->SetScrMemberInfo(12, true, std::string(), false);
            }
        } else {
            SetItemEmpty(w, hole);
        }
        // Locked holes get the callback too, because ClickGemSlotBtn answers a click on them with
        // the level they need.
        w->SetScrButtonCallBack([this](std::int32_t id) { ClickGemSlotBtn(id); });
    }
    if (totalAttrLabel_) totalAttrLabel_->set_text(gems->GetTotalAttrText());
    FlushResonate();
}

void UIgem::FlushResonate() {
    GemManager* gems = Gems();
    const pb::PBGemData* data = gems->get_data();
    const EquipSlot* holeData = gems->GetGemHoleData(ShownType());
    // If any of the data or widgets is missing, the method leaves before it changes the recorded
    // level or the label.
    if (!data || !data->has_gem_list() || !holeData || holeData->slot().empty() || !resonateLabel_ ||
        !resonateEffect_)
        return;
    const std::int32_t type = ShownType();
    // Resonance needs a grid entry for each configured hole and a gem in all of them; four filled
    // entries for five holes do not count.
    if (static_cast<std::size_t>(data->gem_list().grid_list_size()) == holeData->slot().size() &&
        GemManager::IsALLGemSlotNotNull(data)) {
        const std::int32_t level = gems->GetArriveResonateLv(data);
        // This runs on every redraw, so an unchanged level must end here or the effect would play
        // again each time. Going from 3 to 4 hands over 4 and plays once; the next redraw compares
        // 4 with 4 and leaves.
        if (level == gems->GetCurResonateLv(type)) return;
        gems->AddEquipTypeResonate(type, level);
        resonateLabel_->set_text(runtime::Format(Text(EStaticStringType::EquipStar, ResonateKey), level));
        resonateLabel_->gameObject()->SetActive(true);
        resonateEffect_->Play();
        // The label stays until the next click anywhere, which OnCameraOnClick picks up.
        SubscribeCameraClick(true);
        return;
    }
    // An incomplete set resets the level to 0, so filling the last hole again announces the
    // resonance anew, even at the same level as before.
    gems->AddEquipTypeResonate(type, 0);
    resonateLabel_->gameObject()->SetActive(false);
}

void UIgem::SubscribeCameraClick(bool on) {
    // The camera's click is a static delegate shared by the whole interface. The flag allows one
    // subscription at a time, so one removal is enough to leave it.
    if (on == cameraSubscribed_) return;
    const UICamera::VoidDelegate handler = ZT_DELEGATE(this, &UIgem::OnCameraOnClick);
    if (on)
        UICamera::onClick += handler;
    else
        UICamera::onClick -= handler;
    cameraSubscribed_ = on;
}

void UIgem::OnCameraOnClick(engine::GameObject*) {
    if (resonateLabel_ && resonateLabel_->gameObject()->activeSelf()) resonateLabel_->gameObject()->SetActive(false);
    // One click is all it waits for; FlushResonate subscribes again when the next level is
    // announced.
    SubscribeCameraClick(false);
}

void UIgem::ClickGemSlotBtn(std::int32_t holeId) {
    GemManager* gems = Gems();
    // The cases are taken in order: a locked hole reports its level, a filled one opens the option
    // frame, an empty one without a matching gem shows a gem's tips, and otherwise the gem from
    // GetMaxLevelGem is put in directly.
    if (!gems->SlotIsOpen(holeId)) {
        MsgCodeManager::GetInstance()->ParseMsg(LockedCode, gems->GetSlotOpenLvByHoleID(holeId));
        return;
    }
    if (gems->IsSlotHaveGem(holeId)) {
        ShowOptionFrame(holeId);
        return;
    }
    if (!gems->IsHaveNowTypeGem()) {
        ShowTips();
        return;
    }
    gems->SendInlayBagGem(ShownType(), holeId, gems->GetMaxLevelGem());
}

void UIgem::ShowTips() {
    const EquipSlot* holeData = Gems()->GetGemHoleData(ShownType());
    if (!holeData) return;
    // Asking for the gem that follows level 0 gives the first one of the hole's type, as an
    // example of what the player needs.
    if (const ConfItemGem* gem = Gems()->GetNextLevelGem(holeData->gem_type(), 0))
        ItemTipsManager::GetInstance()->ShowItemTipsPanel(gem->id(), false, true, false, false);
}

void UIgem::ShowOptionFrame(std::int32_t holeId) {
    if (!optionFrameObject_) return;
    optionFrameObject_->SetActive(true);
    // Hole ids start at 1 and the vector at 0, so hole 1 uses holes_[0].
    const std::int32_t index = holeId - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(holes_.size())) return;
    // A single frame serves all holes: it is moved under the clicked widget and its position
    // reset, so it appears at that hole.
    optionFrameObject_->transform()->SetParent(holes_[static_cast<std::size_t>(index)]->transform(), false);
    optionFrameObject_->transform()->SetLocalPosition(engine::Vector3::zero());
    // The script is attached on first use and kept for later clicks.
    if (!optionFrame_) optionFrame_ = ObjectCommon::GetComponentAddIfNotExist<UIOptionFrame>(optionFrameObject_);
    optionFrame_->Show(holeId);
}

void UIgem::PlayEffect(std::int32_t index) {
    // The index counts from 0, and one without an effect is ignored.
    if (index < 0 || index >= static_cast<std::int32_t>(holeEffects_.size())) return;
    if (UIParticleController* effect = holeEffects_[static_cast<std::size_t>(index)]) effect->Play();
}

void UIgem::OnRefreshList(const ClientEvent&) {
    // A change in the bag affects the holes as well as the list, since their marks depend on the
    // gems the player owns.
    ShowList();
    ShowGem();
}

void UIgem::OnRefreshGem1(const ClientEvent& event) {
    // The hole number is read with a type check; an event without an int as its first parameter is
    // ignored altogether.
    const int* hole = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    if (!hole) return;
    ShowGem();
    // The event carries a hole id from 1, so hole 3 plays the effect at index 2. The hole is
    // redrawn first.
    PlayEffect(*hole - 1);
}

void UIgem::OnRefreshGem2(const ClientEvent&) { ShowGem(); }

void UIgem::ClickResonantBtn() {
    if (Gems()->get_item()) Gems()->SendGemResonantRequest(ShownType());
}

void UIgem::ClickGemTransBtn() { MsgCodeManager::GetInstance()->ParseMsg(TransferCode, runtime::BoxArray()); }

void UIgem::ClickGoShopBtn() {
    ShopDataManager::GetInstance()->OpenShopByConfShopType(ShopType, 0, 0, EquipPromoteController::PromotePanelName);
}

void UIgem::OnIntroductionBtnClick() {
    // A rule id of 0 means there is no text to show, and the click does nothing.
    if (const std::int32_t id = Hub()->GetRuleId(); id != 0) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

void UIgem::OpenCompoundPanel(std::int32_t level, std::int32_t gemType, std::int32_t showType, std::int32_t holeId) {
    ZtUIManager::GetInstance()->ShowPanel(CompoundPanelName, true, EquipPromoteController::PromotePanelName,
                                          runtime::MakeBoxArray(level, gemType, showType, holeId));
}

}  // namespace zt
