/*
 * Drives the rank window's data from a board choice to the rows on screen. Selecting a tree node
 * builds its tab list, the tab builds the choice list, and RequestRankList sends the request that
 * fits the board. The matching SetServerRankData overload later stores the player's own figures,
 * keeps the answer alive in board_ and lets FillRows point pooled rows into it. Configuration
 * entries are held as plain pointers into the loaded objects, and the window is reached only
 * through callbacks guarded by CallbacksLive.
 */
#include "features/pvp/RankBoardManager.h"

#include "config/XmlConfigManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/RankMsgHandler.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PropertyManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

std::int64_t RankBoardManager::rankInfoAllocations = 0;
bool RankBoardManager::reuseRankInfo = true;

namespace {

const ConfRankList_UI* UiConf() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRankList_UI>(RankBoardManager::RankListUiName,
                                                                                    "RankBoardManager");
}

const ConfRankList* ServerConf() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRankList>(RankBoardManager::RankListName,
                                                                                 "RankBoardManager");
}

UserEntity* Own() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

}  // namespace

// The flag tells "no owner was given", where callbacks may run, from "the owner is gone", where
// they may not; callbackOwner reads null in both cases.
bool RankBoardManager::CallbacksLive() const { return !hasCallbackOwner_ || callbackOwner.get() != nullptr; }

void RankBoardManager::ClearCallbacks() {
    onUpdateRankUI = nullptr;
    onUpdatePopList = nullptr;
    onPopListVisible = nullptr;
    onUpdateTab = nullptr;
    onChangeAllTabVisible = nullptr;
    onUpdateDiscribe = nullptr;
    onUpdateDuanWeiBtnVisible = nullptr;
    // This also resets hasCallbackOwner_, so callbacks set later without an owner are not blocked
    // by the old window.
    SetCallbackOwner(nullptr);
}

void RankBoardManager::Clear() {
    userRank_ = 0;
    selectRankType_ = pb::RANK_TYPE_COUNT;
    selectTabType_ = 0;
    // Forgetting the selected board lets the same board be requested again after a Clear.
    selectRankId_ = 0;
    ClearRankList();
    popListConf_.reset();
}

// Rows return to the pool unreset and still point into the old answer, so a pooled row must not be
// read before SetData. ownedRows_ keeps owning them throughout.
void RankBoardManager::ClearRankList() {
    for (RankInfo* row : mRank_) rankInfoPool_.push_back(row);
    mRank_.clear();
}

// Takes the oldest pooled row, or creates one if the pool is empty. After a board of 200 rows, one
// of 150 leaves 50 pooled, and a next one of 200 finds 150 + 50 and creates none. With reuse off,
// only the pool's pointers are dropped; the rows stay in ownedRows_.
RankInfo* RankBoardManager::GetRankInfo() {
    if (!reuseRankInfo) rankInfoPool_.clear();
    if (!rankInfoPool_.empty()) {
        RankInfo* row = rankInfoPool_.front();
        rankInfoPool_.pop_front();
        return row;
    }
    ++rankInfoAllocations;
    ownedRows_.push_back(std::make_unique<RankInfo>());
    return ownedRows_.back().get();
}

std::unique_ptr<std::vector<const ConfRankInfo_UI*>> RankBoardManager::GetMainLevelConf() const {
    const ConfRankList_UI* conf = UiConf();
    if (!conf) return nullptr;
    auto top = std::make_unique<std::vector<const ConfRankInfo_UI*>>();
    // The list holds pointers into the configuration object, so the caller owns the vector but not
    // its entries.
    for (const ConfRankInfo_UI& entry : conf->confrank())
        if (entry.uilevel() == 1) top->push_back(&entry);
    if (top->empty()) return nullptr;
    return top;
}

const ConfRankInfo_UI* RankBoardManager::GetConfRankInfo_UI(std::int32_t id) const {
    if (const ConfRankList_UI* conf = UiConf())
        for (const ConfRankInfo_UI& entry : conf->confrank())
            if (entry.id() == id) return &entry;
    return nullptr;
}

const ConfRankTitle* RankBoardManager::GetConfRankTitle(std::int32_t type) const {
    if (const ConfRankList_UI* conf = UiConf())
        for (const ConfRankTitle& entry : conf->conftitle())
            if (entry.type() == type) return &entry;
    return nullptr;
}

const ConfDiscribeData* RankBoardManager::GetConfDiscribe(std::int32_t type) const {
    if (const ConfRankList_UI* conf = UiConf())
        for (const ConfDiscribeData& entry : conf->confdiscribe())
            if (entry.type() == type) return &entry;
    return nullptr;
}

const ConfRankInfo* RankBoardManager::GetServerRankConf(std::int32_t rankId) const {
    if (const ConfRankList* conf = ServerConf())
        for (const ConfRankInfo& entry : conf->confrank())
            if (entry.rank_id() == rankId) return &entry;
    return nullptr;
}

void RankBoardManager::SetRankPanelTabId(const runtime::Box& conf) {
    // Get yields a pointer to the stored pointer, or null if there is none to read; the overload
    // below ignores null.
    const auto* entry = conf.Get<const ConfRankInfo_UI*>();
    SetRankPanelTabId(entry ? *entry : nullptr);
}

void RankBoardManager::SetRankPanelTabId(const ConfRankInfo_UI* conf) {
    if (!conf || conf->childrank().empty()) return;
    const bool live = CallbacksLive();
    // All tabs are hidden before the loop reports each one in use, so tabs left from a node with
    // more of them do not stay on screen.
    if (live && onChangeAllTabVisible) onChangeAllTabVisible(false);
    tabConfList_.clear();
    // Tabs are numbered among the tabs only, so the index the tab row shows
    // is the index a tab click selects from this list.
    for (std::int32_t child : conf->childrank()) {
        const ConfRankInfo_UI* tab = GetConfRankInfo_UI(child);
        // Unknown ids and entries of another level take no index: children of level 3, 2 and 3
        // become tabs 0 and 1, with the second skipped.
        if (!tab || tab->uilevel() != 3) continue;
        tabConfList_.push_back(tab);
        if (live && onUpdateTab) onUpdateTab(static_cast<std::int32_t>(tabConfList_.size() - 1), tab->name());
    }
    if (live && onUpdateDiscribe) onUpdateDiscribe(GetConfDiscribe(conf->discribe_type()));
    if (live && onUpdateDuanWeiBtnVisible) onUpdateDuanWeiBtnVisible(conf->is_hide_btn());
    // A new node starts from its first tab, as the tab row marks it.
    selectTabType_ = 0;
    UpdatePopList(selectTabType_);
}

// A bad index or a tab without children returns early and leaves the stored tab and choice list as
// they were.
void RankBoardManager::UpdatePopList(std::int32_t tabIndex) {
    if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= tabConfList_.size()) return;
    const ConfRankInfo_UI* tab = tabConfList_[static_cast<std::size_t>(tabIndex)];
    if (tab->childrank().empty()) return;
    selectTabType_ = tabIndex;
    // The vector is created once and refilled in place, so a pointer from GetPopListConf sees the
    // new content and is valid until Clear.
    if (!popListConf_) popListConf_ = std::make_unique<std::vector<const ConfRankInfo_UI*>>();
    popListConf_->clear();
    for (std::int32_t child : tab->childrank())
        if (const ConfRankInfo_UI* choice = GetConfRankInfo_UI(child)) popListConf_->push_back(choice);
    const bool live = CallbacksLive();
    if (live && onPopListVisible) onPopListVisible(tab->ishide());
    if (live && onUpdatePopList) {
        const std::int32_t index = tab->check_type() == 0 ? 0 : GetPopListDefaultIndex(tab->check_type(), popListConf_.get());
        onUpdatePopList(popListConf_.get(), index);
    }
}

std::int32_t RankBoardManager::GetPopListDefaultIndex(std::int32_t checkType,
                                                      const std::vector<const ConfRankInfo_UI*>* list) {
    if (!list || list->empty() || checkType <= 0) return 0;
    // Without a player, or with a check type other than 1 or 2, wanted stays 0 and an entry whose
    // check_value is 0 can still match. For check type 2, occupation 3 and check values 1, 2, 3,
    // the result is index 2; no match gives 0.
    std::int32_t wanted = 0;
    if (const UserEntity* own = Own()) {
        if (checkType == 2) wanted = own->get_Occupation();
        if (checkType == 1) wanted = own->get_CampID();
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i]->check_value() == wanted) return static_cast<std::int32_t>(i);
    return 0;
}

void RankBoardManager::RequestRankList(std::int32_t rankId) {
    // Since 0 is also the cleared state, asking for board 0 then sends nothing.
    if (rankId == selectRankId_) return;
    selectRankId_ = rankId;
    if (rankId == ArenaBoardId) {
        ActivityMsgHandler::SendLXJJRankRequest(0, RequestCount);
        return;
    }
    const ConfRankInfo* board = GetServerRankConf(rankId);
    // The configuration stores the unit type as text, hence the comparison with the enum's name. A
    // board without a server entry is requested as a role board.
    if (board && board->rank_unit_type() == pb::ERankUnitType_Name(pb::RANK_UNIT_TYPE_GUILD))
        RankMsgHandler::RequestGuildLeaderBoard(rankId, 0, RequestCount);
    else
        RankMsgHandler::RequestRankLeaderBoard(rankId, 0, RequestCount);
}

// A template because role and guild records differ in type; SetData's overloads pick the matching
// pointer.
template <class Rows>
void RankBoardManager::FillRows(const Rows& rows) {
    ClearRankList();
    for (const auto& entry : rows) {
        RankInfo* row = GetRankInfo();
        // The reference matters: the address must be that of the record inside the answer, not of
        // a loop copy.
        row->SetData(&entry);
        mRank_.push_back(row);
    }
    if (CallbacksLive() && onUpdateRankUI) onUpdateRankUI(mRank_);
}

void RankBoardManager::SetServerRankData(const std::shared_ptr<pb::PBMsgS2CLeaderBoardResponse>& answer) {
    if (!answer) return;
    // The player's own figures are stored before FillRows, because onUpdateRankUI fires in there
    // and the window may read them.
    userRank_ = answer->my_rank();
    selectRankType_ = answer->rank_type();
    myValue_ = answer->my_value();
    // The answer must be held before rows point into it. This may also free the previous answer
    // while mRank_ still refers to it, so nothing may read the rows until FillRows has replaced
    // them.
    board_ = answer;
    FillRows(answer->rank_list());
}

void RankBoardManager::SetServerRankData(const std::shared_ptr<pb::PBMsgS2CGuildLeaderBoardResponse>& answer) {
    if (!answer) return;
    userRank_ = answer->my_rank();
    selectRankType_ = answer->rank_type();
    myValue_ = answer->my_value();
    board_ = answer;
    FillRows(answer->rank_list());
}

void RankBoardManager::SetServerRankData(const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& answer) {
    if (!answer) return;
    userRank_ = answer->my_rank();
    selectRankType_ = pb::RANK_TYPE_LXJJ;
    // The value shown comes from the local player's current power, not from the answer. If any
    // link of this chain is null, myValue_ keeps its earlier value.
    if (UserEntity* own = Own())
        if (AttributeAbility* attributes = own->get_Attributes())
            if (const PropertyManager* properties = attributes->get_PropertyMgr()) myValue_ = properties->get_currentPower();
    board_ = answer;
    FillRows(answer->rank_list());
}

// Null for an index outside the board. The row is reused by the next fill, so callers should not
// keep the pointer.
RankInfo* RankBoardManager::GetUIRankRole(std::int32_t index) const {
    if (mRank_.empty() || index < 0 || static_cast<std::size_t>(index) >= mRank_.size()) return nullptr;
    return mRank_[static_cast<std::size_t>(index)];
}

}  // namespace zt
