/*
 * Builds the player's packs from the bag's first message, applies later updates to them and
 * answers queries about their contents. OnItemPackInit creates or replaces whole packs.
 * OnItemPackUpdate compares each changed grid with the item held there before, and from the gain
 * fills the award list and the position lists that PackHandleManager reads for its offers. An
 * update for a pack type that has not been built is dropped, so the init message has to come
 * first. Both handlers end by raising the red point and bag events, after the data is in place.
 */
#include "features/items/PackDataManager.h"

#include <algorithm>

#include "config/ConfOpenFunctionConfig.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfPresentGiftsRoot.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/GemManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/RolePack.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/PresentGiftInfo.h"
#include "features/tasks/TaskPack.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/item.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
void Raise(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }

const ConfItemBase* ItemRow(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}

// Erases the first match and leaves the list alone when the value is absent.
void RemoveOnce(std::vector<std::int32_t>& list, std::int32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Tests the level as well as the class. The class must be equal, while the level range includes
// both ends: with min_lv 10 and max_lv 20, levels 10 and 20 pass and 21 fails.
bool QualityFits(const PackItem& item, const ConfCommitItem& r) {
    return item.ItemClass() == r.item_class() && r.min_lv() <= item.Lv() && item.Lv() <= r.max_lv();
}
bool SlotFits(const PackItem& item, const ConfCommitItem& r) {
    return item.ConfEquipType() == r.equip_type() && QualityFits(item, r);
}

// The grid of an update entry, living as long as the message.
template <class Owner>
std::shared_ptr<const pb::PBPropsGrid> GridOf(const std::shared_ptr<Owner>& owner, const pb::PBPropsGrid& grid) {
    // The aliasing constructor points at the grid but counts references on the whole message.
    // Nothing is copied, and the message stays in memory until the last pointer to one of its
    // grids is gone.
    return std::shared_ptr<const pb::PBPropsGrid>(owner, &grid);
}
}  // namespace

constexpr const char* ItemShowPanelName = "UIitem_show_panel";

void PackDataManager::OnInit() {
    packDict_.clear();
    result_.clear();
}

// The award list is emptied in place, so a holder of the shared pointer sees it become empty too.
// With packDict_ empty, GetPackData returns null for every type until packs are built again.
void PackDataManager::Clear() {
    packDict_.clear();
    result_.clear();
    if (awardTipList_) awardTipList_->clear();
    newItemPosList_.clear();
    shortCutPosList_.clear();
    newEquipPosList_.clear();
    curPackType_ = pb::E_PACK_NULL;
}

PackBase* PackDataManager::GetPackData(std::int32_t packType) const {
    // Keys are the pack types cut to 8 bits.
    const std::int32_t key = packType & 0xFF;
    // A type of 257 finds the pack stored under 1, since 257 & 0xFF is 1.
    for (const auto& [type, pack] : packDict_)
        if (type == key) return pack.get();
    return nullptr;
}

// A main bag that is not there counts as not full, so false alone does not prove that there is
// room.
bool PackDataManager::RolePackIsFull() const {
    const PackBase* pack = GetPackData(pb::E_PACK_MAIN);
    return pack && pack->IsFull();
}

std::unique_ptr<PackBase> PackDataManager::GetPackType(std::int32_t packType, std::int32_t capacity) {
    switch (packType) {
        case pb::E_PACK_MAIN:
        case pb::E_PACK_EXTRA_1:
        case pb::E_PACK_EXTRA_2:
            // Capacity is a static of the class, so the three role pack types share it and the
            // latest call sets the value for all of them.
            RolePack::Capacity = capacity;
            return std::make_unique<RolePack>(static_cast<pb::EPackType>(packType));
        case pb::E_PACK_TASK:
            TaskPack::Capacity = capacity;
            return std::make_unique<TaskPack>();
        default:
            return nullptr;
    }
}

// Adds the units of every stack in every pack, then the hand-set count, in 64 bits. The clamp
// turns a sum outside the 32-bit range into the nearest limit instead of letting it wrap.
std::int32_t PackDataManager::GetItemsCountByTplId(std::int32_t tplId) const {
    std::int64_t count = 0;
    for (const auto& [type, pack] : packDict_) count += pack->GetPackItemsCountByTplId(tplId);
    if (auto it = handCounts_.find(tplId); it != handCounts_.end()) count += it->second;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

// Counts one pack only and leaves the hand-set counts out, so it can differ from
// GetItemsCountByTplId even when a single pack holds the item.
std::int32_t PackDataManager::GetPackItemsCountByTplId(std::int32_t packType, std::int32_t tplId) const {
    const PackBase* pack = GetPackData(packType);
    if (!pack) return 0;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(pack->GetPackItemsCountByTplId(tplId), INT32_MIN, INT32_MAX));
}

// Points into the main pack itself, not into result_. The pointer dies with the pack, which
// OnItemPackInit may replace and Clear destroys, so fetch it again after either.
const PackItemList* PackDataManager::GetAllPackItems() const {
    const PackBase* pack = GetPackData(pb::E_PACK_MAIN);
    return pack ? &pack->GetPackItems() : nullptr;
}

PackItemPtr PackDataManager::GetPackItem(std::int32_t packType, std::int32_t position) const {
    const PackBase* pack = GetPackData(packType);
    return pack ? pack->GetPackItemByPosition(position) : nullptr;
}

bool PackDataManager::CheckItemExist(std::int32_t tplId, std::int32_t packType, std::int32_t stage) const {
    const PackBase* pack = GetPackData(packType);
    return pack && pack->CheckItemExist(tplId, stage);
}

// Items are gathered pack by pack in packDict_ order. A null result does not occur: without packs
// the list is empty.
const PackItemList& PackDataManager::GetItemsByFamily(std::int32_t family) {
    result_.clear();
    for (auto& [type, pack] : packDict_) {
        const PackItemList& found = pack->GetPackItemsByFamily(family);
        result_.insert(result_.end(), found.begin(), found.end());
    }
    return result_;
}

const PackItemList& PackDataManager::GetPackEquipsByEquipType(std::int32_t slot) {
    result_.clear();
    for (auto& [type, pack] : packDict_) {
        const PackItemList& found = pack->GetPackEquipByEquipType(slot);
        result_.insert(result_.end(), found.begin(), found.end());
    }
    return result_;
}

// An empty std::function tests false, so leaving the filter out accepts every item of the
// template. The filter runs while result_ is being filled, so it must not call one of the list
// queries itself.
const PackItemList& PackDataManager::GetItemsByTplId(std::int32_t tplId, const HandleItemFilter& filter) {
    result_.clear();
    for (auto& [type, pack] : packDict_)
        for (const PackItemPtr& item : pack->GetPackItemsByTplId(tplId))
            if (!filter || filter(*item)) result_.push_back(item);
    return result_;
}

const PackItemList& PackDataManager::GetItemsByChildType(std::int32_t childType, const HandleItemFilter& filter) {
    result_.clear();
    for (auto& [type, pack] : packDict_)
        for (const PackItemPtr& item : pack->GetPackItemByChildType(childType))
            if (!filter || filter(*item)) result_.push_back(item);
    return result_;
}

const PackItemList& PackDataManager::GetPackItemsByTplId(std::int32_t packType, std::int32_t tplId) {
    result_.clear();
    // The assignment copies the pack's list, so items added to or removed from the pack later do
    // not change this answer. A missing pack leaves the list empty.
    if (PackBase* pack = GetPackData(packType)) result_ = pack->GetPackItemsByTplId(tplId);
    return result_;
}

const PackItemList& PackDataManager::GetItemsByPackTypeAndFamily(std::int32_t packType, std::int32_t family) {
    result_.clear();
    if (PackBase* pack = GetPackData(packType)) result_ = pack->GetPackItemsByFamily(family);
    return result_;
}

// Stops at the first match and never touches result_, so a list from an earlier query survives
// this call. CanCommitItem relies on such const queries and therefore keeps that list intact too.
bool PackDataManager::HasPackItems(std::int32_t childType, const HandleItemFilter& filter) const {
    for (const auto& [type, pack] : packDict_)
        for (const PackItemPtr& item : pack->GetPackItems())
            if (item->ChildType() == childType && (!filter || filter(*item))) return true;
    return false;
}

std::optional<std::vector<std::int32_t>> PackDataManager::GetItemPosList() const {
    const PackBase* pack = GetPackData(pb::E_PACK_MAIN);
    return pack ? pack->GetItemPosList() : std::nullopt;
}

bool PackDataManager::CanCommitItem(const ConfCommitItem* r) {
    if (!r) return false;
    switch (r->method()) {
        // With 5 wanted, stacks of 3 and 4 pass here as 7 units, while GetCommitItems finds no
        // stack that reaches 5 and returns an empty list.
        case 1:
            // Units over every pack, though GetCommitItems lists only stacks
            // that reach the count alone; the task windows rely on both.
            return GetItemsCountByTplId(r->item_id()) >= r->item_count();
        case 2:
            return HasPackItems(r->item_type(), [r](const PackItem& item) { return QualityFits(item, *r); });
        default:
            return HasPackItems(pb::EQUIPMENT, [r](const PackItem& item) { return SlotFits(item, *r); });
    }
}

// The pointer addresses result_, so the next list query changes what it shows. Null means there is
// no requirement or its method is not one of the three; an empty list means that nothing held
// fits.
const PackItemList* PackDataManager::GetCommitItems(const ConfCommitItem* r) {
    if (!r) return nullptr;
    switch (r->method()) {
        case 1:
            return &GetItemsByTplId(r->item_id(),
                                    [r](const PackItem& item) { return item.ItemNum() >= r->item_count(); });
        case 2:
            return &GetItemsByChildType(r->item_type(), [r](const PackItem& item) { return QualityFits(item, *r); });
        case 3:
            return &GetItemsByChildType(pb::EQUIPMENT, [r](const PackItem& item) { return SlotFits(item, *r); });
        default:
            return nullptr;
    }
}

bool PackDataManager::IsNew(std::int32_t position) const {
    return std::find(newItemPosList_.begin(), newItemPosList_.end(), position) != newItemPosList_.end();
}

void PackDataManager::RemoveNewItemList(std::int32_t position) { RemoveOnce(newItemPosList_, position); }

// Each pack is built and filled completely before it takes its place in packDict_, and the checks
// that read the bag run only after the last entry.
void PackDataManager::OnItemPackInit(const std::shared_ptr<const pb::PBMsgS2CItemPackInit>& message) {
    if (!message) return;
    std::optional<std::vector<std::int32_t>> mainPositions;
    for (const pb::PBItemPack& entry : message->item_pack()) {
        const std::int32_t capacity = entry.pack_capacity();
        std::unique_ptr<PackBase> pack = GetPackType(entry.pack_type(), capacity);
        // An entry with zero capacity or an unknown type is passed over, and a pack already held
        // under that type stays as it was.
        if (capacity == 0 || !pack) continue;
        pack->InitPack(capacity);
        for (const pb::PBPropsGrid& grid : entry.grid_list()) pack->AddItem(GridOf(message, grid));
        const std::int32_t key = entry.pack_type() & 0xFF;
        // Taken before the move below, after which pack is null.
        if (key == pb::E_PACK_MAIN) mainPositions = pack->GetItemPosList();
        // A known type is replaced in its old place, which keeps the pack order, and with it the
        // order of query results, the same after a second init message.
        auto it = std::find_if(packDict_.begin(), packDict_.end(), [key](const auto& p) { return p.first == key; });
        if (it != packDict_.end())
            it->second = std::move(pack);
        else
            packDict_.emplace_back(key, std::move(pack));
    }
    // The worn equipment has to be stored before ChecksPackBetterEquip runs, because that check
    // compares bag pieces with what EntityEquipManager holds. The pointer shares ownership of the
    // message, as in GridOf.
    if (message->has_equip_storage())
        Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(
            std::shared_ptr<const pb::PBEquipStorage>(message, &message->equip_storage()));
    curPackType_ = pb::E_PACK_MAIN;
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    // False means that all equipment in the packs is considered, not just positions noted as new.
    handle->ChecksPackBetterEquip(false);
    if (mainPositions) handle->CheckShortCutItem(&*mainPositions);
    Singleton<GemManager>::GetInstance()->InitData();
    Raise(RedPointEvent);
    Raise(BagChangedEvent);
}

// Handles the entries in message order: note the old state, change the pack, then work out the
// gain. Notices, offers and events follow once after the loop, so they see the final bag. The red
// point event is also raised for each newly marked position.
void PackDataManager::OnItemPackUpdate(const std::shared_ptr<const pb::PBMsgS2CItemPackUpdate>& message) {
    if (!awardTipList_) awardTipList_ = std::make_shared<AwardTipList>();
    awardTipList_->clear();
    if (!message) return;
    const std::int32_t reason = message->reason();
    // Reasons 58 and 59 change the packs without award notices, new marks or offers.
    const bool silent = !NeedShowAwardTips(reason);
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    for (const pb::PBItemUpdate& entry : message->item_list()) {
        if (!entry.has_grid()) continue;
        const pb::PBPropsGrid& grid = entry.grid();
        const std::int32_t position = grid.pos();
        // The old count and template are read before the switch, since afterwards the position may
        // hold other data or nothing.
        const PackItemPtr old = GetPackItem(entry.pack_type(), position);
        const std::int32_t oldCount = old ? old->ItemNum() : 0;
        const std::int32_t oldTpl = old ? old->TplID() : 0;
        PackBase* pack = GetPackData(entry.pack_type());
        if (!pack) {
            engine::Debug::LogWarning("PackDataManager: update for pack " + std::to_string(entry.pack_type()) +
                                      " that the bag does not hold");
            continue;
        }
        // Has to run before the pack changes: it compares the incoming count with the one still
        // held, and looks up the item that a delete is about to remove.
        handle->AddNewItemList(entry);
        switch (entry.notify_type()) {
            case pb::E_PACK_ADD:
                pack->AddItem(GridOf(message, grid));
                DisplayProp(entry);
                break;
            case pb::E_PACK_UPDATE:
                pack->UpdateItem(GridOf(message, grid));
                break;
            case pb::E_PACK_DELETE:
                // The marks go with the item, so that whatever lands on this position later does
                // not inherit them.
                RemoveOnce(newItemPosList_, position);
                RemoveOnce(shortCutPosList_, position);
                pack->DelItem(position);
                break;
            default:
                break;
        }
        // An entry without item data has no gain to work out. Its indicator event is chosen by the
        // template that held the position before, if there was one.
        if (!grid.has_props() || !grid.props().has_item_base()) {
            if (old) CheckFreshIndicator(reason, entry.notify_type(), oldTpl);
            continue;
        }
        const pb::PBPropsInfo& base = grid.props().item_base();
        CheckFreshIndicator(reason, entry.notify_type(), base.tpl_id());
        if (silent || (entry.notify_type() != pb::E_PACK_UPDATE && entry.notify_type() != pb::E_PACK_ADD)) continue;
        // A stack going from 3 to 8 gives 5, and a new stack of 8 on an empty position gives 8. A
        // drop or an unchanged count gives less than 1 and is not announced.
        const std::int64_t gained = static_cast<std::int64_t>(base.item_num()) - oldCount;
        if (gained < 1) continue;
        awardTipList_->push_back({AwardTipItem, static_cast<std::int32_t>(std::min<std::int64_t>(gained, INT32_MAX)),
                                  base.tpl_id(), ItemRow(base.tpl_id())});
        // Task pack gains appear in the award notice but get no new mark and no offer.
        if ((entry.pack_type() & 0xFF) == pb::E_PACK_TASK) continue;
        newItemPosList_.push_back(position);
        shortCutPosList_.push_back(position);
        // ChecksPackBetterEquip(true) uses these positions to limit its offers to fresh pieces,
        // and empties the list afterwards.
        if (grid.props().has_item_extend() && grid.props().item_extend().has_equip())
            newEquipPosList_.push_back(position);
        Raise(RedPointEvent);
    }
    // For these two reasons the item named by reason_param decides how the award is shown. Without
    // a row or a function part it falls back to the normal style; a setting of 0 or ShowTypeUnShow
    // shows nothing.
    if (reason == 3 || reason == 17) {
        const ConfItemBase* row = ItemRow(message->reason_param());
        if (!row || !row->item_function()) {
            PlayAwardTips(ShowTypeNormal);
        } else {
            const std::int32_t show = row->item_function()->show_award_tips();
            if (show != 0 && show != ShowTypeUnShow) PlayAwardTips(show);
        }
    } else {
        PlayAwardTips(ShowTypeNormal);
    }
    if (!silent) {
        handle->ChecksPackBetterEquip(true);
        // Hands over the member list itself, which CheckShortCutItem empties, so each position is
        // offered once.
        handle->CheckShortCutItem(&shortCutPosList_);
    }
    PackMsgHandler::FreshPackagePanel(true, false);
    Singleton<GemManager>::GetInstance()->InitData();
    Raise(RedPointEvent);
    Raise(BagChangedEvent);
}

void PackDataManager::DisplayProp(const pb::PBItemUpdate& entry) {
    if (entry.notify_type() != pb::E_PACK_ADD || (entry.pack_type() & 0xFF) != pb::E_PACK_TASK) return;
    // Absent data gives template 0, and no panel opens unless ItemTipsManager has show info for
    // the id.
    const std::int32_t tplId =
        entry.has_grid() && entry.grid().has_props() ? entry.grid().props().item_base().tpl_id() : 0;
    if (auto info = Singleton<ItemTipsManager>::GetInstance()->GetPropShowInfo(tplId))
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemShowPanelName, true, {}, {runtime::Box(info)});
}

void PackDataManager::CheckFreshIndicator(std::int32_t reason, std::int32_t, std::int32_t templateId) {
    if (!NeedShowAwardTips(reason)) return;
    const ConfItemBase* row = ItemRow(templateId);
    if (!row || !row->item_client()) return;
    static constexpr int Events[] = {8555, 1613, 5027, 8611};
    // Types 1 to 4 map to table entries 0 to 3, so type 2 raises 1613. Other types raise nothing,
    // and the range test keeps the index inside the table.
    const std::int32_t type = row->item_client()->item_client_type();
    if (type >= 1 && type <= 4) Raise(Events[type - 1]);
}

void PackDataManager::PlayAwardTips(int showType) {
    // A silent update leaves the list empty, so it ends here without an event. Otherwise the event
    // carries the shared list, which the next update clears and refills: a listener that needs it
    // longer must copy it.
    if (!awardTipList_ || awardTipList_->empty()) return;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardEvent, true, 0.0f, AwardTipItem, showType,
                                                                      awardTipList_);
}

std::vector<PresentGiftInfo> PackDataManager::GetPresentInfoList() {
    std::vector<PresentGiftInfo> gifts;
    const auto* root = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfPresentGiftsRoot>(PresentGiftsName);
    if (!root) return gifts;
    const ShopDataManager* shop = Singleton<ShopDataManager>::GetInstance();
    for (const ConfGiftNode& node : root->giftnode()) {
        const pb::PBMsgShopGoods* goods = shop->GetGiftGoodsInfo(node.drop_id());
        // A gift without goods in the shop is still listed, with an empty optional. Goods are
        // copied, so the result does not depend on the shop's data staying put.
        gifts.push_back({node, goods ? std::optional(*goods) : std::nullopt});
    }
    return gifts;
}

}  // namespace zt
