/*
 * Runs the engrave tab of the equipment promotion window: it shows the selected slot's saved
 * attributes beside a pending roll, the roll's cost and the resonance reached. Show redraws it all
 * from the hub's slot record, and the buttons check selection, cost and possible losses before
 * handing the action to the hub. The fly effect sets isPlaying, which holds back redraws and rolls
 * until LandFly clears it and redraws. Before a roll, RecordResonateLevel stores the current
 * resonance level, so that a later Show can tell whether it rose.
 */
#include "features/equip/UIEngravePanel.h"

#include <functional>

#include "config/ConfEquipEngraveData.h"
#include "core/services/GameHost.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/item.pb.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIEngravePanel, UIEquipPromotePanelBase) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
// Wires a click on a child of root. A missing child is passed over, and assigning onClick replaces
// the delegate set before, so one path holds one action.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (engine::GameObject* go = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(go)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
std::string Text(EStaticStringType type, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(type, key);
}
// Gives EquipItem::NoSlot when nothing is selected, so callers can pass the result on without a
// null check of their own.
std::int32_t SelectedType() {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    return row ? row->get_EquipType() : EquipItem::NoSlot;
}
bool RollAffordable(const ConfEquipEngraveInfo& info) {
    return ItemUtils::IsConsumeEnough(info.consume_info(), true, true, false);
}
// Asks before a step that loses something. The cancel side gets an empty delegate, so only OK runs
// onConfirm. The answer comes later, so the callback must not rely on the panel or the selection
// being unchanged.
void Confirm(const std::string& text, std::function<void()> onConfirm) {
    DialogBoxManager::GetInstance()->ShowCancelAndOK(
        0, text, std::string(), DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([onConfirm = std::move(onConfirm)](const runtime::Box&) { onConfirm(); }));
}
}  // namespace

// Threshold mark -----------------------------------------------------------------

void UIEngraveActivePoint::Awake() {
    sprite_ = gameObject()->GetComponent<UISprite>();
    label_ = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label");
    activeMark_ = ObjectCommon::GetChild(gameObject(), "Active");
}

// A mark without its sprite, label or active child still shows the parts it has.
void UIEngraveActivePoint::SetData(const std::string& spriteName, const std::string& text, bool active) {
    if (sprite_) sprite_->set_spriteName(spriteName);
    SetText(label_, text);
    SetActive(activeMark_, active);
}

// Tab ----------------------------------------------------------------------------

void UIEngravePanel::Awake() {
    isPlaying = false;
    engine::GameObject* go = gameObject();
    posLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "PosLabel");
    equipIcon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "EquipSlot");
    // A child without a sprite is stored as null instead of being skipped, because Show pairs
    // background i with attribute i and a gap would shift the rest.
    if (engine::GameObject* bgs = ObjectCommon::GetChild(go, "AttrBgs"))
        for (std::int32_t i = 0; i < bgs->transform()->childCount(); ++i)
            attrBgSprites_.push_back(bgs->transform()->GetChild(i)->gameObject()->GetComponent<UISprite>());
    lockedRoot_ = ObjectCommon::GetChild(go, "Locked");
    openLevelLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Locked/Level");
    openRoot_ = ObjectCommon::GetChild(go, "Open");
    // The paths below are relative to the Open node, so without it none of these fields or buttons
    // are set. Show therefore tests each part before using it.
    if (openRoot_) {
        currentRoot_ = ObjectCommon::GetChild(openRoot_, "Current");
        currentGrid_ = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(openRoot_, "Current/Grid");
        currentPowerLabel_ = ObjectCommon::GetChildComponent<UILabel>(openRoot_, "Current/Power");
        currentArrow_ = ObjectCommon::GetChildComponent<UISprite>(openRoot_, "Current/Arrow");
        pendingRoot_ = ObjectCommon::GetChild(openRoot_, "Pending");
        pendingGrid_ = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(openRoot_, "Pending/Grid");
        pendingPowerLabel_ = ObjectCommon::GetChildComponent<UILabel>(openRoot_, "Pending/Power");
        pendingArrow_ = ObjectCommon::GetChildComponent<UISprite>(openRoot_, "Pending/Arrow");
        costItem_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(openRoot_, "CostSlot");
        costLabel_ = ObjectCommon::GetChildComponent<NewUIRichLabel>(openRoot_, "Cost");
        saveGroup_ = ObjectCommon::GetChild(openRoot_, "SaveGroup");
        engraveGroup_ = ObjectCommon::GetChild(openRoot_, "EngraveGroup");
        reEngraveLabel_ = ObjectCommon::GetChildComponent<UILabel>(openRoot_, "SaveGroup/ReEngraveBtn/Label");
        saveButton_ = ObjectCommon::GetChildComponent<UIButton>(openRoot_, "SaveGroup/SaveBtn");
        flyEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(openRoot_, "FlyEffect");
        OnClick(openRoot_, "SaveGroup/SaveBtn", [this] { OnSaveEngraveBtn(); });
        OnClick(openRoot_, "SaveGroup/ReEngraveBtn", [this] { OnReEngraveBtn(); });
        OnClick(openRoot_, "EngraveGroup/EngraveBtn", [this] { OnEngraveBtn(); });
        OnClick(openRoot_, "RuleBtn", [this] { OnIntroductionBtnClick(); });
    }
    resonateRoot_ = ObjectCommon::GetChild(go, "Resonate");
    if (resonateRoot_) {
        resonateNameLabel_ = ObjectCommon::GetChildComponent<UILabel>(resonateRoot_, "Name");
        // The label's own text is kept beside it because Show puts a colour code in front.
        // Building from the stored text each time keeps the codes from piling up over repeated
        // redraws.
        for (const char* path : {"Color1", "Color2"})
            if (UILabel* label = ObjectCommon::GetChildComponent<UILabel>(resonateRoot_, path))
                resonateColorLabels_.emplace_back(label, label->text());
        resonateStateLabel_ = ObjectCommon::GetChildComponent<UILabel>(resonateRoot_, "State");
        // Marks are named from "1" while the array counts from 0, so child "3" lands in
        // activePoints_[2]. A missing child leaves its entry as it was, and Show checks for null.
        for (std::int32_t i = 0; i < MarkCount; ++i)
            if (engine::GameObject* mark = ObjectCommon::GetChild(resonateRoot_, std::to_string(i + 1)))
                activePoints_[i] = ObjectCommon::GetComponentAddIfNotExist<UIEngraveActivePoint>(mark);
        resonateEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(resonateRoot_, "Effect");
        resonateUpEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(resonateRoot_, "UpEffect");
        OnClick(resonateRoot_, "TipsBtn", [this] { OnEngraveTipsBtn(); });
    }
}

// Stores the resonance level in force now as the baseline that Show compares with, and returns the
// number of matching attributes. Call it before the slot record changes; called afterwards, it
// would take the new level as the baseline and the level-up effect would not play.
std::int32_t UIEngravePanel::RecordResonateLevel() {
    const std::int32_t type = SelectedType();
    std::int32_t level = 0;
    const std::int32_t matches = Hub()->CheckEngraveResonateActive(type, Hub()->GetSlotEngraveByEquipType(type), level);
    lastResonateLevel = level;
    isResonateActive = level != 0;
    return matches;
}

// Taking the baseline on opening keeps a resonance reached earlier from being shown as a fresh
// rise.
void UIEngravePanel::OnEnable() { RecordResonateLevel(); }

// Ends a fly effect cut short by hiding or destroying the tab. Stopping the coroutines means
// LandFly can no longer clear isPlaying, so it is cleared here; otherwise Show and the roll
// buttons would stay blocked. Nothing is touched when the host is not running.
void UIEngravePanel::StopPlaying() {
    if (!services::GameHost().running()) return;
    StopAllCoroutines();
    isPlaying = false;
}

void UIEngravePanel::OnDisable() { StopPlaying(); }
void UIEngravePanel::OnDestroy() { StopPlaying(); }

// Redraws the tab for the selected equipment in stages, each needing more data: position and icon,
// then the open or locked state, then the resonance marks, and last the attributes, cost and
// buttons. An early return leaves the later parts as the previous redraw left them. During the fly
// effect nothing is drawn, because LandFly calls this again once the effect has landed.
void UIEngravePanel::Show() {
    if (isPlaying) return;
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row) return;
    const std::int32_t type = row->get_EquipType();

    EquipPromoteController::SetEquipPosInfo(
        posLabel_, type,
        Text(EStaticStringType::EquipSlot, pb::EEquipType_Name(static_cast<pb::EEquipType>(type))) +
            Text(EStaticStringType::Bag, PosSuffixKey));
    if (equipIcon_) {
        PackItemHelpFunction::FreshUINormalItemByEquipItem(equipIcon_, row.get(), -1);
        equipIcon_->SetID(type, type);
        equipIcon_->SetScrButtonCallBack([this](std::int32_t) { OnItemClick(); });
    }

    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(type);
    if (!info) return;
    const pb::PBSlotEngrave* s = Hub()->GetSlotEngraveByEquipType(type);
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    if (!user) return;
    // A slot without an engrave record counts as locked whatever the player's level. With an
    // opening level of 30, level 30 opens it and 29 does not.
    const bool open = s && user->get_Attributes()->get_level() >= info->open_lev();
    SetActive(openRoot_, open);
    SetActive(lockedRoot_, !open);
    SetText(openLevelLabel_, runtime::Format(Text(EStaticStringType::EquipStar, OpenLevelKey), info->open_lev()));
    // Locked slots that do have a record go on, so their backgrounds and resonance marks are still
    // drawn; the stricter test on open comes further down.
    if (!s) return;

    for (std::size_t i = 0; i < attrBgSprites_.size(); ++i) {
        UISprite* bg = attrBgSprites_[i];
        if (!bg) continue;
        // Backgrounds beyond the number of saved attributes are hidden: with five sprites and
        // three attributes, the last two go dark.
        if (i >= static_cast<std::size_t>(s->attr_list_size())) {
            bg->gameObject()->SetActive(false);
            continue;
        }
        const ConfEquipEngraveResonateInfo* kind =
            ConfEquipEngraveDataEx::GetEngraveResonateInfo(s->attr_list(static_cast<int>(i)).bg_type());
        // An unknown kind or one without an icon leaves this background as it is, neither shown
        // nor hidden.
        if (!kind || kind->resonate_icon().empty()) continue;
        bg->gameObject()->SetActive(true);
        bg->set_spriteName(kind->resonate_icon());
    }

    std::int32_t level = 0;
    Hub()->CheckEngraveResonateActive(type, s, level);
    std::string colour = DefaultColor;
    const auto& rows = info->resonate();
    for (std::size_t j = 0; j < static_cast<std::size_t>(MarkCount) && j < rows.size(); ++j) {
        const std::int32_t count = rows[j].count();
        // The level is compared with the thresholds by equality, so it has to be one of the row
        // counts to light a mark. With counts 2, 4 and 6 and level 4, only the second mark (j = 1)
        // lights and the name takes class colour 3. Without a match DefaultColor stays.
        if (count == level) colour = PackPredefine::GetClassColorCode(static_cast<std::int32_t>(j) + 2);
        if (activePoints_[j]) activePoints_[j]->SetData(PointSprite, std::to_string(count), count == level);
    }
    if (resonateNameLabel_) {
        if (const ConfEquipEngraveResonateInfo* kind = ConfEquipEngraveDataEx::GetEngraveResonateInfo(info->resonate_type()))
            resonateNameLabel_->set_text(colour + kind->resonate_name());
        for (auto& [label, prefabText] : resonateColorLabels_) label->set_text(colour + prefabText);
    }
    SetText(resonateStateLabel_,
            Text(EStaticStringType::EquipStar, level != 0 ? ResonateActiveKey : ResonateInactiveKey));

    if (!open) return;
    // A roll waiting to be saved lives in the record's cache list; an empty list means there is
    // nothing to save or compare.
    const bool pending = s->attr_list_cache_size() != 0;
    SetActive(currentRoot_, true);
    if (currentGrid_) currentGrid_->SetEngraveData(&s->attr_list(), nullptr, info->engrave_max_count(), true);
    SetText(currentPowerLabel_, std::to_string(s->power()));
    if (currentArrow_) currentArrow_->gameObject()->SetActive(false);
    SetActive(pendingRoot_, pending);
    // The pending grid also receives the saved attributes, while the current grid above gets null
    // in that place. The grid is filled even when its root is hidden, and then with an empty list.
    if (pendingGrid_)
        pendingGrid_->SetEngraveData(&s->attr_list_cache(), &s->attr_list(), info->engrave_max_count(), false);
    SetText(pendingPowerLabel_, std::to_string(s->power_cache()));
    EquipPromotePredefine::SetPowerArrow(pendingArrow_, s->power(), s->power_cache());
    const auto cost = ConsumeManager::GetConsumeInfoList(info->consume_info());
    // The pointer leads into the local cost value and is good for this call only; null is passed
    // when no cost list could be made.
    Hub()->SetConsumes(costLabel_, costItem_, cost ? &*cost : nullptr);
    // The save group serves the first roll as well: its roll button changes caption with the
    // pending state, and the separate engrave group stays hidden.
    SetActive(saveGroup_, true);
    SetActive(engraveGroup_, false);
    SetText(reEngraveLabel_, Text(EStaticStringType::EquipStar, pending ? RollAgainKey : FirstRollKey));
    // Grey only when there is no pending roll; OnSaveEngraveBtn tests the cache again for itself.
    if (saveButton_) saveButton_->SetGray(!pending);
    SetActive(resonateRoot_, true);
    if (resonateEffect_) {
        if (level != 0)
            resonateEffect_->Play();
        else
            resonateEffect_->Stop();
    }
    // Plays on a rise over the stored baseline: from 2 to 4 it plays, from 4 to 4 or down to 2 it
    // does not. Show only reads the baseline, so RecordResonateLevel has to run before the change.
    if (resonateUpEffect_ && level != 0 && level > lastResonateLevel) resonateUpEffect_->Play();
}

// Sends the fly effect to a row of the pending grid. Stop before Play restarts an effect still
// running from the last time. Without the effect object isPlaying stays false, so redraws are not
// held back.
void UIEngravePanel::PlayParticle(std::int32_t row) {
    if (!flyEffect_) return;
    flyEffect_->Stop();
    flyEffect_->Play();
    engine::Vector3 from = engine::Vector3::zero(), to = engine::Vector3::zero();
    if (pendingGrid_) pendingGrid_->GetEngraveParticleTweenPosition(row, from, to);
    // Begin takes only the end point, so the start is set on the tween it returns. Tween and
    // LandFly share FlySeconds, which makes the landing coincide with the end of the move.
    if (TweenPosition* tween = TweenPosition::Begin(flyEffect_->gameObject(), FlySeconds, to)) tween->from = from;
    isPlaying = true;
    StartCoroutine(LandFly());
}

engine::IEnumerator UIEngravePanel::LandFly() {
    co_yield engine::WaitForSeconds{FlySeconds};
    if (flyEffect_) flyEffect_->Stop();
    // Must come before Show, which returns at once while isPlaying is set.
    isPlaying = false;
    Show();
}

// Refreshes just the cost after a change in the bag, without redrawing attributes or effects.
// Unlike Show, it also requires a worn item in the selected row.
void UIEngravePanel::FlushCostItem(const ClientEvent*) {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row || !row->get_PackItem()) return;
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(row->get_EquipType());
    if (!info) return;
    const auto cost = ConsumeManager::GetConsumeInfoList(info->consume_info());
    Hub()->SetConsumes(costLabel_, costItem_, cost ? &*cost : nullptr);
}

void UIEngravePanel::OnItemClick() {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    PackHandleManager::GetInstance()->ShowPlace = 0;
    // An empty slot passes null on to the hub instead of stopping here.
    Hub()->OnShowEquipMessage(row ? row->get_PackItem() : nullptr);
}

// The baseline is taken before the cost check, so a roll that cannot be paid still refreshes it
// but sends nothing to the hub.
void UIEngravePanel::OnEngraveBtn() {
    if (isPlaying || !Hub()->GetSelectEquipItem()) return;
    RecordResonateLevel();
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(SelectedType());
    if (!info || !RollAffordable(*info)) return;
    Hub()->OnEngraveBtn();
}

// Rolling again discards the pending result, so this asks first when that result is better than
// the saved one. Power is compared first and matches second, so at most one question appears.
// Otherwise the roll goes ahead at once.
void UIEngravePanel::OnReEngraveBtn() {
    if (isPlaying || !Hub()->GetSelectEquipItem()) return;
    const std::int32_t type = SelectedType();
    const pb::PBSlotEngrave* s = Hub()->GetSlotEngraveByEquipType(type);
    std::int32_t pendingLevel = 0, pendingMatches = 0;
    Hub()->CheckReplaceEngraveResonateActive(type, s, pendingLevel, pendingMatches);
    const std::int32_t matches = RecordResonateLevel();
    if (!s) return;
    // The dialog may be answered after the panel is gone, so the callback holds a Ref and does
    // nothing when it no longer points to a live panel.
    const auto reEngrave = [self = engine::Ref<UIEngravePanel>(this)] {
        if (self) self->ReEngrave();
    };
    if (s->power_cache() > s->power()) {
        Confirm(Text(EStaticStringType::EquipStar, StrongerLostKey), reEngrave);
    } else if (matches < pendingMatches) {
        Confirm(runtime::Format(Text(EStaticStringType::EquipStar, ResonateLostKey), pendingMatches), reEngrave);
    } else {
        ReEngrave();
    }
}

// Selection and cost are checked here, not before the question, because either can change while
// the dialog is open.
void UIEngravePanel::ReEngrave() {
    if (!Hub()->GetSelectEquipItem()) return;
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(SelectedType());
    if (!info || !RollAffordable(*info)) return;
    Hub()->OnReEngraveBtn();
}

// Saving replaces the current attributes, so this is the mirror of OnReEngraveBtn: it asks when
// the pending roll is worse, first by power, then by matches. An empty cache or a slot without a
// worn item ends it quietly.
void UIEngravePanel::OnSaveEngraveBtn() {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row || !row->get_PackItem()) return;
    const std::int32_t type = row->get_EquipType();
    const pb::PBSlotEngrave* s = Hub()->GetSlotEngraveByEquipType(type);
    if (!s || s->attr_list_cache_size() == 0) return;
    // Captures nothing of the panel, so unlike the roll callback it needs no Ref to be run from
    // the dialog.
    const auto save = [] { Hub()->OnSaveEngraveBtn(); };
    if (s->power_cache() < s->power()) {
        Confirm(Text(EStaticStringType::EquipStar, PowerDropKey), save);
        return;
    }
    std::int32_t pendingLevel = 0, pendingMatches = 0;
    Hub()->CheckReplaceEngraveResonateActive(type, s, pendingLevel, pendingMatches);
    const std::int32_t matches = RecordResonateLevel();
    // With 5 matches saved and 3 pending, the player is asked even though the power is equal or
    // higher. RecordResonateLevel has just stored the level before saving, which lets the next
    // Show notice a rise.
    if (pendingMatches < matches) {
        Confirm(Text(EStaticStringType::EquipStar, ResonateDropKey), save);
        return;
    }
    save();
}

void UIEngravePanel::OnEngraveTipsBtn() { Hub()->OnEngraveTipsBtn(); }

void UIEngravePanel::OnIntroductionBtnClick() {
    // Rule id 0 means there is no rule to show, so the click does nothing.
    if (const std::int32_t id = Hub()->GetRuleId(); id != 0) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

}  // namespace zt
