/*
 * Keeps the catalogue of configured titles, records which are owned, worn or chosen, and applies
 * the server's title messages to it. InitTitleDictByConf fills one list of entries per title id,
 * with one entry for each type the title appears under. Walks follow a cached order, and node
 * look-ups use a cached index; both refer to positions in those lists and are rebuilt on demand.
 * Messages name nodes, which are turned into title ids before they are stored. After a change,
 * events tell the rest of the client.
 */
#include "features/fashion/TitleManager.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/Debug.h"
#include "protocol/records/rank_title.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

void Raise(int eventId) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f); }
template <class Arg>
void Raise(int eventId, Arg argument) {
    ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f, argument);
}

// 0 for a text that is not a whole decimal int32.
std::int32_t ParseInt(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "-5" gives -5, while "12x", "+5", " 12" and an empty text
    // give 0, as does a number beyond 32 bits.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

bool Listed(const google::protobuf::RepeatedField<std::int32_t>& ids, int nodeId) {
    return std::find(ids.begin(), ids.end(), nodeId) != ids.end();
}

}  // namespace

// Lists first the positions recorded in order_, then entries that order_ does not cover. Positions
// are stored as list pointer and index rather than entry pointers, so they survive a list moving
// its entries as it grows.
void TitleManager::RebuildCatalogue() {
    catalogue_.clear();
    std::unordered_map<int, std::size_t> ordered;
    for (const auto& [titleId, index] : order_) {
        auto found = titleDict_.find(titleId);
        // Skips recorded positions whose title or entry no longer exists.
        if (found == titleDict_.end() || index >= found->second.size()) continue;
        ++ordered[titleId];
        catalogue_.emplace_back(&found->second, index);
    }
    for (auto& [titleId, infos] : titleDict_) {
        auto counted = ordered.find(titleId);
        // Relies on order_ covering a title's entries from index 0 without gaps, as
        // InitTitleDictByConf records them. With three entries and two of them ordered, the count
        // is 2 and only index 2 is added here. A title absent from order_ starts at 0.
        for (std::size_t i = counted == ordered.end() ? 0 : counted->second; i < infos.size(); ++i)
            catalogue_.emplace_back(&infos, i);
    }
    catalogueValid_ = true;
}

// Calls f(its list, index, entry) in catalogue order until it answers false.
template <class F>
void TitleManager::ForEachPosition(F&& f) {
    // The order is rebuilt lazily. The callback may change fields of an entry, but must not add or
    // remove entries or reset the catalogue, as the walk holds references into both.
    if (!catalogueValid_) RebuildCatalogue();
    for (const auto& [infos, index] : catalogue_) {
        // A list may have shrunk since the order was cached, so the index is checked again before
        // use.
        if (index >= infos->size()) continue;
        TitleInfo& info = (*infos)[index];
        if (!f(infos, index, info)) return;
    }
}

template <class F>
void TitleManager::ForEachEntry(F&& f) {
    ForEachPosition([&](std::vector<TitleInfo>*, std::size_t, TitleInfo& info) { return f(info); });
}

const ConfTitleLists* TitleManager::get_TitleListsConf() {
    // Only a successful load is cached; after a failure the pointer stays null and the next call
    // tries again.
    if (!titleListsConf_)
        titleListsConf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTitleLists>(TitleListsName,
                                                                                                 "TitleManager");
    return titleListsConf_;
}

const std::vector<ConfTitleNameItem>* TitleManager::get_ConfTitleNameItemList() {
    const ConfTitleLists* lists = get_TitleListsConf();
    return lists ? &lists->titleitem() : nullptr;
}

// If several items share a type, the first in the configuration is returned; null means no item or
// no configuration.
const ConfTitleNameItem* TitleManager::GetConfTitleNameItemByType(int type) {
    const std::vector<ConfTitleNameItem>* items = get_ConfTitleNameItemList();
    if (!items) return nullptr;
    for (const ConfTitleNameItem& item : *items)
        if (item.title_type() == type) return &item;
    return nullptr;
}

// Title 12 under type 3 gives "12_3". The separator keeps it apart from title 1 under type 23,
// "1_23".
std::string TitleManager::GetKeyStr(int titleId, int type) {
    return std::to_string(titleId) + "_" + std::to_string(type);
}

void TitleManager::InitTitleDictByConf() {
    const std::vector<ConfTitleNameItem>* items = get_ConfTitleNameItemList();
    // Leaves before anything is cleared, so a missing or empty configuration keeps the present
    // catalogue.
    if (!items || items->empty()) return;
    titleTabDict_.clear();
    titleDict_.clear();
    order_.clear();
    // Both caches point to lists inside titleDict_, which has just been cleared, so neither may be
    // used before it is rebuilt. The new entries start as not owned and on their first node.
    catalogueValid_ = false;
    nodeIndexValid_ = false;
    for (const ConfTitleNameItem& item : *items) {
        // Items that repeat a type share the tab created for the first of them.
        if (!GetTitleTabInfo(item.title_type()))
            if (std::optional<TitleTabInfo> tab = TitleTabInfo::CreateTitleTabInfo(&item))
                titleTabDict_.push_back(std::move(*tab));
        for (const ConfSpecialTitle& special : item.special_title_node()) {
            std::vector<TitleInfo>& infos = titleDict_[special.title_id()];
            // One entry per (title, type): a repeated pair keeps the first.
            if (std::any_of(infos.begin(), infos.end(),
                            [&](const TitleInfo& info) { return info.get_Type() == item.title_type(); }))
                continue;
            std::optional<TitleInfo> info = TitleInfo::CreateTitleInfo(&special, &item);
            if (!info) continue;
            infos.push_back(std::move(*info));
            // Recorded right after the push, so size() - 1 is the new entry's index: the first
            // entry of a title gets 0, the second 1.
            order_.emplace_back(special.title_id(), infos.size() - 1);
        }
    }
}

// The pointers lead into the manager's own lists, so changes made through them affect the
// catalogue. They must not be kept across another InitTitleDictByConf.
std::vector<TitleInfo*> TitleManager::GetCatalogue() {
    std::vector<TitleInfo*> entries;
    ForEachEntry([&](TitleInfo& info) {
        entries.push_back(&info);
        return true;
    });
    return entries;
}

// Looks into the lists, because a dictionary that holds only empty lists also counts as empty.
bool TitleManager::IsCatalogueEmpty() const {
    return std::all_of(titleDict_.begin(), titleDict_.end(), [](const auto& entry) { return entry.second.empty(); });
}

// Gives null for an unknown type. The pointer is no longer valid once InitTitleDictByConf clears
// the tabs.
TitleTabInfo* TitleManager::GetTitleTabInfo(int type) {
    for (TitleTabInfo& tab : titleTabDict_)
        if (tab.get_Type() == type) return &tab;
    return nullptr;
}

std::optional<TitleManager::TitleInfoDict> TitleManager::GetTitleInfoDictByType(int type) {
    // No value means there is no catalogue at all; an empty result means the catalogue has no
    // entry of this type.
    if (IsCatalogueEmpty()) return std::nullopt;
    TitleInfoDict entries;
    ForEachEntry([&](TitleInfo& info) {
        if (info.get_Type() == type) entries.emplace_back(GetKeyStr(info.get_TitleId(), info.get_Type()), &info);
        return true;
    });
    return entries;
}

const ConfChildTitleNode* TitleManager::NodeOfEntry(const TitleInfo* entry, int nodeId) const {
    return entry ? entry->GetConfChildTitleNodeByNodeId(nodeId) : nullptr;
}

// Finds the first entry in catalogue order whose current node is nodeId, without using the index.
// Other nodes of a title are not matched.
const ConfChildTitleNode* TitleManager::GetConfChildTitleNodeByScan(int nodeId) {
    TitleInfo* entry = nullptr;
    ForEachEntry([&](TitleInfo& info) {
        if (info.get_NodeId() != nodeId) return true;
        entry = &info;
        return false;
    });
    // Still null if the entry's title row does not contain that node, or if no entry matched.
    return NodeOfEntry(entry, nodeId);
}

void TitleManager::RebuildNodeIndex() {
    nodeIndex_.clear();
    ForEachPosition([&](std::vector<TitleInfo>* infos, std::size_t index, TitleInfo& info) {
        // try_emplace keeps the first entry for a node. Entries of one title under several types
        // share a node, so the index picks the same entry as the scan does.
        nodeIndex_.try_emplace(info.get_NodeId(), infos, index);
        return true;
    });
    nodeIndexValid_ = true;
    // Remembers the generation the index was built from, so that a later node change can be
    // noticed.
    nodeIndexGeneration_ = detail::titleNodeGeneration;
}

const ConfChildTitleNode* TitleManager::GetConfChildTitleNode(int nodeId) {
    // set_NodeId on any entry raises the generation. If the index was built at 4 and the counter
    // now reads 5, it is rebuilt before the look-up.
    if (!nodeIndexValid_ || nodeIndexGeneration_ != detail::titleNodeGeneration) RebuildNodeIndex();
    auto found = nodeIndex_.find(nodeId);
    if (found == nodeIndex_.end()) return nullptr;
    const auto& [infos, index] = found->second;
    return index < infos->size() ? NodeOfEntry(&(*infos)[index], nodeId) : nullptr;
}

int TitleManager::GetConfTitleId(int nodeId) {
    // Entries without a configured node have node id 0, so 0 must not be looked up as if it named
    // a title.
    if (nodeId == 0) return 0;
    const ConfChildTitleNode* node = GetConfChildTitleNode(nodeId);
    return node ? node->conftitle_id() : 0;
}

int TitleManager::GetConfTitleIdByScan(int nodeId) {
    if (nodeId == 0) return 0;
    const ConfChildTitleNode* node = GetConfChildTitleNodeByScan(nodeId);
    return node ? node->conftitle_id() : 0;
}

// Also finds a title by a node that is not current. If a title has nodes 71 and 72 and stands on
// 71, then 71 is answered by the index and 72 by the walk below. The walk costs more, as it
// searches the nodes of each entry until one matches.
int TitleManager::FindTitleIdOfAnyNode(int nodeId) {
    if (nodeId == 0) return 0;
    if (const int current = GetConfTitleId(nodeId); current != 0) return current;
    int titleId = 0;
    ForEachEntry([&](TitleInfo& info) {
        if (!info.GetConfChildTitleNodeByNodeId(nodeId)) return true;
        titleId = info.get_TitleId();
        return false;
    });
    return titleId;
}

std::string TitleManager::GetConfChildTitleNodeName(int nodeId) {
    const ConfChildTitleNode* node = GetConfChildTitleNode(nodeId);
    return node ? node->name() : std::string();
}

namespace {

std::string ColourNodeName(const ConfChildTitleNode* node) {
    if (!node) return std::string();
    // The colour comes from the title row the node itself names; without that row the plain name
    // is returned.
    const ConfTitle* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(
        node->conftitle_id(), TitleInfo::SheetName, true);
    if (!row) return node->name();
    return PackPredefine::GetClassColorCode(row->quality_value()) + node->name() + "[-]";
}

}  // namespace

std::string TitleManager::GetQualityColorTitleNodeName(int nodeId) {
    return ColourNodeName(GetInstance()->GetConfChildTitleNode(nodeId));
}

std::string TitleManager::GetQualityColorTitleNodeNameByScan(int nodeId) {
    return ColourNodeName(GetConfChildTitleNodeByScan(nodeId));
}

bool TitleManager::IsPercentageProperty(const std::string& key) {
    // The marker may stand anywhere in the key; an empty key is never a percentage.
    return !key.empty() && key.find(PercentageMarker) != std::string::npos;
}

// Adds up the attributes of the owned titles. No value means an empty catalogue, while an empty
// list means that no owned title gives an attribute.
std::optional<TitleManager::PropertyTotals> TitleManager::GetTitleTotalProperty() {
    if (IsCatalogueEmpty()) return std::nullopt;
    PropertyTotals totals;
    std::unordered_set<int> counted;
    ForEachEntry([&](TitleInfo& info) {
        const ConfTitle* row = info.get_TitleConf();
        if (!info.get_HasGot() || !row || !row->attr_item()) return true;
        // A title listed under two types gives its bonus once.
        if (!counted.insert(info.get_TitleId()).second) return true;
        for (const ConfChildAttrNode& attr : row->attr_item()->attr_node()) {
            // Sums are grouped by the displayed name, so different keys with the same text share
            // one line.
            const std::string name = StaticStringMgr::GetInstance()->GetStaticString(1, attr.property_key());
            // The linear search keeps the names in the order they first appear. A value that is
            // not a whole number adds 0.
            auto sum = std::find_if(totals.begin(), totals.end(), [&](const auto& entry) { return entry.first == name; });
            if (sum == totals.end()) sum = totals.insert(totals.end(), {name, 0});
            // Wraps as the game's 32-bit sums did.
            sum->second = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum->second) +
                                                    static_cast<std::uint32_t>(ParseInt(attr.value())));
        }
        return true;
    });
    return totals;
}

void TitleManager::UpdateTitleNewByTitleId(int titleId) {
    // A title may be listed under several types. The types are gathered first and the tabs updated
    // after the walk, when all its entries already carry the new mark.
    std::vector<int> types;
    ForEachEntry([&](TitleInfo& info) {
        if (info.get_TitleId() != titleId) return true;
        info.set_IsNew(true);
        types.push_back(info.get_Type());
        return true;
    });
    for (int type : types) UpdateTitleTabNewByType(type);
}

void TitleManager::UpdateTitleTabNewByType(int type) {
    TitleTabInfo* tab = GetTitleTabInfo(type);
    if (!tab || IsCatalogueEmpty()) return;
    bool anyNew = false;
    ForEachEntry([&](TitleInfo& info) {
        anyNew = info.get_IsNew();
        return !anyNew;
    });
    if (anyNew) tab->set_IsNew(true);
}

// Marks the title as owned, moves its entries to the new node, flags them as new and then updates
// the user's attributes.
void TitleManager::OnAddNewTitleNotify(const pb::PBS2CAddNewTitleNotify* notify) {
    if (!notify || !notify->has_new_title()) return;
    const int nodeId = notify->new_title().title_id();
    // Carries the node id, not the title id, and is raised even if the node belongs to no
    // configured title or there is no user entity yet.
    Raise(TitleGainedEvent, nodeId);
    titleWarning_ = true;
    // The new node is usually not yet the entry's current node, so the
    // title is found by any of its nodes and that node made current.
    const int titleId = FindTitleIdOfAnyNode(nodeId);
    if (std::vector<TitleInfo>* infos = titleId != 0 ? GetTitleInfoListById(titleId) : nullptr) {
        // Updates the title's entry under every type. A changed node raises the generation, so the
        // next look-up by node finds the new one.
        for (TitleInfo& info : *infos) {
            info.set_HasGot(true);
            info.set_NodeId(nodeId);
        }
    } else {
        engine::Debug::LogWarning("TitleManager: new title node " + std::to_string(nodeId) +
                                  " belongs to no configured title");
    }
    if (titleId != 0) UpdateTitleNewByTitleId(titleId);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user entity or its attributes the catalogue keeps the changes made above, but the
    // remaining events are not raised.
    if (!user || !user->get_Attributes()) return;
    user->get_Attributes()->AddRoleTitleInfo(*notify);
    Raise(TitleStateChangedEvent);
    Raise(TitleWarningEvent);
    Raise(PlayerHeadReminderEvent, true);
    Raise(RoleButtonCheckEvent, RoleTitleButtonType);
}

void TitleManager::OnTitleDeleteNotify(const pb::PBS2CDelTitleListNotify* notify) {
    if (!notify) return;
    // Here the user's attributes are needed first: without them the notify changes nothing and
    // raises no event.
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes()) return;
    // Runs before the chosen title is examined, so the check below reads the ownership marks as
    // they stand after this call.
    user->get_Attributes()->DeleteRoleTitleInfo(*notify);
    // A chosen title that is gone gives no bonus any more.
    if (chooseTitleId_ != 0) {
        const std::vector<TitleInfo>* chosen = GetTitleInfoListById(chooseTitleId_);
        const bool stillOwned = chosen && std::any_of(chosen->begin(), chosen->end(),
                                                      [](const TitleInfo& info) { return info.get_HasGot(); });
        bool deleted = false;
        // The notify lists node ids, so they are compared with the entries' current nodes and not
        // with the title id.
        if (chosen)
            for (const TitleInfo& info : *chosen) deleted = deleted || Listed(notify->title_id_list(), info.get_NodeId());
        // Both conditions must hold: if any entry of the title is still marked as owned, the
        // choice stays. A chosen title that has no list in the catalogue is left alone as well.
        if (deleted && !stillOwned) chooseTitleId_ = 0;
    }
    Raise(TitleStateChangedEvent);
}

void TitleManager::OnTitleWearResponse(const pb::PBS2CTitleResponse* response) {
    if (!response) return;
    // Stores the title id belonging to the node in the answer. The look-up knows only current
    // nodes, so any other node gives 0, the value for no worn title.
    wearTitleId_ = response->title_id() == 0 ? 0 : GetConfTitleId(response->title_id());
    Raise(TitleStateChangedEvent);
}

void TitleManager::OnTitleUnWearResponse(const pb::PBS2CTitleResponse* response) {
    if (!response) return;
    // The answer's content is not read; any answer that arrives here clears the worn title and
    // leaves the chosen one as it is.
    wearTitleId_ = 0;
    Raise(TitleStateChangedEvent);
}

void TitleManager::OnTitlePropertyResponse(const pb::PBS2CTitleResponse* response) {
    if (!response) return;
    // The chosen title is converted from a node id in the same way, and is independent of the worn
    // title.
    chooseTitleId_ = GetConfTitleId(response->title_id());
    Raise(TitleStateChangedEvent);
}

void TitleManager::OnTitleUnPropertyResponse(const pb::PBS2CTitleResponse* response) {
    if (!response) return;
    // Clears the choice whichever title the answer names; 0 means no title is chosen.
    chooseTitleId_ = 0;
    Raise(TitleStateChangedEvent);
}

}  // namespace zt
