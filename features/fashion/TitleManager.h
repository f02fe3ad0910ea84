#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "features/fashion/TitleInfo.h"
#include "features/fashion/TitleTabInfo.h"

namespace zt {

class ConfChildTitleNode;
class ConfTitleLists;
class ConfTitleNameItem;

namespace pb {
class PBS2CAddNewTitleNotify;
class PBS2CDelTitleListNotify;
class PBS2CTitleResponse;
}  // namespace pb

// The title catalogue: every configured title once per title type it is
// listed under, what the role owns of it, the worn and chosen titles and the
// title window's selection. Catalogue order is the configuration's order of
// types and of titles within a type; entries put in by hand come after the
// configured ones.
class TitleManager : public Singleton<TitleManager> {
public:
    static constexpr const char* TitleListsName = "ConfTitleLists";
    // Marks a percentage attribute key.
    static constexpr const char* PercentageMarker = "PERCENTAGE";

    static constexpr int TitleGainedEvent = 1216;
    static constexpr int TitleStateChangedEvent = 8564;
    static constexpr int TitleWarningEvent = 8565;
    static constexpr int PlayerHeadReminderEvent = 123;
    static constexpr int RoleButtonCheckEvent = 124;
    static constexpr int RoleTitleButtonType = 18;

    using TitleInfoDict = std::vector<std::pair<std::string, TitleInfo*>>;
    using PropertyTotals = std::vector<std::pair<std::string, std::int32_t>>;

    void OnInit() override { InitTitleDictByConf(); }

    // Catalogue.
    void InitTitleDictByConf();
    static std::string GetKeyStr(int titleId, int type);
    const ConfTitleLists* get_TitleListsConf();
    // Null without the configuration object.
    const std::vector<ConfTitleNameItem>* get_ConfTitleNameItemList();
    const ConfTitleNameItem* GetConfTitleNameItemByType(int type);
    // The entries grouped by title id, one per type in catalogue order.
    // Changing it by hand (tests do) puts the new entries after the
    // configured ones.
    std::map<int, std::vector<TitleInfo>>& get_TitleDict() {
        catalogueValid_ = false;
        nodeIndexValid_ = false;
        return titleDict_;
    }
    // Every entry in catalogue order.
    std::vector<TitleInfo*> GetCatalogue();
    bool IsCatalogueEmpty() const;
    // The tabs by type, in first-appearance order.
    const std::vector<TitleTabInfo>& get_TitleTabDict() const { return titleTabDict_; }
    TitleTabInfo* GetTitleTabInfo(int type);

    // Queries.
    // The entries of a title id; null when it has none.
    std::vector<TitleInfo>* GetTitleInfoListById(int titleId) {
        auto found = titleDict_.find(titleId);
        return found == titleDict_.end() || found->second.empty() ? nullptr : &found->second;
    }
    // The last entry of the title id in catalogue order (callers rely on it).
    TitleInfo* GetFstTitleInfoById(int titleId) {
        std::vector<TitleInfo>* infos = GetTitleInfoListById(titleId);
        return infos ? &infos->back() : nullptr;
    }
    // Entries of one type under their keys, in catalogue order; null when
    // the catalogue is empty.
    std::optional<TitleInfoDict> GetTitleInfoDictByType(int type);
    // The node while it is some entry's current node, from the first such
    // entry's row; none otherwise.
    const ConfChildTitleNode* GetConfChildTitleNode(int nodeId);
    // The same answer by walking the catalogue, without the node index.
    const ConfChildTitleNode* GetConfChildTitleNodeByScan(int nodeId);
    // The title id of a current node, 0 for node 0 or a node not found.
    int GetConfTitleId(int nodeId);
    int GetConfTitleIdByScan(int nodeId);
    // The title whose configured node list holds the node, current or not; 0 when none does.
    int FindTitleIdOfAnyNode(int nodeId);
    std::string GetConfChildTitleNodeName(int nodeId);
    // The node's name in its title's quality colour.
    static std::string GetQualityColorTitleNodeName(int nodeId);
    std::string GetQualityColorTitleNodeNameByScan(int nodeId);
    static bool IsPercentageProperty(const std::string& key);
    // Attribute display name -> sum over the owned titles, each title id
    // counted once however many types list it; null for an empty catalogue.
    std::optional<PropertyTotals> GetTitleTotalProperty();

    // New flags.
    void UpdateTitleNewByTitleId(int titleId);
    void UpdateTitleTabNewByType(int type);

    // Message reactions.
    void OnAddNewTitleNotify(const pb::PBS2CAddNewTitleNotify* notify);
    void OnTitleDeleteNotify(const pb::PBS2CDelTitleListNotify* notify);
    void OnTitleWearResponse(const pb::PBS2CTitleResponse* response);
    void OnTitleUnWearResponse(const pb::PBS2CTitleResponse* response);
    void OnTitlePropertyResponse(const pb::PBS2CTitleResponse* response);
    void OnTitleUnPropertyResponse(const pb::PBS2CTitleResponse* response);

    int get_WearTitleId() const { return wearTitleId_; }
    void set_WearTitleId(int id) { wearTitleId_ = id; }
    int get_ChooseTitleId() const { return chooseTitleId_; }
    void set_ChooseTitleId(int id) { chooseTitleId_ = id; }
    int get_CurSelectTid() const { return curSelectTid_; }
    void set_CurSelectTid(int id) { curSelectTid_ = id; }
    // A new title arrived since the title window last showed.
    bool get_TitleWarning() const { return titleWarning_; }
    void set_TitleWarning(bool warning) { titleWarning_ = warning; }

private:
    template <class F>
    void ForEachEntry(F&& f);
    template <class F>
    void ForEachPosition(F&& f);
    void RebuildCatalogue();
    void RebuildNodeIndex();
    const ConfChildTitleNode* NodeOfEntry(const TitleInfo* entry, int nodeId) const;

    const ConfTitleLists* titleListsConf_ = nullptr;
    std::map<int, std::vector<TitleInfo>> titleDict_;
    // Configured order: (title id, index in its list).
    std::vector<std::pair<int, std::size_t>> order_;
    // Every entry in catalogue order, as (its title's list, index), rebuilt
    // after the dictionary was handed out for changes.
    std::vector<std::pair<std::vector<TitleInfo>*, std::size_t>> catalogue_;
    bool catalogueValid_ = false;
    std::vector<TitleTabInfo> titleTabDict_;
    // Node id -> first entry in catalogue order whose current node it is,
    // as in the catalogue.
    std::unordered_map<int, std::pair<std::vector<TitleInfo>*, std::size_t>> nodeIndex_;
    bool nodeIndexValid_ = false;
    std::uint64_t nodeIndexGeneration_ = 0;
    int wearTitleId_ = 0;
    int chooseTitleId_ = 0;
    int curSelectTid_ = 0;
    bool titleWarning_ = false;
};

}  // namespace zt
