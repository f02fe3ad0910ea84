/*
 * Runs the melting of bag equipment, from picking candidates to sending the request. OnInit builds
 * the candidate list, empties the six slots and subscribes to bag refreshes, which rebuild the
 * list. Adding or removing a piece merges the gains again before the slot event goes out, so
 * listeners read matching data. Cost and gains both come from the furnace row that FindRow selects
 * by class, level and stage. SendEquipFurnace compares the slots with the bag once more and sends
 * only when every occupied slot still matches.
 */
#include "features/equip/FurnaceMgr.h"

#include <algorithm>
#include <limits>

#include "config/ConfEquip.h"
#include "config/ConfFriend.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/FurnaceMgrHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

const ConfItemBase* ItemRow(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
}
}  // namespace

// GainItem ----------------------------------------------------------------------

GainItemPtr GainItem::Create(const ConsumeInfo* info, bool bind) {
    if (!info) return nullptr;
    auto gain = std::make_shared<GainItem>();
    gain->templateId = info->itemId;
    gain->confItemBase = ItemRow(info->itemId);
    gain->bindFlag = bind;
    gain->count = info->count;
    return gain;
}

GainItemPtr GainItem::Create(std::string_view consumeText, bool bind) {
    const auto entries = ConsumeManager::GetConsumeInfoList(consumeText);
    if (!entries || entries->empty()) return nullptr;
    return Create(&entries->front(), bind);
}

GainItemPtr GainItem::op_Addition(const GainItemPtr& a, const GainItemPtr& b) {
    // The sum is written into the first gain itself, so whoever shares it sees the new count.
    // Different templates leave it unchanged, and the bind flags are not compared here;
    // GainItemListContains does that first.
    if (a && b && a->templateId == b->templateId) a->count += b->count;
    return a;
}

std::string GainItem::ToString() const {
    if (!confItemBase || !confItemBase->item_client()) return "GainItem";
    StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
    std::string bindText;
    // Only unbound gains get the extra word; for bound ones the second argument of the line stays
    // empty.
    if (!bindFlag)
        bindText = runtime::Format(texts->GetStaticString(TextType, UnboundKey),
                                   texts->GetStaticString(UnboundWordType, UnboundWordKey));
    return runtime::Format(texts->GetStaticString(TextType, LineKey), confItemBase->item_client()->_ui_name(), bindText,
                           count);
}

// Life cycle ---------------------------------------------------------------------

FurnaceMgr::FurnaceMgr() { packType = 1; }

void FurnaceMgr::OnInit() {
    GetSortedEquipItems();
    InitSelectedItemDict();
    EquipClassList = {pb::ITEM_COLOR_PURPLE};
    Events()->RegisterEvent(BagRefreshEvent, ZT_DELEGATE(this, &FurnaceMgr::OnPackageUpdate));
}

// Candidates and slots -------------------------------------------------------------

const PackItemList& FurnaceMgr::GetSortedEquipItems() {
    // The member list is refilled in place and returned by reference, so a later call changes what
    // an earlier caller holds. Clearing first means an empty bag also leaves an empty list.
    EquipItemList.clear();
    const PackItemList& bagEquipment = Singleton<PackDataManager>::GetInstance()->GetItemsByPackTypeAndFamily(
        packType, pb::ITEM_FAMILY_EQUIPMENT);
    if (bagEquipment.empty()) return EquipItemList;
    // CanRefine refuses null pieces, which is why the comparison below can read ItemClass without
    // a check.
    std::optional<PackItemList> candidates = GetCanRefinePackItemFromList(&bagEquipment);
    if (!candidates) return EquipItemList;
    // Any order of equal classes will do; stable keeps redraws steady.
    std::stable_sort(candidates->begin(), candidates->end(),
                     [](const PackItemPtr& a, const PackItemPtr& b) { return a->ItemClass() < b->ItemClass(); });
    for (PackItemPtr& item : *candidates)
        if (item) EquipItemList.push_back(std::move(item));
    return EquipItemList;
}

std::optional<PackItemList> FurnaceMgr::GetCanRefinePackItemFromList(const PackItemList* items) {
    // No input gives nullopt, while input without a single meltable piece gives an empty list.
    if (!items || items->empty()) return std::nullopt;
    PackItemList kept;
    for (const PackItemPtr& item : *items)
        if (CanRefine(item)) kept.push_back(item);
    return kept;
}

PackItemPtr FurnaceMgr::GetEquipItemByPos(std::int32_t pos) const {
    for (const PackItemPtr& item : EquipItemList)
        if (item->get_Position() == pos) return item;
    return nullptr;
}

std::optional<PackItemList> FurnaceMgr::SomeClassEquip() const {
    if (EquipItemList.empty()) return std::nullopt;
    PackItemList found;
    for (const PackItemPtr& item : EquipItemList)
        if (std::find(EquipClassList.begin(), EquipClassList.end(), item->ItemClass()) != EquipClassList.end())
            found.push_back(item);
    return found;
}

void FurnaceMgr::set_SelectedItemDict(const SlotMap& slots) {
    SelectedItemDict = slots;
    // The serials are stored beside the pieces so that SendEquipFurnace can notice a piece whose
    // serial has changed since; an empty slot keeps 0.
    for (int i = 0; i < SlotCount; ++i) selectedSerials_[i] = slots[i] ? slots[i]->SerialID() : 0;
}

void FurnaceMgr::InitSelectedItemDict() {
    SelectedItemDict = {};
    selectedSerials_ = {};
    SaveGainItemDict();
    Events()->PushEvent(SlotChangedEvent, false, 0.0f, AllSlots);
}

void FurnaceMgr::SlotChanged(std::uint8_t slot) {
    SaveGainItemDict();
    Events()->PushEvent(SlotChangedEvent, false, 0.0f, slot);
}

std::uint8_t FurnaceMgr::SelectedItemDictAdd(const PackItemPtr& item) {
    if (!item) return AllSlots;
    for (std::uint8_t i = 0; i < SlotCount; ++i) {
        // The lowest free slot is taken, so a gap left by a removal is filled before later slots.
        // With none free the answer is AllSlots, one past the last index 5.
        if (SelectedItemDict[i]) continue;
        SelectedItemDict[i] = item;
        selectedSerials_[i] = item->SerialID();
        SlotChanged(i);
        return i;
    }
    return AllSlots;
}

std::uint8_t FurnaceMgr::SelectedItemDictRemove(const PackItemPtr& item) {
    if (!item) return AllSlots;
    for (std::uint8_t i = 0; i < SlotCount; ++i) {
        // Pieces are matched by bag position, not by pointer, so another object for the same
        // position also finds its slot.
        if (!SelectedItemDict[i] || SelectedItemDict[i]->get_Position() != item->get_Position()) continue;
        SelectedItemDict[i] = nullptr;
        selectedSerials_[i] = 0;
        SlotChanged(i);
        return i;
    }
    return AllSlots;
}

std::uint8_t FurnaceMgr::SelectedItemDictNullCount() const {
    return static_cast<std::uint8_t>(std::count(SelectedItemDict.begin(), SelectedItemDict.end(), nullptr));
}

bool FurnaceMgr::SelectedItemDictContains(const PackItemPtr& item) const {
    if (!item) return false;
    return std::any_of(SelectedItemDict.begin(), SelectedItemDict.end(), [&](const PackItemPtr& held) {
        return held && held->get_Position() == item->get_Position();
    });
}

// Refine rules -----------------------------------------------------------------------

const ConfFurnace* FurnaceMgr::get_FurnaceConfig() {
    // Looked up on first need and then kept; a failed lookup leaves null, so the next call tries
    // again.
    if (!FurnaceConfig)
        FurnaceConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFurnace>(ConfigName, "FurnaceMgr");
    return FurnaceConfig;
}

const std::vector<ConfEquipRefineInfo>* FurnaceMgr::get__confEquipRefineList() {
    const ConfFurnace* config = get_FurnaceConfig();
    if (!config || !config->equip_furnace()) return nullptr;
    return &config->equip_furnace()->equip();
}

const ConfEquipRefineInfo* FurnaceMgr::FindRow(const PackItem& item, bool withStage) {
    const auto* rows = get__confEquipRefineList();
    if (!rows) return nullptr;
    const std::int32_t itemClass = item.ItemClass();
    const std::int32_t level = item.Lv();
    const std::int32_t stage = withStage ? item.GetCurAdvanceStage() : 0;
    for (const ConfEquipRefineInfo& row : *rows) {
        // Reaching level_floor is enough but level_upper is already outside: 10 and 20 accept
        // levels 10 to 19. The stage limits below are both inclusive, so 0 and 3 accept 0 to 3.
        // The first fitting row wins, which makes the order of the rows matter when ranges
        // overlap.
        if (row.equip_class() != itemClass || level < row.level_floor() || level >= row.level_upper()) continue;
        if (withStage && (stage < row.stage_floor() || stage > row.stage_upper())) continue;
        return &row;
    }
    return nullptr;
}

bool FurnaceMgr::CanRefine(const PackItemPtr& item) {
    if (!item || item->FamilyType() != pb::ITEM_FAMILY_EQUIPMENT) return false;
    // The stage is left out here, so a piece can be a candidate and still have no row in
    // GetConsumeOutputStr, which then returns an empty text.
    return FindRow(*item, false) != nullptr;
}

std::string FurnaceMgr::GetConsumeOutputStr(const PackItemPtr& item, bool consume) {
    if (!item) return {};
    const ConfEquipRefineInfo* row = FindRow(*item, true);
    if (!row) return {};
    return consume ? row->consume_list() : row->output();
}

// Cost and gains ------------------------------------------------------------------------

std::int64_t FurnaceMgr::GetCost() {
    std::int64_t cost = 0;
    for (const PackItemPtr& piece : SelectedItemDict) {
        if (!piece) continue;
        // Only the first entry of each piece's consume text counts: two pieces whose first entries
        // hold 300 and 200 give 500.
        if (GainItemPtr first = GainItem::Create(GetConsumeOutputStr(piece, true), piece->Bind())) cost += first->count;
    }
    return cost;
}

std::int32_t FurnaceMgr::GetConsumeType() {
    for (const PackItemPtr& piece : SelectedItemDict) {
        if (!piece) continue;
        GainItemPtr first = GainItem::Create(GetConsumeOutputStr(piece, true), piece->Bind());
        // The first occupied slot whose cost entry has an item row with basics decides the type
        // for the whole melt; without one, SilverType is the default.
        if (first && first->confItemBase && first->confItemBase->item_basiscs())
            return first->confItemBase->item_basiscs()->item_type();
    }
    return SilverType;
}

bool FurnaceMgr::IsCurrencyEnough(bool showMessage, bool showShop) {
    const std::int64_t cost = GetCost();
    // The check takes a 32-bit count: a larger sum stays unaffordable.
    const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(cost, std::numeric_limits<std::int32_t>::max()));
    for (const PackItemPtr& piece : SelectedItemDict) {
        if (!piece) continue;
        // The first entry, as the cost counts it.
        const auto entries = ConsumeManager::GetConsumeInfoList(GetConsumeOutputStr(piece, true));
        if (!entries || entries->empty()) continue;
        // The full cost, not the share of this piece, is checked against the item of the piece's
        // first entry, and the first check that succeeds is enough. With no occupied slot the
        // answer is false.
        if (ItemUtils::IsConsumeEnough(entries->front().itemId, count, showMessage, showShop)) return true;
    }
    return false;
}

void FurnaceMgr::SaveGainItemDict() {
    GainItemList.clear();
    for (const PackItemPtr& piece : SelectedItemDict) {
        if (!piece) continue;
        const auto entries = ConsumeManager::GetConsumeInfoList(GetConsumeOutputStr(piece, false));
        if (!entries) continue;
        // Unlike the cost, every entry of the output text is used. Two bound pieces giving 3 and 5
        // of one template make a single line of 8; a bound and an unbound piece make two lines.
        for (const ConsumeInfo& entry : *entries) {
            GainItemPtr gain = GainItem::Create(&entry, piece->Bind());
            if (!GainItemListContains(gain)) GainItemList.push_back(std::move(gain));
        }
    }
}

// More than a test: a match adds the new count to the held line, so asking twice with the same
// gain counts it twice. False tells SaveGainItemDict to append the gain.
bool FurnaceMgr::GainItemListContains(const GainItemPtr& gain) {
    if (!gain) return false;
    for (const GainItemPtr& held : GainItemList) {
        if (held->templateId != gain->templateId || held->bindFlag != gain->bindFlag) continue;
        GainItem::op_Addition(held, gain);
        return true;
    }
    return false;
}

// Equipment checks --------------------------------------------------------------------------

bool FurnaceMgr::MatchOccupations(std::string_view occupations) {
    // An unsigned 32-bit number in base 2: at most 32 binary digits.
    std::uint32_t number = 0;
    if (occupations.empty() || occupations.size() > 32) {
        engine::Debug::LogError("FurnaceMgr: occupations \"" + std::string(occupations) + "\" are not a 32-bit base-2 number");
        return false;
    }
    for (char digit : occupations) {
        if (digit != '0' && digit != '1') {
            engine::Debug::LogError("FurnaceMgr: occupations \"" + std::string(occupations) + "\" are not a base-2 number");
            return false;
        }
        number = (number << 1) | static_cast<std::uint32_t>(digit - '0');
    }
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return false;
    const int occupation = user->get_Occupation();
    // Bit 0 is never tested; past bit 31 no occupation fits.
    if (occupation < 1 || occupation > 32) return false;
    // An occupation is counted in digits to the left of the last one: "0110" is 6, shifted right
    // it is 3, and its bits 0 and 1 admit occupations 1 and 2. The range test above also keeps the
    // shift count within 0 to 31, as the language requires for a 32-bit value.
    return ((number >> 1) & (std::uint32_t{1} << (occupation - 1))) != 0;
}

bool FurnaceMgr::EquipOccupationMatchPlayer(const PackItemPtr& item) {
    const ConfItemBase* row = item ? item->GetConfItemData() : nullptr;
    if (!row || !row->item_basiscs()) return false;
    return MatchOccupations(row->item_basiscs()->occupations());
}

bool FurnaceMgr::EquipOccupationMatchPlayer(std::int32_t templateId) {
    const ConfItemBase* row = ItemRow(templateId);
    if (!row || !row->item_basiscs()) return false;
    return MatchOccupations(row->item_basiscs()->occupations());
}

PackItemPtr FurnaceMgr::GetEquipedByPackItem(const PackItemPtr& item) {
    if (!item) return nullptr;
    const auto* equip =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfEquip>(item->TplID(), true);
    if (!equip || !equip->equip_basics()) return nullptr;
    return Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(equip->equip_basics()->equipment_slot());
}

std::int8_t FurnaceMgr::IsBetterThanEquiped(const PackItemPtr& item) {
    // A null item is already turned away here, which lets the last line read its power unchecked.
    if (!EquipOccupationMatchPlayer(item)) return 0;
    const PackItemPtr worn = GetEquipedByPackItem(item);
    if (!worn) return 1;
    return worn->get_CombatPower() < item->get_CombatPower() ? 1 : -1;
}

bool FurnaceMgr::HasBetter() const {
    return std::any_of(SelectedItemDict.begin(), SelectedItemDict.end(),
                       [](const PackItemPtr& piece) { return piece && IsBetterThanEquiped(piece) >= 1; });
}

// Request and response -------------------------------------------------------------------------

bool FurnaceMgr::SendEquipFurnace() {
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    bool stale = false;
    for (int i = 0; i < SlotCount; ++i) {
        const PackItemPtr& piece = SelectedItemDict[i];
        if (!piece) continue;
        const PackItemPtr lying = bag->GetPackItem(packType, piece->get_Position());
        // Both tests are needed: the pointer shows that the position still holds this object, and
        // the serial that the object still stands for the piece that was chosen.
        if (lying == piece && piece->SerialID() == selectedSerials_[i]) continue;
        engine::Debug::LogWarning("FurnaceMgr: slot " + std::to_string(i) + " held the piece at position " +
                                  std::to_string(piece->get_Position()) + ", which has left the bag; the slot is emptied");
        SelectedItemDict[i] = nullptr;
        selectedSerials_[i] = 0;
        stale = true;
    }
    // All slots are checked before stopping, so one call empties every stale slot and raises a
    // single event; the remaining pieces stay selected for another try.
    if (stale) {
        SlotChanged(AllSlots);
        return false;
    }
    std::vector<std::int32_t> positions;
    for (const PackItemPtr& piece : SelectedItemDict)
        if (piece) positions.push_back(piece->get_Position());
    // The request names pieces by pack and position alone, which is why the check against the bag
    // has to come first.
    FurnaceMgrHandler::SendEquipFurnace(packType, positions);
    return true;
}

void FurnaceMgr::OnEquipFurnaceResponse() { Events()->PushEvent(MeltSucceededEvent, false, 0.0f); }

void FurnaceMgr::OnPackageUpdate(const ClientEvent&) {
    GetSortedEquipItems();
    // The list is rebuilt even with the panel closed, so it is current when the panel opens; the
    // event is pushed only for a visible panel.
    if (ZtUIManager::GetInstance()->IsPanelVisible(PanelName))
        Events()->PushEvent(CandidatesRebuiltEvent, false, 0.0f);
}

}  // namespace zt
