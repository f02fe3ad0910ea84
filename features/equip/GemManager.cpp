/*
 * Keeps the gem state behind the equipment panels: it sorts the bag's gems, lists them by type or
 * level, answers questions about holes, and prices and sends compounds. SetGemList must run after
 * a bag change, because listings and better-gem tests rely on the order it builds. Hole queries
 * read item_ and data_, the equipment and gem record on show, while the compound arithmetic joins
 * the source and target levels with the selected gem ids. Requests leave through GemMsgHandler;
 * the answer methods check the return code, update this state and then push events.
 */
#include "features/equip/GemManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "config/ConfEquipGem.h"
#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/Sound.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/GemMsgHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItem.h"
#include "features/items/PackPredefine.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/item.pb.h"
#include "ui/manager/ZtUIManager.h"
#include "protocol/enums/attribute.pb.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
// Level 0 stands for a missing row or a row without gem data, so callers can compare levels
// without a null check of their own.
std::int32_t LevelOf(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->level() : 0; }
std::int32_t TypeOf(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->gem_type() : 0; }
const ConfItemGem* GemById(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(id);
}
const ConfItemGem* GemOf(const pb::PBItem& item) {
    if (!item.has_item_base()) return nullptr;
    return GemById(item.item_base().tpl_id());
}
// On failure level keeps the caller's value, so the result must be tested before level is used.
// Callers treat a missing user or missing attributes as a hole or level that is not open.
bool PlayerLevel(std::int32_t& level) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes()) return false;
    level = user->get_Attributes()->get_level();
    return true;
}
std::int32_t BagCount(std::int32_t tplId) { return PackDataManager::GetInstance()->GetItemsCountByTplId(tplId); }
// Products of counts and units wrap as the original's int32 arithmetic did.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
// A price must consist of exactly one entry. No list, an empty list or several entries give
// nothing, so a caller never charges just the first part of a longer price.
std::optional<ConsumeInfo> SingleEntry(const std::string& text) {
    const auto entries = ConsumeManager::GetConsumeInfoList(text);
    if (!entries || entries->size() != 1) return std::nullopt;
    return entries->front();
}
std::string PropertyLines(const std::vector<std::pair<std::int32_t, std::int64_t>>& sums) {
    std::string text;
    StaticStringMgr* strings = StaticStringMgr::GetInstance();
    for (const auto& [type, value] : sums) {
        text += strings->GetStaticString(GemManager::PropertyTextType,
                                         pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)));
        text += GemManager::AttrSeparator;
        text += std::to_string(value);
        text += GemManager::AttrLineEnd;
    }
    return text;
}
}  // namespace

// Lines follow the order of the gem's properties, and a repeated type stays on separate lines;
// GetTotalAttrText is the one that adds them up.
std::string GemManager::GemPropertyText(const ConfItemGem* gem) {
    if (!gem || !gem->item_gem()) return {};
    std::vector<std::pair<std::int32_t, std::int64_t>> lines;
    for (const ConfBasicProperty& property : gem->item_gem()->properties())
        lines.emplace_back(property.property_type(), property.property_value());
    return PropertyLines(lines);
}

std::string GemManager::LevelCaption(std::int32_t level) {
    return runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(CaptionTextType, LevelCaptionKey),
                           std::to_string(level));
}

// A gem's worth in level 1 gems, since four of one level make one of the next: level 1 is 1, level
// 2 is 4, level 3 is 16. Level 0 gives 0.25, which the cast cuts to 0, so callers that divide by
// the result check for zero. Level 16 still fits as 1073741824; from level 17 on the result stays
// at the int32 maximum.
std::int32_t GemManager::LevelUnits(std::int32_t level) {
    const double power = std::pow(4.0, static_cast<double>(level) - 1.0);
    if (power >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(power);
}

void GemManager::OnInit() {
    get_confEquipGem();
    InitResonateDic();
}

const ConfEquipGem* GemManager::get_confEquipGem() {
    // A failed load leaves conf_ null, so the next call tries again; callers must accept null
    // until a load succeeds.
    if (!conf_) conf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipGem>(ConfigName, "GemManager");
    return conf_;
}

const ConfGem_Price* GemManager::get_m_ConfGem_Price() {
    const ConfEquipGem* conf = get_confEquipGem();
    return conf ? conf->gem_price() : nullptr;
}

// The result is 0 both for missing configuration and for a price that is not a single entry, so 0
// does not prove that the gem is free.
std::int32_t GemManager::get_Lv1GemPrice() {
    const ConfGem_Price* price = get_m_ConfGem_Price();
    if (!price) return 0;
    const std::optional<ConsumeInfo> entry = SingleEntry(price->lv1_gem_price());
    return entry ? entry->count : 0;
}

// Bag gems and listings ----------------------------------------------------

void GemManager::SetGemList() {
    // Runs on every bag update: each template is looked up once, and the
    // sort compares keys kept beside the rows.
    struct Keyed {
        std::int32_t level, type;
        const ConfItemGem* gem;
    };
    std::vector<Keyed> keyed;
    std::vector<std::pair<std::int32_t, const ConfItemGem*>> seen;  // (template, row), a few per bag
    for (const PackItemPtr& item : PackDataManager::GetInstance()->GetItemsByFamily(GemFamily)) {
        const pb::PBItem* record = item ? item->get_PBItem().get() : nullptr;
        if (!record || !record->has_item_base()) continue;
        const std::int32_t tpl = record->item_base().tpl_id();
        auto known = std::find_if(seen.begin(), seen.end(), [&](const auto& entry) { return entry.first == tpl; });
        // Inserting may move the vector's storage, so known is taken from the insert's result. A
        // null row is stored as well, which keeps a template without a gem row from being looked
        // up again for its next stack.
        if (known == seen.end()) known = seen.insert(seen.end(), {tpl, GemById(tpl)});
        if (const ConfItemGem* gem = known->second) keyed.push_back({LevelOf(gem), TypeOf(gem), gem});
    }
    // Highest level first, then type ascending. ListRows needs equal gems side by side to fold
    // them, and GetMaxLevelGem and IsHaveBetterGem take the first gem of a type as the best one,
    // so changing this order breaks all three.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.level != b.level) return a.level > b.level;
        return a.type < b.type;
    });
    gemList_.clear();
    gemList_.reserve(keyed.size());
    // One entry is kept per bag stack, so the same gem can appear several times here until
    // ListRows folds it.
    for (const Keyed& entry : keyed) gemList_.push_back(entry.gem);
}

// Rebuilds the one list that all the listing methods share and returns a reference to it. The next
// listing call overwrites the rows, so a caller that needs them longer has to copy them.
const std::vector<GemInfo>& GemManager::ListRows(const std::vector<const ConfItemGem*>& gems, bool byType) {
    gemInfoList_.clear();
    for (const ConfItemGem* gem : gems) {
        if (!gemInfoList_.empty()) {
            const GemInfo& last = gemInfoList_.back();
            // Comparing with the last row is enough because the input keeps gemList_'s order. With
            // byType false, gems of one level fold into one row whatever their type, which suits
            // input already filtered to a single type.
            if (last.level == LevelOf(gem) && (!byType || TypeOf(last.gem) == TypeOf(gem))) continue;
        }
        // The count covers the template's whole bag stock and not one stack, so the stacks skipped
        // above are not lost.
        gemInfoList_.push_back({gem, LevelOf(gem), BagCount(gem->id())});
    }
    return gemInfoList_;
}

const std::vector<GemInfo>& GemManager::GetCurrentTypeGemList(std::int32_t equipType) {
    const EquipSlot* hole = GetGemHoleData(equipType);
    if (!hole) {
        gemInfoList_.clear();
        return gemInfoList_;
    }
    // The cast picks the overload that takes a gem type; a plain integer would be read as an
    // equipment type again.
    return GetCurrentTypeGemList(static_cast<pb::EEquipGemType>(hole->gem_type()));
}

const std::vector<GemInfo>& GemManager::GetCurrentTypeGemList(pb::EEquipGemType gemType) {
    std::vector<const ConfItemGem*> gems;
    for (const ConfItemGem* gem : gemList_)
        if (TypeOf(gem) == static_cast<std::int32_t>(gemType)) gems.push_back(gem);
    return ListRows(gems, false);
}

const std::vector<GemInfo>& GemManager::GetCanUseGemListByLv(std::int32_t level) {
    std::vector<const ConfItemGem*> gems;
    for (const ConfItemGem* gem : gemList_)
        if (LevelOf(gem) < level) gems.push_back(gem);
    return ListRows(gems, true);
}

// The index refers to whichever listing ran last, and the pointer holds until the next one.
// IsGemCanLevelUp and GetCanCompoundMaxNumByLv rebuild the list too, so calling them in between
// changes what an index means.
const GemInfo* GemManager::GetCurrentTypeGemByIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= gemInfoList_.size()) return nullptr;
    return &gemInfoList_[static_cast<std::size_t>(index)];
}

const std::vector<GemLevel>* GemManager::GetGemLevelList() {
    const ConfEquipGem* conf = get_confEquipGem();
    return conf && conf->gem_openlv() ? &conf->gem_openlv()->gemlv() : nullptr;
}

// Holes of the shown equipment ---------------------------------------------

const EquipSlot* GemManager::GetGemHoleData(std::int32_t equipType) {
    const ConfEquipGem* conf = get_confEquipGem();
    if (!conf || !conf->gem_hole()) return nullptr;
    const EquipSlot* found = nullptr;
    // The loop runs to the end, so if a slot type is listed twice the later entry wins.
    for (const EquipSlot& slot : conf->gem_hole()->equip_slot())
        if (slot.slot_type() == equipType) found = &slot;
    return found;
}

const EquipSlot* GemManager::ItemHoleData() { return item_ ? GetGemHoleData(item_->get_EquipType()) : nullptr; }

std::string GemManager::GetGemHoleName() {
    const EquipSlot* hole = ItemHoleData();
    if (!hole) return {};
    // An equipment slot with nothing worn keeps the no-equipment colour; otherwise the colour
    // follows the class of the worn piece.
    std::int32_t itemClass = NoEquipColorClass;
    EntityEquipManager* worn = EntityEquipManager::GetInstance();
    if (worn->IsEquip(item_->get_EquipType())) {
        if (const PackItemPtr piece = worn->GetEquipItem(item_->get_EquipType())) itemClass = piece->ItemClass();
    }
    return PackPredefine::GetClassColorCode(itemClass) + hole->type_name();
}

std::string GemManager::GetGemTypeName() {
    const EquipSlot* hole = ItemHoleData();
    return hole ? hole->gem_type_name() : std::string();
}

GemManager::GridList* GemManager::GetGemList() const {
    // The has_gem_list test must come before the mutable call, which would otherwise create an
    // empty list in the record and make later has_gem_list tests true. The returned pointer refers
    // into data_, so a write through it or through GetPropsGridByPos changes the shown record
    // itself.
    if (!data_ || !data_->has_gem_list()) return nullptr;
    return data_->mutable_gem_list()->mutable_grid_list();
}

pb::PBPropsGrid* GemManager::GetPropsGridByPos(std::int32_t pos) const {
    GridList* grids = GetGemList();
    if (!grids) return nullptr;
    for (pb::PBPropsGrid& grid : *grids)
        if (grid.pos() == pos) return &grid;
    return nullptr;
}

const ConfItemGem* GemManager::GetEquipSoltSingleGem(std::int32_t pos) const {
    const pb::PBPropsGrid* grid = GetPropsGridByPos(pos);
    if (!grid || !grid->has_props()) return nullptr;
    return GemOf(grid->props());
}

const Slot* GemManager::GetSlotDataByHoleID(std::int32_t holeId) {
    const ConfEquipGem* conf = get_confEquipGem();
    if (!item_ || !conf || !conf->gem_hole()) return nullptr;
    for (const EquipSlot& entry : conf->gem_hole()->equip_slot()) {
        if (entry.slot_type() != item_->get_EquipType()) continue;
        // A matching entry without slots ends the search at once, while one that has slots but not
        // this hole lets the loop go on to later entries.
        if (entry.slot().empty()) return nullptr;
        for (const Slot& slot : entry.slot())
            if (slot.gem_hole() == holeId) return &slot;
    }
    return nullptr;
}

// A hole that is not configured counts as closed, and so does any hole while the player's level
// cannot be read. The required level itself is enough to open it.
bool GemManager::SlotIsOpen(std::int32_t holeId) {
    const Slot* slot = GetSlotDataByHoleID(holeId);
    std::int32_t level = 0;
    return slot && PlayerLevel(level) && level >= slot->player_level();
}

std::int32_t GemManager::GetSlotOpenLvByHoleID(std::int32_t holeId) {
    const Slot* slot = GetSlotDataByHoleID(holeId);
    return slot ? slot->player_level() : 0;
}

std::string GemManager::GetTotalAttrText() {
    const GridList* grids = GetGemList();
    if (!grids) return {};
    // Sums are 64-bit and merged by property type across the inlaid gems: two gems giving 10 and
    // 15 of one type make a single line with 25.
    std::vector<std::pair<std::int32_t, std::int64_t>> sums;  // in first-seen order
    for (const pb::PBPropsGrid& grid : *grids) {
        if (!grid.has_props()) continue;
        const ConfItemGem* gem = GemOf(grid.props());
        if (!gem || !gem->item_gem()) continue;
        for (const ConfBasicProperty& property : gem->item_gem()->properties()) {
            auto found = std::find_if(sums.begin(), sums.end(),
                                      [&](const auto& sum) { return sum.first == property.property_type(); });
            if (found == sums.end())
                sums.emplace_back(property.property_type(), property.property_value());
            else
                found->second += property.property_value();
        }
    }
    std::string text = PropertyLines(sums);
    if (!text.empty()) return text;
    // No inlaid gem gave a property, so the text names the kind of gem this equipment takes,
    // followed by the empty suffix.
    const EquipSlot* hole = ItemHoleData();
    if (!hole) return {};
    return StaticStringMgr::GetInstance()->GetStaticString(PropertyTextType, hole->gem_type_name()) + EmptyAttrSuffix;
}

// Picks a hole for a gem in three steps: a listed hole that is empty, then a hole the player's
// level has opened beyond the listed ones, then the first hole whose gem is weaker. The result 0
// means no hole, which SendInlayGem answers with a message instead of a request.
std::int32_t GemManager::GetAutoInlayGemPos(std::int32_t gemId) {
    const GridList* grids = GetGemList();
    if (!grids) return 0;
    for (const pb::PBPropsGrid& grid : *grids)
        if (!grid.has_props()) return grid.pos();
    std::int32_t level = 0;
    if (const EquipSlot* hole = ItemHoleData(); hole && PlayerLevel(level)) {
        // Listed grids are taken to match the first configured slots, so the search starts after
        // them: with 2 grids and 4 slots it looks at the third and fourth slot.
        for (std::size_t i = static_cast<std::size_t>(grids->size()); i < hole->slot().size(); ++i)
            if (level >= hole->slot()[i].player_level()) return hole->slot()[i].gem_hole();
    }
    const ConfItemGem* gem = GemById(gemId);
    if (!gem || LevelOf(gem) == 0) return 0;
    for (const pb::PBPropsGrid& grid : *grids) {
        const ConfItemGem* inlaid = GemOf(grid.props());
        // An equal level does not qualify, so a gem is not swapped for one of the same level.
        if (inlaid && LevelOf(inlaid) < LevelOf(gem)) return grid.pos();
    }
    return 0;
}

// Gem levels -------------------------------------------------------------

const ConfItemGem* GemManager::GetNextLevelGem(std::int32_t gemType, std::int32_t level) {
    const ConfEquipGem* conf = get_confEquipGem();
    if (!conf || !conf->gem_infolist()) return nullptr;
    // The id stays 0 when the type or level is not listed, and the final lookup is then made with
    // 0. Only the first entry of the gem type is searched.
    std::int32_t id = 0;
    for (const ConfGemType& type : conf->gem_infolist()->gem_type()) {
        if (type.gem_type() != gemType) continue;
        for (const ConfGemInfo& info : type.gem_info())
            if (info.level() == level) id = info.nextleveltplid();
        break;
    }
    return GemById(id);
}

bool GemManager::IsGemMaxLv(const ConfItemGem* gem) {
    const std::vector<GemLevel>* levels = GetGemLevelList();
    if (!gem || !levels || levels->empty()) return false;
    // The last configured level is taken as the highest, so the level list has to be in ascending
    // order. Without a list no gem counts as being at the maximum.
    return LevelOf(gem) >= levels->back().level();
}

bool GemManager::CompoundIsOpen(std::int32_t level) {
    const std::vector<GemLevel>* levels = GetGemLevelList();
    if (!levels) return false;
    std::int32_t player = 0;
    for (const GemLevel& entry : *levels)
        if (entry.level() == level) return PlayerLevel(player) && player >= entry.openlevel();
    return false;
}

// An unlisted level gives 0 here but is closed for CompoundIsOpen, so 0 must not be read as open
// from the start.
std::int32_t GemManager::GetCompoundOpenLv(std::int32_t level) {
    const std::vector<GemLevel>* levels = GetGemLevelList();
    if (!levels) return 0;
    for (const GemLevel& entry : *levels)
        if (entry.level() == level) return entry.openlevel();
    return 0;
}

// Compound arithmetic ------------------------------------------------------

void GemManager::SetCompoundNeedCount(std::int32_t level, std::int32_t num) {
    // The need is counted in level 1 gems. In upgrade mode the gem being raised already pays its
    // own share: one level 3 gem from a level 2 source needs 16 - 4 = 12.
    std::int64_t need = static_cast<std::int64_t>(num) * LevelUnits(level);
    if (compoundShowType_ == GemCompoundUpgrade) need -= LevelUnits(sourceLevel_);
    compoundNeedCount_ = Wrap(need);
}

// Takes up to num gems of one level out of compoundNeedCount_ and returns how many are used. It
// depends on SetCompoundNeedCount having run first, and successive calls share what is left: with
// a need of 20, three level 2 gems leave 8, and a second call with three uses 2 and leaves 0.
std::int32_t GemManager::GetCostGemNum(std::int32_t level, std::int32_t num) {
    const std::int64_t unit = LevelUnits(level);
    const std::int64_t left = compoundNeedCount_ - unit * num;
    if (left >= 0) {
        compoundNeedCount_ = Wrap(left);
        return num;
    }
    if (compoundNeedCount_ < 1 || unit == 0) return 0;
    const std::int32_t used = Wrap(compoundNeedCount_ / unit);
    compoundNeedCount_ = 0;  // a remainder below one gem is dropped
    return used;
}

// Works as a switch: an id already selected is removed and a new one is appended, so a second call
// with the same id undoes the first.
void GemManager::SetConsumeGemListID(std::int32_t id) {
    const auto found = std::find(consumeGemIdList_.begin(), consumeGemIdList_.end(), id);
    if (found != consumeGemIdList_.end())
        consumeGemIdList_.erase(found);
    else
        consumeGemIdList_.push_back(id);
}

// Compares the need with the full bag stock of the selected ids, both in level 1 gems. Zero or
// less means the selection is enough: one level 3 gem against three level 2 gems lacks 16 - 12 =
// 4, and with five of them the result is -4.
std::int32_t GemManager::GemLevelUpLackNum(std::int32_t level, std::int32_t num) {
    std::int64_t have = 0;
    for (std::int32_t id : consumeGemIdList_)
        have += static_cast<std::int64_t>(LevelUnits(LevelOf(GemById(id)))) * BagCount(id);
    std::int64_t lack = static_cast<std::int64_t>(num) * LevelUnits(level);
    if (compoundShowType_ == GemCompoundUpgrade) lack -= LevelUnits(sourceLevel_);
    return Wrap(lack - have);
}

bool GemManager::IsGemCanLevelUp(std::int32_t pos) {
    const ConfItemGem* gem = GetEquipSoltSingleGem(pos);
    if (!gem || IsGemMaxLv(gem) || !item_) return false;
    const std::int32_t level = LevelOf(gem);
    // The inlaid gem counts towards its own upgrade. A level 2 gem starts at 4 and needs 16, so
    // two level 2 gems and four level 1 gems from the bag, worth 8 and 4, are just enough.
    std::int64_t total = LevelUnits(level);
    // This call refills the shared listing, so rows obtained earlier from a listing method are
    // replaced.
    for (const GemInfo& row : GetCurrentTypeGemList(item_->get_EquipType()))
        if (row.level <= level) total += static_cast<std::int64_t>(LevelUnits(row.level)) * BagCount(row.gem->id());
    return total - LevelUnits(level + 1) >= 0;
}

// Adds up the bag gems below targetLevel_ in level 1 units and divides by the worth of one gem of
// the asked level. Ten level 1 and three level 2 gems give 22, enough for one level 3 gem at 16;
// the remainder is dropped.
std::int32_t GemManager::GetCanCompoundMaxNumByLv(std::int32_t level) {
    const std::int64_t unit = LevelUnits(level);
    if (unit == 0) return 0;
    std::int64_t sum = 0;
    for (const GemInfo& row : GetCanUseGemListByLv(targetLevel_))
        sum += static_cast<std::int64_t>(row.num) * LevelUnits(row.level);
    return Wrap(sum / unit);
}

namespace {
// The upgrade price list, the index of the target's step and the fee entry,
// or none when the prices cannot cost this compound.
struct FeeStep {
    const std::vector<ConfGem_Price_Item>* upgrade = nullptr;
    std::size_t index = 0;
    const ConfGem_Price_Item* fee = nullptr;
    ConsumeInfo feeEntry{};
};
std::optional<FeeStep> FindFeeStep(const ConfGem_Price* price, std::int32_t targetLevel) {
    if (!price || price->upgrade().empty()) return std::nullopt;
    FeeStep step;
    step.upgrade = &price->upgrade();
    const auto& upgrade = *step.upgrade;
    for (std::size_t i = 0; i < upgrade.size(); ++i) {
        if (upgrade[i].level() == targetLevel - 1) {
            step.index = i;
            break;
        }
    }
    // The step must have an entry after it, even for target level 2, whose fee is read from the
    // step itself; this also keeps the index + 1 below inside the list.
    if (step.index + 1 >= upgrade.size()) return std::nullopt;
    step.fee = targetLevel == 2 ? &upgrade[step.index] : &upgrade[step.index + 1];
    const std::optional<ConsumeInfo> entry = SingleEntry(step.fee->price());
    if (!entry) return std::nullopt;
    step.feeEntry = *entry;
    return step;
}
}  // namespace

// Prices the gems that have to be made on the way as well as the final step. Take one level 3 gem,
// price entries of 100 for level 2 and 300 for level 3, and one selected level 2 gem: three level
// 2 gems are short, so the cost is 3 * 100 + 300 = 600.
std::int32_t GemManager::CalculateSliverCost(std::int32_t num) {
    const std::optional<FeeStep> step = FindFeeStep(get_m_ConfGem_Price(), targetLevel_);
    if (!step) return 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> groups;  // (level, bag count)
    for (std::int32_t id : consumeGemIdList_) {
        const ConfItemGem* gem = GemById(id);
        if (!gem) continue;
        // Different ids of one level are pooled, since the walk below asks just how many gems of a
        // level are there.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == LevelOf(gem); });
        if (found == groups.end())
            groups.emplace_back(LevelOf(gem), BagCount(id));
        else
            found->second += BagCount(id);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Counted in gems one level below the target, four for each gem to make. In upgrade mode the
    // gem being raised is one of those four, hence the one less.
    std::int64_t need = 4LL * num;
    if (compoundShowType_ == GemCompoundUpgrade) need -= 1;
    std::int64_t sum = 0;
    const auto& upgrade = *step->upgrade;
    // Walks from the step below the target down to the lowest priced level; testing k before the
    // decrement lets the unsigned index reach 0 without wrapping.
    for (std::size_t k = step->index + 1; k-- > 0;) {
        const std::optional<ConsumeInfo> entry = SingleEntry(upgrade[k].price());
        if (!entry) continue;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == upgrade[k].level(); });
        if (group == groups.end()) {
            // With no gem of this level at hand the whole need must be made, and each missing gem
            // asks for four of the level below.
            sum += need * entry->count;
            need *= 4;
        } else if (group->second >= need) {
            // The stock covers what is needed here, so nothing has to be made from lower levels
            // and their prices do not matter.
            break;
        } else {
            // Only the shortfall is paid for and passed down: needing 4 with 1 at hand charges for
            // 3 and asks for 12 of the next lower level.
            sum += (need - group->second) * entry->count;
            need = (need - group->second) * 4;
        }
    }
    if (step->fee->level() == 2) return Wrap(sum);
    return Wrap(sum + static_cast<std::int64_t>(step->feeEntry.count) * num);
}

std::int32_t GemManager::GetCostItemID() {
    const std::optional<FeeStep> step = FindFeeStep(get_m_ConfGem_Price(), targetLevel_);
    // Uses the same step as CalculateSliverCost, so the item shown and the amount come from one
    // fee entry; 0 means no price was found.
    return step ? step->feeEntry.itemId : 0;
}

// Better gems and red reminders --------------------------------------------

const ConfItemGem* GemManager::GetMaxLevelGem() {
    const EquipSlot* hole = ItemHoleData();
    if (!hole) return nullptr;
    // The first match is the strongest gem of the type because gemList_ runs from high to low
    // levels.
    for (const ConfItemGem* gem : gemList_)
        if (TypeOf(gem) == hole->gem_type()) return gem;
    return nullptr;
}

bool GemManager::IsHaveBetterGem(std::int32_t pos) {
    const ConfItemGem* inlaid = GetEquipSoltSingleGem(pos);
    const ConfItemGem* best = GetMaxLevelGem();
    // An empty hole wants any fitting gem from the bag, while a filled hole with no fitting gem in
    // the bag has nothing better.
    if (!inlaid || !best) return !inlaid && best != nullptr;
    return LevelOf(inlaid) < LevelOf(best);
}

namespace {
// The walk shared by the better-gem tests: an empty hole, a weaker inlaid
// gem, or a hole the level opened that the server does not list yet.
bool HolesWantBetter(const pb::PBGemData& gemData, const EquipSlot* hole, std::int32_t bestLevel) {
    const auto& grids = gemData.gem_list().grid_list();
    for (const pb::PBPropsGrid& grid : grids) {
        if (!grid.has_props()) return true;
        // A template without a gem row is no gem to compare, not a level 0.
        const ConfItemGem* gem = GemOf(grid.props());
        if (!gem) continue;
        if (LevelOf(gem) < bestLevel) return true;
    }
    std::int32_t level = 0;
    if (!hole || hole->slot().empty() || !PlayerLevel(level)) return false;
    // Holes past the listed grids are empty as far as the client knows, so one that the player's
    // level has opened is enough for a yes.
    for (std::size_t i = static_cast<std::size_t>(grids.size()); i < hole->slot().size(); ++i)
        if (level >= hole->slot()[i].player_level()) return true;
    return false;
}
}  // namespace

bool GemManager::IsHaveBetterGem(const pb::PBGemData* gemData, std::int32_t equipType) {
    if (!gemData) return false;
    const EquipSlot* hole = GetGemHoleData(equipType);
    if (!hole) return false;
    const auto best = std::find_if(gemList_.begin(), gemList_.end(),
                                   [&](const ConfItemGem* gem) { return TypeOf(gem) == hole->gem_type(); });
    if (best == gemList_.end()) return false;
    // A record without a gem list has nothing inlaid, and the bag is known by now to hold a
    // fitting gem.
    if (!gemData->has_gem_list()) return true;
    return HolesWantBetter(*gemData, hole, LevelOf(*best));
}

bool GemManager::CurGemIsBetterThanOnSlotGem(std::int32_t gemId) {
    const ConfItemGem* gem = GemById(gemId);
    if (!gem || !item_) return false;
    const pb::PBGemData* gemData = SingleBase<EquipPromoteController>::GetInstance()->GetSlotGemByEquipType(
        item_->get_EquipType());
    // Missing gem data counts as room for the gem here, whereas the IsHaveBetterGem overload
    // answers false for a null record.
    if (!gemData || !gemData->has_gem_list()) return true;
    return HolesWantBetter(*gemData, ItemHoleData(), LevelOf(gem));
}

bool GemManager::IsShowRedReminder() {
    const EquipPromoteController* hub = SingleBase<EquipPromoteController>::GetInstance();
    // Equipment types count from 1 up to and including EquipSlotCount, and the first type with a
    // better gem settles the answer.
    for (std::int32_t type = 1; type <= EquipPromoteController::EquipSlotCount; ++type)
        if (IsHaveBetterGem(hub->GetSlotGemByEquipType(type), type)) return true;
    return false;
}

// Resonance bookkeeping ----------------------------------------------------

void GemManager::InitResonateDic() {
    // A full table is left alone, so calling this again does not reset resonance levels already
    // stored.
    if (resonateDic_.size() == static_cast<std::size_t>(ResonateKeyCount)) return;
    resonateDic_.clear();
    for (std::int32_t type = 0; type < ResonateKeyCount; ++type) resonateDic_[type] = 0;
}

std::int32_t GemManager::GetCurResonateLv(std::int32_t equipType) const {
    const auto found = resonateDic_.find(equipType);
    return found == resonateDic_.end() ? 0 : found->second;
}

// The weakest inlaid gem sets the level: gems of level 5, 3 and 4 reach 3. Empty holes and
// templates without a gem row are skipped, so a caller that needs the holes filled has to ask
// IsALLGemSlotNotNull too.
std::int32_t GemManager::GetArriveResonateLv(const pb::PBGemData* gemData) const {
    if (!gemData || !gemData->has_gem_list()) return 0;
    std::optional<std::int32_t> lowest;
    for (const pb::PBPropsGrid& grid : gemData->gem_list().grid_list()) {
        if (!grid.has_props()) continue;
        const ConfItemGem* gem = GemOf(grid.props());
        if (!gem) continue;
        if (!lowest || LevelOf(gem) < *lowest) lowest = LevelOf(gem);
    }
    return lowest.value_or(0);
}

bool GemManager::IsALLGemSlotNotNull(const pb::PBGemData* gemData) {
    if (!gemData || !gemData->has_gem_list()) return false;
    for (const pb::PBPropsGrid& grid : gemData->gem_list().grid_list())
        if (!grid.has_props()) return false;
    return true;
}

std::int32_t GemManager::GetCurResonantGemCount(std::int32_t level) const {
    if (!item_) return 0;
    // Reads the promote controller's slot data and not data_, so the count follows that table even
    // where the two differ.
    const auto& slots = SingleBase<EquipPromoteController>::GetInstance()->get_slotDataDic();
    const auto found = slots.find(item_->get_EquipType());
    if (found == slots.end() || !found->second) return 0;
    std::int32_t count = 0;
    for (const pb::PBPropsGrid& grid : found->second->gem().gem_list().grid_list()) {
        if (!grid.has_props()) continue;
        const ConfItemGem* gem = GemOf(grid.props());
        // Higher gems count for lower levels too: levels 5, 3 and 2 give two gems for level 3.
        if (gem && LevelOf(gem) >= level) ++count;
    }
    return count;
}

// Requests and answers -----------------------------------------------------

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
// The shared gate of the answer methods, called before they change any state. The registered
// handler is asked about success codes as well, and without one just code 0 passes; a refusal is
// logged with the name of the request.
bool Accepted(int code, const char* what) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    const bool accepted = handler ? handler(code, runtime::BoxArray()) : code == 0;
    if (!accepted) engine::Debug::LogError(std::string("GemManager: ") + what + " refused with " + std::to_string(code));
    return accepted;
}
void PlayGemSound() { services::Sound().playSound(GemManager::GemSound); }
}  // namespace

void GemManager::SendInlayGem(std::int32_t equipType, std::int32_t holePos, std::int32_t gemId) {
    // Position 0 is the no-hole result of GetAutoInlayGemPos, so the player gets a message and
    // nothing is sent.
    if (holePos == 0) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoHoleCode, runtime::BoxArray());
        return;
    }
    GemMsgHandler::InlayGemRequest(equipType, holePos, gemId);
}

// An empty result keeps a gem that is not in the bag apart from one lying at position 0. With
// several stacks the first one found is used.
std::optional<std::int32_t> GemManager::FindGemInPackPos(const ConfItemGem* gem) {
    if (!gem) return std::nullopt;
    for (const PackItemPtr& item : PackDataManager::GetInstance()->GetItemsByFamily(GemFamily)) {
        const pb::PBItem* record = item ? item->get_PBItem().get() : nullptr;
        if (record && record->has_item_base() && record->item_base().tpl_id() == gem->id()) return item->get_Position();
    }
    return std::nullopt;
}

// Folds a missing gem into 0, so use FindGemInPackPos where that difference matters, as
// SendInlayBagGem does.
std::int32_t GemManager::GetGemInPackPos(const ConfItemGem* gem) { return FindGemInPackPos(gem).value_or(0); }

void GemManager::SendInlayBagGem(std::int32_t equipType, std::int32_t holePos, const ConfItemGem* gem) {
    // The hole is checked before the bag, so a missing hole brings up its message even when the
    // gem is missing too.
    if (holePos == 0) {
        SendInlayGem(equipType, holePos, 0);
        return;
    }
    const std::optional<std::int32_t> position = FindGemInPackPos(gem);
    if (!position) {
        engine::Debug::LogWarning("GemManager: the gem to inlay is not in the bag; nothing sent");
        return;
    }
    // The last argument carries the gem's bag position here, although the parameter is named
    // gemId.
    SendInlayGem(equipType, holePos, *position);
}

void GemManager::SendUnloadGem(std::int32_t equipType, std::int32_t holePos) {
    GemMsgHandler::UnloadGemRequest(equipType, holePos);
}

void GemManager::SendUpgradeGemRequest(std::int32_t equipType, std::int32_t holePos, std::int32_t upGemId) {
    // The request takes the current selection as it stands; RaiseLevels clears it once the answer
    // is accepted, so a refused request leaves the player's choice in place.
    GemMsgHandler::SendUpgradeGemRequest(equipType, holePos, upGemId, consumeGemIdList_);
}

void GemManager::SendCreateGemRequest(std::int32_t gemId, std::int32_t num) {
    // Zero or a negative number is stopped here with a warning, and the selection is kept.
    if (num < 1) {
        engine::Debug::LogWarning("GemManager: a compound of " + std::to_string(num) + " gems; nothing sent");
        return;
    }
    GemMsgHandler::SendCreateGemRequest(gemId, num, consumeGemIdList_);
}

void GemManager::SendGemResonantRequest(std::int32_t equipType) { GemMsgHandler::SendGemResonantRequest(equipType); }

// Moves the compound on to the next step: after 2 to 3 it stands at 3 to 4. The selection is
// emptied because it was made for the step just finished.
void GemManager::RaiseLevels() {
    consumeGemIdList_.clear();
    ++sourceLevel_;
    ++targetLevel_;
}

void GemManager::OnInlayGemResponse(const pb::PBMsgS2CInlayGemResponse* msg) {
    if (!msg || !Accepted(msg->ret_code(), "inlay")) return;
    // The answer brings the full gem list, so the shown record is replaced as a whole. Without a
    // record there is nothing to update, but the events and the sound still follow.
    if (data_) *data_->mutable_gem_list() = msg->gem_data().gem_list();
    Events()->PushEvent(GemChangedEvent, true, 0.0f, msg->gem_slot_id());
    Events()->PushEvent(RedReminderEvent, true, 0.0f);
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
    PlayGemSound();
}

void GemManager::OnUnloadGemResponse(const pb::PBMsgS2CUnloadGemResponse* msg) {
    if (!msg || !Accepted(msg->ret_code(), "unload")) return;
    // Clearing the props keeps the grid and its position in the list, so the hole stays known and
    // counts as empty for GetAutoInlayGemPos and HolesWantBetter.
    if (pb::PBPropsGrid* grid = GetPropsGridByPos(msg->gem_slot_id())) grid->clear_props();
    Events()->PushEvent(GemUnloadedEvent, true, 0.0f);
    Events()->PushEvent(RedReminderEvent, true, 0.0f);
    Events()->PushEvent(PromoteChangedEvent, true, 0.0f);
}

void GemManager::OnUpgradeGemResponse(const pb::PBMsgS2CUpgradeGemResponse* msg) {
    if (!msg || !Accepted(msg->ret_code(), "upgrade")) return;
    if (pb::PBPropsGrid* grid = GetPropsGridByPos(msg->gem_slot_id())) *grid = msg->gem_slot();
    // The grid and the levels are changed before the events are pushed, so a listener that reads
    // them finds the new state.
    RaiseLevels();
    Events()->PushEvent(GemChangedEvent, true, 0.0f, msg->gem_slot_id());
    Events()->PushEvent(RedReminderEvent, true, 0.0f);
    Events()->PushEvent(CompoundCentreEvent, true, 0.0f);
    Events()->PushEvent(CompoundListEvent, true, 0.0f);
    PlayGemSound();
}

void GemManager::OnCreateGemResponse(const pb::PBMsgS2CCreateGemResponse* msg) {
    if (!msg || !Accepted(msg->ret_code(), "compound")) return;
    // No grid is touched, since this answer concerns no hole; that is why the gem-changed and
    // reminder events of an upgrade are left out.
    RaiseLevels();
    Events()->PushEvent(CompoundCentreEvent, true, 0.0f);
    Events()->PushEvent(CompoundListEvent, true, 0.0f);
    PlayGemSound();
}

void GemManager::ShowGemResonate(const pb::PBMsgS2CGemResonantResponse& response, std::int32_t checkType) {
    // A refusal is not a resonance: it shows its code and opens nothing.
    if (!Accepted(response.ret_code(), "resonance")) return;
    const std::int32_t level = response.resonant_level();
    const EquipSlot* hole = GetGemHoleData(response.slot_id());
    if (!hole || !hole->gem_resonant() || hole->gem_resonant()->resonant().empty()) return;
    const std::vector<GemResonant>& table = hole->gem_resonant()->resonant();
    // Cleared only after the checks above, so a refused answer or a slot without a resonance table
    // keeps the previous list. The pointers stored next refer into the configuration and are not
    // owned here.
    gemResonantList_.clear();
    // Nothing is reached yet, so the list holds one entry, the first goal.
    if (level == 0) {
        gemResonantList_.push_back(&table.front());
        isMaxResonate_ = false;
    } else {
        std::size_t next = 0;  // the entry after the one reached; the first when none matches
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].level() != level) continue;
            gemResonantList_.push_back(&table[i]);
            next = i + 1;
            break;
        }
        // The last entry is taken as the top level. With levels 3, 5 and 7, an answer of 5 lists 5
        // and 7, while 7 lists itself alone and sets the maximum flag.
        if (table.back().level() == level) {
            isMaxResonate_ = true;
        } else {
            if (next < table.size()) gemResonantList_.push_back(&table[next]);
            isMaxResonate_ = false;
        }
    }
    // The panel opens last, when gemResonantList_ and isMaxResonate_ already describe this answer.
    ZtUIManager::GetInstance()->ShowPanel(ResonatePanelName, true, {}, runtime::MakeBoxArray(checkType));
}

}  // namespace zt
