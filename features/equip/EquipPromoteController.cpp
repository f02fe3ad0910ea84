/*
 * Drives the equipment promotion window: it keeps the slot records, the rows of the left column
 * and the selected row, and turns button presses into requests. An opening method sets
 * promoteType_, refills rows_, which also repairs selectData_, and ends in FreshUIInfo, which
 * shows the window or tells the open one to redraw. Buttons address the piece through selectData_
 * and send through EquipPromoteMsgHandler. The result methods at the end write answers into the
 * kept records and refresh. The Check methods read the same slot records, so a slot not yet filled
 * by UpdatePbSlotData gives no strengthening or engraving hint.
 */
#include "features/equip/EquipPromoteController.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "config/ConfEquip.h"
#include "config/ConfEquipEngraveData.h"
#include "config/ConfEquipGem.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/GemManager.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "richtext/NewUIRichLabel.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "net/MsgCodeManager.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/messages/equip_improve.pb.h"
#include "protocol/records/bag.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
constexpr std::int32_t EquipFamily = 1;
// Item class that colours the text of a slot without a worn piece, see SetEquipPosInfo.
constexpr std::int32_t EmptySlotClass = 6;

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityEquipManager* Worn() { return EntityEquipManager::GetInstance(); }
PackHandleManager* Handle() { return PackHandleManager::GetInstance(); }

// Gathers three null cases into one: no item, no ConfEquip record, or a record without basics.
// Callers need to test only the result.
const ConfEquipBasics* EquipBasicsOf(const PackItemPtr& item) {
    if (!item) return nullptr;
    const ConfEquip* equip = item->GetConfItemData<ConfEquip>();
    return equip ? equip->equip_basics() : nullptr;
}

// An occupation test without an answer counts as not fitting. While there is no user entity
// nothing fits, so SortPackItem then orders by slot alone.
bool MatchesPlayerOccupation(const PackItemPtr& item) {
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    if (!item || !user || !item->GetConfItemData() || !item->GetConfItemData()->item_basiscs()) return false;
    return PackHandleManager::FitsOccupation(item->GetConfItemData()->item_basiscs()->occupations(),
                                             user->get_Occupation())
        .value_or(false);
}
}  // namespace

// Life cycle -------------------------------------------------------------

void EquipPromoteController::Init() {
    rows_.clear();
    pool_.clear();
    SetInited(true);
    Events()->RegisterEvent(SuitChangedEvent, ZT_DELEGATE(this, &EquipPromoteController::OnEquipSuitAfxIdChanged));
}

// Drops the row objects only; the slot records and the selection stay as they are.
void EquipPromoteController::Clear() {
    rows_.clear();
    pool_.clear();
}

// Only raises the flag; the window is not refreshed from here.
void EquipPromoteController::OnEquipSuitAfxIdChanged(const ClientEvent&) { suitChanged = true; }

// Slot data ----------------------------------------------------------------

void EquipPromoteController::UpdatePbSlotData(std::int32_t slotId, const pb::PBSlotData* data) {
    // Creates the entry on first use. slotView_ keeps the address of entry.data, so slots_ must be
    // a container whose elements do not move when others are added.
    SlotEntry& entry = slots_[slotId];
    // Copied into the kept record, so pointers handed out earlier see the change.
    if (data)
        entry.data.CopyFrom(*data);
    else
        entry.data.Clear();
    // Null data empties the record but leaves it in slots_. The getters below then return null,
    // while a pointer handed out earlier still points at a valid, cleared record.
    entry.present = data != nullptr;
    if (entry.present)
        slotView_[slotId] = &entry.data;
    else
        slotView_.erase(slotId);
}

// The result points into the kept record although the method is const, so a write through it
// changes the slot data; ReSetEquipEngraveData relies on that.
pb::PBSlotData* EquipPromoteController::GetSlotDataByEequipType(std::int32_t equipType) const {
    const auto found = slotView_.find(equipType);
    return found == slotView_.end() ? nullptr : found->second;
}

pb::PBSlotStrengthen* EquipPromoteController::GetSlotStrengthenByEquipType(std::int32_t equipType) const {
    pb::PBSlotData* data = GetSlotDataByEequipType(equipType);
    // The has test must come first: mutable_strength() would create an empty message, and the slot
    // would from then on count as having strengthening data. The two getters below follow the same
    // rule.
    return data && data->has_strength() ? data->mutable_strength() : nullptr;
}

pb::PBSlotEngrave* EquipPromoteController::GetSlotEngraveByEquipType(std::int32_t equipType) const {
    pb::PBSlotData* data = GetSlotDataByEequipType(equipType);
    return data && data->has_engrave() ? data->mutable_engrave() : nullptr;
}

pb::PBGemData* EquipPromoteController::GetSlotGemByEquipType(std::int32_t equipType) const {
    pb::PBSlotData* data = GetSlotDataByEequipType(equipType);
    return data && data->has_gem() ? data->mutable_gem() : nullptr;
}

// Opening and switching ------------------------------------------------------

void EquipPromoteController::OpenStrengthenPanel(std::int32_t equipType, std::int32_t, const std::string& opener) {
    promoteType_ = PROMOTE_STRENGTHEN;
    // Strengthening belongs to the slot, so the list has a row for each slot, even without a
    // piece. The refill settles on some selection first, and the requested slot then replaces it
    // if a row has it.
    FreshSelectEquipPromoteData(GetEquipedPosInfo(), equipType);
    FreshUIInfo(true, opener);
}

void EquipPromoteController::OpenEngravePanel(std::int32_t equipType) {
    promoteType_ = PROMOTE_ENGRAVE;
    FreshSelectEquipPromoteData(GetEquipedPosInfo(), equipType);
    FreshUIInfo(true);
}

void EquipPromoteController::OpenGemPanel(std::int32_t equipType, const std::string& opener) {
    promoteType_ = PROMOTE_GEM;
    Handle()->ShowPlace = 1;
    // A slot with a better gem at hand wins over the requested one: asked for slot 3 while the
    // first such row is slot 5, the window opens on slot 5.
    FreshSelectEquipPromoteData1(GetEquipedPosInfo(), equipType);
    FreshUIInfo(true, opener);
}

// The number is a gem type here, not a slot as in the overload above; the first slot whose hole
// takes that type gets selected.
void EquipPromoteController::OpenGemPanel(std::int32_t gemType) {
    promoteType_ = PROMOTE_GEM;
    FreshSelectEquipPromoteDataByGemType(GetEquipedPosInfo(), gemType);
    FreshUIInfo(true);
}

// The returned lists are ignored on purpose, since both calls work by refilling rows_ and the
// selection.
void EquipPromoteController::ListCurrentPlace() {
    if (stampEquipPlace_)
        GetEquipedItems();
    else
        GetPackItems();
}

// Keeps the place chosen last, worn or bag, while the two variants below set it themselves.
void EquipPromoteController::OpenRefinePanel() {
    promoteType_ = PROMOTE_REFINE;
    ListCurrentPlace();
    FreshUIInfo(true);
}

void EquipPromoteController::OpenRefinePanelFromEquipPos(std::int32_t, const std::string& opener) {
    promoteType_ = PROMOTE_REFINE;
    stampEquipPlace_ = true;
    GetEquipedItems();
    FreshUIInfo(true, opener);
}

void EquipPromoteController::OpenRefinePanelFromPack(std::int32_t, const std::string& opener) {
    // Must be set before GetPackItems, which reads it: with the advance mode still in place,
    // pieces without a next stage would be missing from the refine list.
    promoteType_ = PROMOTE_REFINE;
    stampEquipPlace_ = false;
    GetPackItems();
    FreshUIInfo(true, opener);
}

void EquipPromoteController::OpenAdvancePanelFromEquipPos(std::int32_t, const std::string& opener) {
    promoteType_ = PROMOTE_ADVANCE;
    stampEquipPlace_ = true;
    // ShowPlace is 0 for worn and 1 for bag pieces, the reverse of the flag above.
    // EquipStageUpResponse reads it to refill the list from the same place.
    Handle()->ShowPlace = 0;
    GetEquipedItems();
    FreshUIInfo(true, opener);
}

void EquipPromoteController::OpenAdvancePanelFromPack(std::int32_t, const std::string& opener) {
    promoteType_ = PROMOTE_ADVANCE;
    stampEquipPlace_ = false;
    Handle()->ShowPlace = 1;
    GetPackItems();
    FreshUIInfo(true, opener);
}

void EquipPromoteController::OpenAdvancePanel(std::int32_t, std::int32_t) {
    promoteType_ = PROMOTE_ADVANCE;
    // Goes by ShowPlace, not by stampEquipPlace_, and leaves both unchanged.
    if (Handle()->ShowPlace != 0)
        GetPackItems();
    else
        GetEquipedItems();
    FreshUIInfo(true);
}

// Three values must change together: refineOnEquip steers OnReRefineBtn, ShowPlace the refill
// after a stage-up, and stampEquipPlace_ the list filled here. The mode stays, so switching to the
// bag in advance mode still gives the filtered list.
void EquipPromoteController::SwitchStampPlace(bool worn, std::int32_t) {
    refineOnEquip = worn;
    Handle()->ShowPlace = worn ? 0 : 1;
    stampEquipPlace_ = worn;
    ListCurrentPlace();
    FreshUIInfo(true);
}

void EquipPromoteController::OnReStampBtn() {
    // Without a selected row the window keeps its present mode and list.
    if (!GetSelectEquipItem()) return;
    promoteType_ = PROMOTE_REFINE;
    stampEquipPlace_ = true;
    GetEquipedItems();
    FreshUIInfo(true);
}

void EquipPromoteController::SwitchPromoteType(std::int32_t type, std::int32_t) {
    // A type not handled below is still stored, but no list is filled and no refresh sent.
    promoteType_ = type;
    switch (type) {
        // Both types share one list. OpenRefinePanel stores PROMOTE_REFINE, so a switch to stamp
        // ends in refine mode.
        case PROMOTE_STAMP:
        case PROMOTE_REFINE: OpenRefinePanel(); break;
        // The slot is passed by value, so the refill inside cannot change it before it is looked
        // up. Coming from a bag row it is 11, which selects the first slot.
        case PROMOTE_STRENGTHEN: OpenStrengthenPanel(selectData_.equipType); break;
        case PROMOTE_ENGRAVE: OpenEngravePanel(selectData_.equipType); break;
        // The second argument picks the overload that takes a slot; the one with a single number
        // would read it as a gem type.
        case PROMOTE_GEM: OpenGemPanel(selectData_.equipType, std::string()); break;
        case PROMOTE_ADVANCE:
            if (stampEquipPlace_)
                OpenAdvancePanelFromEquipPos();
            else
                OpenAdvancePanelFromPack();
            break;
        default: break;
    }
}

void EquipPromoteController::FreshUIInfo(bool full, const std::string& opener) {
    ZtUIManager* ui = ZtUIManager::GetInstance();
    // An open window gets only the event and the opener is ignored. A hidden one is shown with the
    // opener, and full plays no part. A refresh after a server answer can therefore also open the
    // window.
    if (ui->IsPanelVisible(PromotePanelName)) {
        Events()->PushEvent(FreshEvent, true, 0.0f, full);
        return;
    }
    ui->ShowPanel(PromotePanelName, true, opener);
}

void EquipPromoteController::CloseEquipPromotePanel() {
    // For these openers closing ends the window at once, whatever the mode.
    if (openerPanel == EquipMessageOpener || openerPanel == ResonantRowOpener || openerPanel == PackageOpener) {
        ZtUIManager::GetInstance()->ShowPanel(PromotePanelName, false);
        // Cleared so that a later close is not judged by this opener again.
        openerPanel.clear();
        return;
    }
    // These modes step back to strengthening first, so it takes a second close to hide the window.
    if (promoteType_ == PROMOTE_STAMP || promoteType_ == PROMOTE_REFINE || promoteType_ == PROMOTE_ADVANCE) {
        SwitchPromoteType(PROMOTE_STRENGTHEN);
        return;
    }
    ZtUIManager::GetInstance()->ShowPanel(PromotePanelName, false);
}

// Rows -----------------------------------------------------------------------

void EquipPromoteController::CacheEquipItem(std::int32_t count) {
    // Brings rows_ to exactly count entries while reusing old row objects. A negative count
    // becomes 0 here, as the cast would otherwise turn it into a huge size. Reused rows still hold
    // their former data, so the caller has to call SetData on them.
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    while (rows_.size() + pool_.size() < wanted) rows_.push_back(std::make_shared<EquipItem>());
    // Surplus rows wait in pool_ instead of being freed, and the remaining ones keep their order.
    while (rows_.size() > wanted) {
        pool_.push_back(rows_.front());
        rows_.erase(rows_.begin());
    }
    // The pool cannot run dry here, since the first loop made rows and pool together at least as
    // many as wanted. With 3 rows, 2 pooled and 10 wanted, it adds 5 new rows, and this loop takes
    // the 2 pooled ones.
    while (rows_.size() < wanted) {
        rows_.push_back(pool_.front());
        pool_.erase(pool_.begin());
    }
}

void EquipPromoteController::FillSlotRow(std::size_t index, std::int32_t slot) {
    // The item may be null for an empty slot. Pack type and position are 0 because a worn row is
    // identified by its slot alone.
    rows_[index]->SetData(Worn()->GetEquipItem(slot), EquipItem::WornPlace, slot, 0, 0);
}

const std::vector<EquipItemPtr>& EquipPromoteController::GetEquipedPosInfo() {
    CacheEquipItem(EquipSlotCount);
    // Slots count from 1 and rows from 0, so slot 1 fills row 0.
    for (std::int32_t slot = 1; slot <= EquipSlotCount; ++slot) FillSlotRow(static_cast<std::size_t>(slot - 1), slot);
    SetSelectItem();
    return rows_;
}

// Lists only slots that hold a piece, unlike GetEquipedPosInfo, because refining and advancing
// need an item.
const std::vector<EquipItemPtr>& EquipPromoteController::GetEquipedItems() {
    EntityEquipManager* worn = Worn();
    CacheEquipItem(worn->GetEquipedCount());
    std::size_t index = 0;
    for (const auto& [slot, item] : worn->get_equipItemDic()) {
        // The rows were sized from GetEquipedCount, not from this dictionary, so the index test
        // keeps the write inside rows_ if the two differ.
        if (!item || !item->get_PBItem() || index >= rows_.size()) continue;
        rows_[index++]->SetData(item, EquipItem::WornPlace, slot, 0, 0);
    }
    SetSelectItem();
    return rows_;
}

const std::vector<EquipItemPtr>& EquipPromoteController::GetPackItems() {
    const PackItemList& items = PackDataManager::GetInstance()->GetItemsByFamily(EquipFamily);
    // Sized for the whole family first; the advance filter below shrinks the list again.
    CacheEquipItem(static_cast<std::int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        rows_[i]->SetData(items[i], EquipItem::BagPlace, EquipItem::NoSlot, items[i]->get_PackType(),
                          items[i]->get_Position());
    // Stable, so pieces that compare equal keep the order of the bag list instead of changing
    // places between refreshes.
    std::stable_sort(rows_.begin(), rows_.end(), &EquipPromoteController::SortPackItem);
    if (promoteType_ == PROMOTE_ADVANCE) {
        // Walks from the back so that an erase does not shift rows still to be visited. The test
        // runs before the decrement, so the unsigned index is never used after wrapping: 3 rows
        // give 2, 1, 0.
        for (std::size_t i = rows_.size(); i-- > 0;) {
            if (EquipAdvanceManager::GetInstance()->HasNextAdvance(rows_[i]->get_PackItem())) continue;
            // Filtered rows return to the pool, where the next CacheEquipItem call can pick them
            // up.
            pool_.push_back(rows_[i]);
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Comes last because it must see the final list: a row that was filtered out can no longer
    // stay selected.
    SetSelectItem();
    return rows_;
}

bool EquipPromoteController::SortPackItem(const EquipItemPtr& a, const EquipItemPtr& b) {
    const ConfEquipBasics* basicsA = a ? EquipBasicsOf(a->get_PackItem()) : nullptr;
    const ConfEquipBasics* basicsB = b ? EquipBasicsOf(b->get_PackItem()) : nullptr;
    // Rows without equipment data go to the end. Two such rows compare as equal, which the sort
    // needs for a consistent order.
    if (!basicsA || !basicsB) return basicsA && !basicsB;
    const bool fitsA = MatchesPlayerOccupation(a->get_PackItem());
    const bool fitsB = MatchesPlayerOccupation(b->get_PackItem());
    // Occupation outranks the slot: a fitting piece for slot 7 stands before an unsuitable one for
    // slot 2.
    if (fitsA != fitsB) return fitsA;
    return basicsA->equipment_slot() < basicsB->equipment_slot();
}

void EquipPromoteController::SortEquipItemList() {
    // The selection is kept by value and not by index, so reordering the rows leaves it intact.
    // Rows must not be null here, as both are read without a test.
    std::stable_sort(rows_.begin(), rows_.end(), [](const EquipItemPtr& a, const EquipItemPtr& b) {
        return EquipPromotePredefine::CheckEquipIndex(a->get_EquipType()) <
               EquipPromotePredefine::CheckEquipIndex(b->get_EquipType());
    });
}

// Selection ------------------------------------------------------------------

void EquipPromoteController::SelectEquipItem(std::int32_t equipPlace, std::int32_t equipType, std::int32_t packType,
                                             std::int32_t position) {
    // Stored without checking that a row matches. If none does, GetSelectEquipItem returns null
    // until a refill calls SetSelectItem.
    selectData_ = {equipPlace, equipType, packType, position};
    Events()->PushEvent(SelectEvent, true, 0.0f);
}

void EquipPromoteController::WriteSelection(const EquipItem& row) {
    selectData_ = {row.get_EquipPlace(), row.get_EquipType(), row.get_PackType(), row.get_Position()};
}

// Keeps the selection if a row of the new list still has it and otherwise moves it to the first
// row. It sends no event; the callers refresh the window afterwards.
void EquipPromoteController::SetSelectItem() {
    if (rows_.empty()) {
        // The empty value passes neither test below, so the next list with rows selects its first
        // one.
        selectData_ = SelectEquipPromoteData::Empty();
        return;
    }
    const SelectEquipPromoteData& s = selectData_;
    for (const EquipItemPtr& row : rows_) {
        // Worn rows carry pack type 0, so asking for a non-zero type keeps a bag selection from
        // matching them after a change of place.
        if (s.equipPlace == EquipItem::BagPlace && s.packType != 0 && row->get_PackType() == s.packType &&
            row->get_Position() == s.position)
            return;
        // Bag rows carry type 11, so a selection of worn slot 3 finds no match among them and the
        // first bag row is taken.
        if (s.equipPlace == EquipItem::WornPlace && s.equipType != EquipItem::NoSlot &&
            row->get_EquipType() == s.equipType)
            return;
    }
    WriteSelection(*rows_.front());
}

void EquipPromoteController::FreshSelectEquipPromoteData(const std::vector<EquipItemPtr>& rows,
                                                         std::int32_t equipType) {
    // With no rows, or no row of the requested slot, the selection made by the refill stays. Type
    // 11 names no slot and takes the first row.
    if (rows.empty()) return;
    const EquipItem* chosen = nullptr;
    if (equipType == EquipItem::NoSlot) {
        chosen = rows.front().get();
    } else {
        for (const EquipItemPtr& row : rows)
            if (row->get_EquipType() == equipType) {
                chosen = row.get();
                break;
            }
    }
    if (!chosen) return;
    // The place is written as worn without asking the row, so the rows passed in must be worn
    // slots, as GetEquipedPosInfo delivers them.
    selectData_ = {EquipItem::WornPlace, chosen->get_EquipType(), chosen->get_PackType(), chosen->get_Position()};
}

void EquipPromoteController::FreshSelectEquipPromoteData1(const std::vector<EquipItemPtr>& rows,
                                                          std::int32_t equipType) {
    GemManager* gems = GemManager::GetInstance();
    for (const EquipItemPtr& row : rows) {
        // The slot's gem record may be null and is handed on as it is. The first hit in row order
        // wins.
        if (!gems->IsHaveBetterGem(GetSlotGemByEquipType(row->get_EquipType()), row->get_EquipType())) continue;
        selectData_ = {EquipItem::WornPlace, row->get_EquipType(), row->get_PackType(), row->get_Position()};
        return;
    }
    // With no better gem for any row, the requested slot decides after all.
    FreshSelectEquipPromoteData(rows, equipType);
}

void EquipPromoteController::FreshSelectEquipPromoteDataByGemType(const std::vector<EquipItemPtr>& rows,
                                                                  std::int32_t gemType) {
    if (rows.empty()) return;
    // The first row is the fallback when no slot has a hole of this gem type.
    const EquipItem* chosen = rows.front().get();
    for (const EquipItemPtr& row : rows) {
        const EquipSlot* hole = GemManager::GetInstance()->GetGemHoleData(row->get_EquipType());
        if (hole && hole->gem_type() == gemType) {
            chosen = row.get();
            break;
        }
    }
    selectData_ = {EquipItem::WornPlace, chosen->get_EquipType(), chosen->get_PackType(), chosen->get_Position()};
}

// Returns null when the selection matches no row. Row and selection must agree on the place too,
// which makes this stricter than IsSelect below.
EquipItemPtr EquipPromoteController::GetSelectEquipItem() const {
    for (const EquipItemPtr& row : rows_)
        if (row->IsSelect(selectData_)) return row;
    return nullptr;
}

bool EquipPromoteController::IsSelect(const EquipItem* row) const {
    if (!row) return false;
    // The selection's place picks the comparison: a worn one compares slots, any other compares
    // pack type and position.
    if (selectData_.equipPlace == EquipItem::WornPlace) return row->get_EquipType() == selectData_.equipType;
    return row->get_PackType() == selectData_.packType && row->get_Position() == selectData_.position;
}

PackItemPtr EquipPromoteController::SelectedItem() const {
    const EquipItemPtr row = GetSelectEquipItem();
    // A row for an empty slot counts as no item, so callers get either null or a piece with its
    // record.
    return row && row->get_PackItem() && row->get_PackItem()->get_PBItem() ? row->get_PackItem() : nullptr;
}

// Tips and comparison --------------------------------------------------------

EquipItemPtr EquipPromoteController::GetCompareEquipItem(const EquipItem* row) const {
    if (!row) return nullptr;
    const ConfEquipBasics* basics = EquipBasicsOf(row->get_PackItem());
    if (!basics) return nullptr;
    // The slot comes from the piece's configuration, since a bag row itself only says 11.
    PackItemPtr worn = Worn()->GetEquipItem(basics->equipment_slot());
    if (!worn || !worn->get_PBItem()) return nullptr;
    auto compare = std::make_shared<EquipItem>();
    // A fresh row outside rows_ and the pool, owned by the caller. Type 11 keeps it from being
    // taken for a selected slot.
    compare->SetData(std::move(worn), EquipItem::WornPlace, EquipItem::NoSlot, 0, 0);
    return compare;
}

void EquipPromoteController::OnCompareEquipBtn() {
    const EquipItemPtr row = GetSelectEquipItem();
    if (!row) return;
    Handle()->ShowPlace = 1;
    // Null when nothing is worn in that slot; the panel is then opened with the selected piece
    // alone.
    const EquipItemPtr compare = GetCompareEquipItem(row.get());
    ItemTipsManager::GetInstance()->ShowEquipMessagePanel(true, row->get_PackItem(),
                                                          compare ? compare->get_PackItem() : nullptr, true, true, true,
                                                          true, false);
}

void EquipPromoteController::OnShowEquipMessage(const PackItemPtr& item) {
    if (!item || !item->get_PBItem()) return;
    ItemTipsManager* tips = ItemTipsManager::GetInstance();
    // Types 0 and 11 name no worn slot, so the piece is shown next to what is worn in its slot. A
    // piece with a real slot is shown by itself.
    if (item->get_EquipType() == 0 || item->get_EquipType() == EquipItem::NoSlot) {
        const ConfEquipBasics* basics = EquipBasicsOf(item);
        PackItemPtr worn = basics ? Worn()->GetEquipItem(basics->equipment_slot()) : nullptr;
        tips->ShowEquipMessagePanel(true, item, std::move(worn), false, false, false, false, false);
        return;
    }
    tips->ShowEquipMessagePanel(true, item, nullptr, false, false, true, false, false);
}

bool EquipPromoteController::CheckShowBetterEquip() const {
    const EquipItemPtr row = GetSelectEquipItem();
    if (!row) return false;
    const ConfEquipBasics* basics = EquipBasicsOf(row->get_PackItem());
    if (!basics) return false;
    const auto& worn = Worn()->get_equipItemDic();
    const auto entry = worn.find(basics->equipment_slot());
    // A slot missing from the dictionary gives no hint, while an entry without a piece gives one,
    // as anything beats an empty slot.
    if (entry == worn.end()) return false;
    if (!entry->second || !entry->second->get_PBItem()) return true;
    // Equal power is not better: 500 against a worn 500 gives false.
    return entry->second->get_CombatPower() < row->get_PackItem()->get_CombatPower();
}

// Other operations -------------------------------------------------------------

void EquipPromoteController::SetEquipPosInfo(UILabel* label, std::int32_t equipType, const std::string& text) {
    if (!label) return;
    const PackItemPtr worn = EntityEquipManager::GetInstance()->GetEquipItem(equipType);
    const std::int32_t itemClass = worn && worn->get_PBItem() ? worn->ItemClass() : EmptySlotClass;
    // The colour code goes in front of the text, so the label shows the text in the colour of the
    // worn piece's class.
    label->set_text(PackPredefine::GetClassColorCode(itemClass) + text);
}

std::int32_t EquipPromoteController::GetRuleId() const {
    const ConfEquipPromoteSetting* setting = services::ClientSettings().get_equipPromoteSetting();
    // 0 stands for no rule, both here and for a mode that has none.
    if (!setting) return 0;
    switch (promoteType_) {
        case PROMOTE_STAMP: return setting->stamp_rule_id();
        case PROMOTE_STRENGTHEN: return setting->strengthen_rule_id();
        case PROMOTE_REFINE: return setting->refine_rule_id();
        case PROMOTE_ENGRAVE: return setting->engrave_rule_id();
        case PROMOTE_GEM: return setting->gem_rule_id();
        case PROMOTE_ADVANCE: return setting->advance_rule_id();
        default: return 0;
    }
}

void EquipPromoteController::OnEngraveTipsBtn() {
    ZtUIManager::GetInstance()->ShowPanel(EngraveResonatePanelName, true);
}

// Promotion buttons ------------------------------------------------------------

void EquipPromoteController::OnStrengthenBtn() { EquipPromoteMsgHandler::EquipStrengthenRequest(selectData_.equipType); }

// Names the level to roll again, whereas the plain strengthen request carries only the slot.
void EquipPromoteController::OnReStrengthenBtn(std::int32_t level) {
    EquipPromoteMsgHandler::EquipReStrengthenRequest(selectData_.equipType, level);
}

void EquipPromoteController::OnEngraveBtn() { EquipPromoteMsgHandler::EquipEngraveRequest(selectData_.equipType); }
// Sends the same request as the first engraving; the message does not tell the two apart.
void EquipPromoteController::OnReEngraveBtn() { EquipPromoteMsgHandler::EquipEngraveRequest(selectData_.equipType); }

void EquipPromoteController::OnSaveEngraveBtn() {
    EquipPromoteMsgHandler::EquipReplaceEngraveRequest(selectData_.equipType);
}

void EquipPromoteController::OnFirstStamp() {
    const EquipItemPtr row = GetSelectEquipItem();
    if (!row || !row->get_PackItem() || !row->get_PackItem()->get_PBItem()) return;
    const ConfEquipBasics* basics = EquipBasicsOf(row->get_PackItem());
    if (!basics) return;
    // Checked here because OnReStamp sends without looking at the piece. A refused piece gives a
    // message to the player and no request.
    if (!basics->can_stamp()) {
        MsgCodeManager::GetInstance()->ParseMsg(CannotStampCode, runtime::BoxArray());
        return;
    }
    OnReStamp();
}

void EquipPromoteController::OnReStamp() {
    // Three values identify the piece: a worn one has its slot with pack type and position 0, a
    // bag one has type 11 with its pack and position.
    EquipPromoteMsgHandler::EquipStampRequest(selectData_.packType, selectData_.position, selectData_.equipType);
}

void EquipPromoteController::OnSaveStamp() {
    EquipPromoteMsgHandler::EquipReplaceStampRequest(selectData_.packType, selectData_.position,
                                                     selectData_.equipType);
}

// The slot comes first in this request, while the stamp requests take it last. With refineOnEquip
// set, worn slot 4 sends 4, 0, 0; a bag piece in pack 2 at position 7 sends 11, 2, 7.
void EquipPromoteController::OnReRefineBtn() {
    // A bag row is addressed by its own pack and place whatever the flag says;
    // with pack type 0 the request would name no item.
    if (refineOnEquip && selectData_.equipPlace == EquipItem::WornPlace)
        EquipPromoteMsgHandler::EquipRefineRequest(selectData_.equipType, 0, selectData_.position);
    else
        EquipPromoteMsgHandler::EquipRefineRequest(EquipItem::NoSlot, selectData_.packType, selectData_.position);
}

void EquipPromoteController::OnSaveRefineBtn() {
    const PackItemPtr item = SelectedItem();
    const pb::PBEquipRebuildData* data = item ? item->get_EquipRebuildData() : nullptr;
    if (!data || !data->has_refine()) return;
    // Copied because the dialog answers later, when the player may have selected another row. The
    // lambda holds its own copy, so the request still names the piece that was compared.
    const SelectEquipPromoteData s = selectData_;
    const auto send = [s] { EquipPromoteMsgHandler::EquipReplaceRefineRequest(s.equipType, s.packType, s.position); };
    // A new result at least as strong is saved at once. A weaker one, such as 120 against 150, is
    // sent only after the player agrees in the dialog.
    if (data->refine().power() >= data->power()) {
        send();
        return;
    }
    const std::string text = StaticStringMgr::GetInstance()->GetStaticString(PromptTextType, WeakerRefineKey);
    DialogBoxManager::GetInstance()->ShowCancelAndOK(0, text, std::string(), DialogBoxManager::ParamDelegate(),
                                                     DialogBoxManager::ParamDelegate([send](const runtime::Box&) {
                                                         send();
                                                     }));
}

// Cost display -------------------------------------------------------------------

void EquipPromoteController::SetConsumes(NewUIRichLabel* currencyLabel, UIItemNormalScr* itemSlot,
                                         const std::vector<ConsumeInfo>* consumes) const {
    if (!consumes) return;
    CurrencyDataMgr* money = CurrencyDataMgr::GetInstance();
    // There is one label and one item slot, so with several entries of the same kind the last one
    // stays visible.
    for (const ConsumeInfo& entry : *consumes) {
        const ConfItemBase* record = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry.itemId);
        if (!record || !record->item_basiscs()) continue;
        // An empty text marks an entry that is not a currency, and it goes to the item slot.
        const std::string currency = money->GetCurrencyRichLabel(&entry, false);
        if (currency.empty()) {
            // The slot's owned-and-needed text comes with the item slot widget.
            PackItemHelpFunction::FreshUIPackNormalItem(itemSlot, entry.itemId, entry.count);
            continue;
        }
        // A missing label skips only this entry, so items later in the list still reach their
        // slot.
        if (!currencyLabel) continue;
        // Only the colour prefix depends on this; the amount is shown in both cases.
        const bool enough = money->IsEnoughCurrencyByType(record->item_basiscs()->item_type(), entry.count, false, false);
        currencyLabel->set_text(runtime::Format(CurrencyCostPattern, enough ? "" : ShortageColor, currency));
    }
}

// Improvement tests and red points ----------------------------------------------

bool EquipPromoteController::Affordable(const std::string& consume) const {
    return ItemUtils::IsConsumeEnough(consume, false, false, false);
}

bool EquipPromoteController::CheckCouldStrength(std::int32_t equipType) const {
    // Looks for any level, reached or not, whose roll is below its maximum and whose cost can be
    // paid.
    const pb::PBSlotStrengthen* strength = GetSlotStrengthenByEquipType(equipType);
    if (!strength) return false;
    const std::int32_t cap = ConfStrengthenDataEx::GetStrengthenLevelMax();
    // The cap level itself counts: it can be rolled again like any other.
    for (std::int32_t c = 1; c <= cap; ++c) {
        // Levels count from 1 and rolls from 0. A level without a roll counts as 0: with 2 rolls
        // stored, level 3 reads 0 instead of going past the end.
        const std::int32_t ratio = strength->addtion_ratio_size() >= c ? strength->addtion_ratio(c - 1) : 0;
        if (ratio == ConfStrengthenDataEx::GetStrengthenLevelMaxVal(c)) continue;
        const ConfStrengthenLevel* level = ConfStrengthenDataEx::GetStrengthenLevel(c);
        if (level && Affordable(level->consume_list())) return true;
    }
    return false;
}

bool EquipPromoteController::CheckCouldStrengthOnce(std::int32_t equipType) const {
    const pb::PBSlotStrengthen* strength = GetSlotStrengthenByEquipType(equipType);
    // True only for a slot still at level 0, so it asks about the very first strengthening, unlike
    // CheckCouldStrength.
    if (!strength || strength->strength_level() != 0) return false;
    const ConfStrengthenLevel* first = ConfStrengthenDataEx::GetStrengthenLevel(1);
    return first && Affordable(first->consume_list());
}

bool EquipPromoteController::CheckcCouldIncrease(const PackItemPtr& item) const {
    // Strengthening and gems belong to slots, so a piece of type 11 has nothing to improve here.
    if (!item || item->get_EquipType() == EquipItem::NoSlot) return false;
    const std::int32_t type = item->get_EquipType();
    return CheckCouldStrength(type) || GemManager::GetInstance()->IsHaveBetterGem(GetSlotGemByEquipType(type), type);
}

bool EquipPromoteController::CheckStrengthenPointByEquipType(std::int32_t equipType) const {
    const pb::PBSlotStrengthen* strength = GetSlotStrengthenByEquipType(equipType);
    if (!strength || strength->strength_level() == ConfStrengthenDataEx::GetStrengthenLevelMax()) return false;
    // The second test demands level 0, so the hint shows only for a worn piece in a slot never
    // strengthened; a slot at level 3 gives none.
    return Worn()->IsEquip(equipType) && CheckCouldStrengthOnce(equipType);
}

bool EquipPromoteController::CheckStrengthenPoint() const {
    for (std::int32_t t = 1; t <= EquipSlotCount; ++t)
        if (CheckStrengthenPointByEquipType(t)) return true;
    return false;
}

bool EquipPromoteController::CheckEngravePointByEquipType(std::int32_t equipType) const {
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(equipType);
    const pb::PBSlotEngrave* engrave = GetSlotEngraveByEquipType(equipType);
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    // A slot without an engrave record is not treated as unengraved; it gives no hint at all.
    if (!info || !engrave || !user) return false;
    if (user->get_Attributes()->get_level() < info->open_lev()) return false;
    // Only a first engraving is hinted at: once the slot has attributes, rolling again raises no
    // red point.
    return engrave->attr_list_size() == 0 && Affordable(info->consume_info());
}

bool EquipPromoteController::CheckEngravePoint() const {
    for (std::int32_t t = 1; t <= EquipSlotCount; ++t)
        if (CheckEngravePointByEquipType(t)) return true;
    return false;
}

bool EquipPromoteController::CheckGemPoint() const { return GemManager::GetInstance()->IsShowRedReminder(); }

// Not a pure test: it also stores the result in EquipAdvanceManager, although the method is const.
bool EquipPromoteController::CheckAdvancePoint() const {
    EquipAdvanceManager* advance = EquipAdvanceManager::GetInstance();
    for (std::int32_t t = 1; t <= EquipSlotCount; ++t) {
        const PackItemPtr item = Worn()->GetEquipItem(t);
        if (!item || !item->get_PBItem() || !advance->CanAdvance(item, true)) continue;
        advance->SetEquipAdvanceRedPoint(true);
        // One piece is enough, so the search ends here. The answer is still false if the player
        // has already seen the point.
        return advance->HasEquipAdvanceRedPoint();
    }
    advance->SetEquipAdvanceRedPoint(false);
    return false;
}

bool EquipPromoteController::CheckShowPoint() const {
    // Evaluation stops at the first hit, so the advance flag is updated only when the three tests
    // before it fail. Code that needs that flag fresh should call CheckAdvancePoint itself.
    return CheckStrengthenPoint() || CheckGemPoint() || CheckEngravePoint() || CheckAdvancePoint();
}

// Resonance ----------------------------------------------------------------------

std::int32_t EquipPromoteController::GetCurStrengthenResonantLev(std::int32_t& fullCount) const {
    fullCount = 0;
    // Start value for the minimum, returned unchanged when no slot has strengthening data. Slots
    // at levels 5, 3 and 8 give 3; a slot without a record is left out.
    std::int32_t level = 100;
    for (std::int32_t t = 1; t <= EquipSlotCount; ++t) {
        const pb::PBSlotStrengthen* strength = GetSlotStrengthenByEquipType(t);
        if (!strength) continue;
        level = std::min(level, strength->strength_level());
        // Bounds the loop by both numbers, so the index j - 1 stays inside the rolls: level 5 with
        // 3 rolls stored checks steps 1 to 3.
        const std::int32_t reached = std::min(strength->strength_level(), strength->addtion_ratio_size());
        // Each step is compared with its own level's full roll.
        for (std::int32_t j = 1; j <= reached; ++j) {
            const ConfStrengthenLevel* record = ConfStrengthenDataEx::GetStrengthenLevel(j);
            // back() on an empty rule list is undefined, hence the test. The last rule holds the
            // full roll of the level.
            if (!record || record->rule().empty()) continue;
            if (strength->addtion_ratio(j - 1) == record->rule().back().addtion_ratio()) ++fullCount;
        }
    }
    return level;
}

std::int32_t EquipPromoteController::GetNextLevelProgress(std::int32_t level) const {
    std::int32_t count = 0;
    for (std::int32_t t = 1; t <= EquipSlotCount; ++t) {
        const pb::PBSlotStrengthen* strength = GetSlotStrengthenByEquipType(t);
        // Strictly above: for slots at levels 5, 3 and 8 and level 3 the progress is 2.
        if (strength && strength->strength_level() > level) ++count;
    }
    return count;
}

namespace {
// Counts the attributes of the slot's resonance kind and finds the last
// threshold reached; -1 when the slot or its settings are missing.
std::int32_t CountResonance(std::int32_t equipType,
                            const google::protobuf::RepeatedPtrField<pb::PBSlotEngraveAttr>& attrs,
                            std::int32_t& reached) {
    reached = 0;
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(equipType);
    if (!info) return -1;
    std::int32_t n = 0;
    for (const pb::PBSlotEngraveAttr& attr : attrs)
        if (attr.bg_type() == info->resonate_type()) ++n;
    // The loop does not stop at a hit, so the thresholds must be in ascending order. With 2, 4 and
    // 6 and n of 5 it ends with 4; a result of 0 means none is reached.
    for (const ConfEngraveResonate& threshold : info->resonate())
        if (threshold.count() <= n) reached = threshold.count();
    return n;
}
}  // namespace

std::int32_t EquipPromoteController::CheckEngraveResonateActive(std::int32_t equipType,
                                                                const pb::PBSlotEngrave* engrave,
                                                                std::int32_t& reached) const {
    reached = 0;
    if (!engrave) return 0;
    const std::int32_t n = CountResonance(equipType, engrave->attr_list(), reached);
    // Missing settings are reported as 0 matches, so the caller never sees the -1.
    return n < 0 ? 0 : n;
}

bool EquipPromoteController::CheckReplaceEngraveResonateActive(std::int32_t equipType,
                                                               const pb::PBSlotEngrave* engrave,
                                                               std::int32_t& reached, std::int32_t& matches) const {
    reached = 0;
    matches = 0;
    if (!engrave) return false;
    // Counts the cached attributes, those that would replace the current ones, where the method
    // above counts the current list.
    const std::int32_t n = CountResonance(equipType, engrave->attr_list_cache(), reached);
    matches = n < 0 ? 0 : n;
    // True only when a threshold is reached; matches can be above 0 with a false result.
    return reached != 0;
}

std::int32_t EquipPromoteController::GetResonateIndex(std::int32_t equipType, std::int32_t count) const {
    const std::vector<ConfEngraveResonate>* list = ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(equipType);
    if (!list) return 0;
    // The count must equal a threshold exactly. The answer 0 means the first threshold or no
    // match, so callers cannot tell the two apart.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].count() == count) return static_cast<std::int32_t>(i);
    return 0;
}

std::string EquipPromoteController::GetEngraveResonateColor(std::int32_t equipType, std::int32_t count) const {
    const std::vector<ConfEngraveResonate>* list = ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(equipType);
    if (!list) return {};
    // Colours start at class 2: the first threshold takes class 2, the third class 4. No match
    // gives an empty text, which adds no colour.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].count() == count) return PackPredefine::GetClassColorCode(static_cast<std::int32_t>(i) + 2);
    return {};
}

// Results ------------------------------------------------------------------------

void EquipPromoteController::NoteRebuildTarget(std::int32_t equipPos, std::int32_t packType, std::int32_t position) {
    // Kept apart from the selection, so an answer reaches the noted piece even if the player has
    // moved to another row. The note stays until the next one replaces it.
    rebuildTarget_ = RebuildTarget{equipPos, packType, position};
}

PackItemPtr EquipPromoteController::FindRebuildTarget() const {
    // With no target noted, the selected piece is taken.
    if (!rebuildTarget_) return SelectedItem();
    const RebuildTarget& t = *rebuildTarget_;
    // A number within the slot range means a worn piece. Anything else, such as 11, is looked up
    // in the bag by pack type and position.
    PackItemPtr item = t.equipPos >= 1 && t.equipPos <= EquipSlotCount
                           ? Worn()->GetEquipItem(t.equipPos)
                           : PackDataManager::GetInstance()->GetPackItem(t.packType, t.position);
    return item && item->get_PBItem() ? item : nullptr;
}

void EquipPromoteController::ReSetEquipRebuildData(const pb::PBEquipRebuildData& data) {
    // If the piece is gone the data is dropped, but the window is refreshed all the same.
    if (const PackItemPtr item = FindRebuildTarget()) item->set_EquipRebuildData(data);
    FreshUIInfo(false);
}

void EquipPromoteController::ReSetEquipEngraveData(std::int32_t slotId, const pb::PBSlotEngrave* engrave) {
    // Writes straight into the kept slot record. Null removes the engraving, after which
    // GetSlotEngraveByEquipType returns null; a slot without a record is left alone.
    if (pb::PBSlotData* data = GetSlotDataByEequipType(slotId)) {
        if (engrave)
            data->mutable_engrave()->CopyFrom(*engrave);
        else
            data->clear_engrave();
    }
    FreshUIInfo(false);
}

void EquipPromoteController::EquipStageUpResponse(const pb::PBMsgS2CEquipUpStageResponse& msg) {
    // The meaning of equip_pos depends on the pack: a slot number for the worn pack, a position
    // within the pack otherwise.
    const PackItemPtr item = msg.equippack() == pb::E_PACK_EQUIP
                                 ? Worn()->GetEquipItem(msg.equip_pos())
                                 : PackDataManager::GetInstance()->GetPackItem(msg.equippack(), msg.equip_pos());
    if (!item) return;
    // Tested before the mutable calls, which would otherwise create equipment data on an item that
    // has none.
    if (item->get_PBItem() && item->GetPBEquipObj()) {
        pb::PBEquipObj* equip = item->get_PBItem()->mutable_item_extend()->mutable_equip();
        equip->set_stage(msg.stage());
        // An answer without rebuild data removes the old data, so attributes of the former stage
        // do not linger on the piece.
        if (msg.has_rebuild_data())
            equip->mutable_rebuild_data()->CopyFrom(msg.rebuild_data());
        else
            equip->clear_rebuild_data();
        const std::string name =
            runtime::Format(StageUpNamePattern, PackPredefine::GetClassColorCode(item->ItemClass()), item->ItemName());
        MsgCodeManager::GetInstance()->ParseMsg(StageUpCode, name, std::to_string(msg.stage()));
    }
    // The rows are filled again because in advance mode a bag piece that reached its last stage
    // drops out of the list, and the selection then moves to the first row. Hence the full refresh
    // for the bag and a partial one for worn pieces.
    if (Handle()->ShowPlace != 0) {
        GetPackItems();
        FreshUIInfo(true);
    } else {
        GetEquipedItems();
        FreshUIInfo(false);
    }
}

}  // namespace zt
