/*
 * Fills the rows of the equipment column from the list held by EquipPromoteController and sends
 * clicks back to it as a selection. On each fill a row looks up its entry by index, copies the
 * four values that identify it, draws the slot widget and sets the click callback. The two row
 * classes share the lookup, copy and selection helpers. UIEquipViewItem also listens for the
 * reminder event, so its mark can change without a refill, while UIEquipStampViewItem changes only
 * when it is filled.
 */
#include "features/equip/UIEquipViewItem.h"

#include "core/services/GameHost.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/GemManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIEquipViewItem, UIListItem) {}
ZT_SCRIPT(UIEquipStampViewItem, UIListItem) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }

// The hub's entry at a row's index; null (with a warning for an empty one)
// when there is none to show.
EquipItemPtr EntryAt(std::int32_t index) {
    const std::vector<EquipItemPtr>& items = Hub()->get_EquipItemList();
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) return nullptr;
    EquipItemPtr entry = items[static_cast<std::size_t>(index)];
    if (!entry) engine::Debug::LogWarning("equipment row " + std::to_string(index) + ": the hub's entry is empty");
    return entry;
}

// A template because the two row classes have the same four fields but no common base that
// declares them.
template <class Row>
void CopyIdentity(Row& row, const EquipItem& entry) {
    row.EquipPlace = entry.get_EquipPlace();
    row.EquipType = entry.get_EquipType();
    row.PackType = entry.get_PackType();
    row.Position = entry.get_Position();
}

// Selects by the copied values and not by index, so a click still means the entry the row was
// filled with, even if the hub's list has changed since.
template <class Row>
void Select(const Row& row) {
    Hub()->SelectEquipItem(row.EquipPlace, row.EquipType, row.PackType, row.Position);
}
}  // namespace

void UIEquipViewItem::Awake() { RegisterEvent(); }

void UIEquipViewItem::OnDestroy() {
    // When the host is no longer running the removal is skipped, so ClientEventManager is not
    // asked for at that point.
    if (services::GameHost().running()) UnRegisterEvent();
}

void UIEquipViewItem::RegisterEvent() {
    ClientEventManager::GetInstance()->RegisterEvent(RedReminderEvent,
                                                     ZT_DELEGATE(this, &UIEquipViewItem::OnRedReminderEvent));
}

// Names the same event, object and method as RegisterEvent; change the two together.
void UIEquipViewItem::UnRegisterEvent() {
    ClientEventManager::GetInstance()->UnRegisterEvent(RedReminderEvent,
                                                       ZT_DELEGATE(this, &UIEquipViewItem::OnRedReminderEvent));
}

void UIEquipViewItem::OnInitItem() {
    EquipItemPtr entry = EntryAt(index);
    if (!entry) return;
    CopyIdentity(*this, *entry);
    // A row can be filled more than once, so an existing slot component is reused and one is added
    // only the first time.
    slot_ = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(gameObject(), SlotPath);
    if (!slot_) return;
    const bool selected = Hub()->IsSelect(entry.get());
    PackItemHelpFunction::FreshUINormalItemByEquipItem(slot_, entry.get(), entry->get_EquipType(), false, selected);
    // The callback holds the row by plain pointer, so it must not be called after the row is gone.
    slot_->SetScrButtonCallBack([this](std::int32_t value) { OnNormalItemClick(value); });
    slot_->SetScrMemberInfo(SelectedMember, selected, "", false);
    // Sets the reminder at once, so a newly filled row does not wait for the next event.
    OnRedReminderRefresh();
}

void UIEquipViewItem::OnRedReminderRefresh() {
    const std::vector<EquipItemPtr>& items = Hub()->get_EquipItemList();
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) return;
    const EquipItemPtr& entry = items[static_cast<std::size_t>(index)];
    // The event can arrive before the row has been filled, when slot_ is still null.
    if (!entry || !slot_) return;
    EquipPromoteController* hub = Hub();
    const std::int32_t type = entry->get_EquipType();
    bool reminder = false;
    switch (hub->get_PromoteType()) {
        case PROMOTE_GEM:
            // The gem kind compares with the gem now in the slot; the other two kinds ask the hub
            // by equipment type alone.
            reminder = GemManager::GetInstance()->IsHaveBetterGem(hub->GetSlotGemByEquipType(type), type);
            break;
        case PROMOTE_STRENGTHEN: reminder = hub->CheckStrengthenPointByEquipType(type); break;
        case PROMOTE_ENGRAVE: reminder = hub->CheckEngravePointByEquipType(type); break;
        // Other promotion kinds have no reminder here, so the mark is left untouched.
        default: return;
    }
    // False is written as well as true, which clears a reminder that no longer applies.
    slot_->SetScrMemberInfo(RedReminderMember, reminder, "", false);
}

void UIEquipViewItem::OnNormalItemClick(std::int32_t) { Select(*this); }

void UIEquipStampViewItem::OnInitItem() {
    EquipItemPtr entry = EntryAt(index);
    if (!entry) return;
    CopyIdentity(*this, *entry);
    engine::GameObject* go = gameObject();
    slot_ = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(go, SlotPath);
    name_ = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(go, NamePath);
    level_ = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(go, LevelPath);
    if (!slot_) return;
    const bool selected = Hub()->IsSelect(entry.get());
    PackItemHelpFunction::FreshUINormalItemByEquipItem(slot_, entry.get(), entry->get_EquipType(), false, selected);
    slot_->SetScrButtonCallBack([this](std::int32_t value) { OnNormalItemClick(value); });
    const PackItemPtr& item = entry->get_PackItem();
    if (Hub()->get_PromoteType() == PROMOTE_ADVANCE && EquipAdvanceManager::GetInstance()->CanAdvance(item, true))
        slot_->SetScrMemberInfo(CanAdvanceMember, true, "", false);
    // Stage, name and level all come from the item, so an entry without one ends here with only
    // its slot drawn.
    if (!item) return;
    StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
    slot_->SetScrMemberInfo(
        StageMember, true, runtime::Format(texts->GetStaticString(StageTextType, StageKey), item->GetCurAdvanceStage()),
        false);
    // The colour is a code placed in front of the name, so it is part of the label's text.
    if (name_) name_->set_text(PackPredefine::GetClassColorCode(item->ItemClass()) + item->ItemName());
    if (level_) {
        std::string text =
            texts->GetStaticString(PackPredefine::BagTexts, ePackStaticKeyName(ePackStaticKey::UseLevel));
        // Replaces the first placeholder only: "Lv {value}" with level 30 becomes "Lv 30". A text
        // without the placeholder is shown as it is.
        if (const auto at = text.find(LevelPlaceholder); at != std::string::npos)
            text.replace(at, std::char_traits<char>::length(LevelPlaceholder), std::to_string(item->Lv()));
        level_->set_text(text);
    }
}

void UIEquipStampViewItem::OnNormalItemClick(std::int32_t) { Select(*this); }

}  // namespace zt
