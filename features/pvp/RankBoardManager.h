#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfRankList_UI.h"
#include "core/Singleton.h"
#include "features/pvp/RankInfo.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"
#include "protocol/enums/rank.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/rank.pb.h"

namespace zt {

using ERankType = pb::ERankType;
using ERankUnitType = pb::ERankUnitType;

// The leaderboards: the board tree the rank window offers (from the two
// rank configuration objects), one server board at a time with the
// player's own place and value, and the seven callbacks through which the
// rank window redraws.
class RankBoardManager : public Singleton<RankBoardManager> {
public:
    static constexpr const char* RankListUiName = "ConfRankList_UI";
    static constexpr const char* RankListName = "ConfRankList";
    // Served by the arena's messages, not by the leaderboard module.
    static constexpr int ArenaBoardId = 6050000;
    static constexpr int RequestCount = 200;

    using UpdateRankUIHandler = runtime::Delegate<void(const std::vector<RankInfo*>&)>;
    using UpdatePopListHandler = runtime::Delegate<void(const std::vector<const ConfRankInfo_UI*>*, std::int32_t)>;
    using PopListVisibleHandler = runtime::Delegate<void(bool)>;
    using UpdateTab = runtime::Delegate<void(std::int32_t, const std::string&)>;
    using ChangeAllTabVisible = runtime::Delegate<void(bool)>;
    using UpdateDiscribe = runtime::Delegate<void(const ConfDiscribeData*)>;
    using UpdateDuanWeiBtnVisible = runtime::Delegate<void(bool)>;

    UpdateRankUIHandler onUpdateRankUI;
    UpdatePopListHandler onUpdatePopList;
    PopListVisibleHandler onPopListVisible;
    UpdateTab onUpdateTab;
    ChangeAllTabVisible onChangeAllTabVisible;
    UpdateDiscribe onUpdateDiscribe;
    UpdateDuanWeiBtnVisible onUpdateDuanWeiBtnVisible;
    // The callbacks are the window's methods: once an owner is given they
    // are called only while it lives, so a removed window is never reached.
    engine::Ref<engine::Object> callbackOwner;
    void SetCallbackOwner(engine::Object* owner) {
        callbackOwner = owner;
        hasCallbackOwner_ = owner != nullptr;
    }
    // Drops the seven callbacks (the window does so when it is removed).
    void ClearCallbacks();

    const std::vector<RankInfo*>& MRank() const { return mRank_; }
    std::int32_t selectRankType() const { return selectRankType_; }
    std::int32_t selectTabType() const { return selectTabType_; }
    std::int32_t userRank() const { return userRank_; }
    std::int32_t myValue() const { return myValue_; }
    std::int32_t selectRankId() const { return selectRankId_; }
    std::int32_t selectRowIndex = 0;

    void OnInit() override { selectTabType_ = 0; }
    void Clear() override;
    void ClearRankList();
    RankInfo* GetRankInfo();

    // Null when the object or its list is missing or holds no top entry.
    std::unique_ptr<std::vector<const ConfRankInfo_UI*>> GetMainLevelConf() const;
    const ConfRankInfo_UI* GetConfRankInfo_UI(std::int32_t id) const;
    const ConfRankTitle* GetConfRankTitle(std::int32_t type) const;
    const ConfDiscribeData* GetConfDiscribe(std::int32_t type) const;
    const ConfRankInfo* GetServerRankConf(std::int32_t rankId) const;

    // Selects a tree node: its tabs, describe texts, tier button, and the
    // choice list of the stored tab.
    void SetRankPanelTabId(const runtime::Box& conf);
    void SetRankPanelTabId(const ConfRankInfo_UI* conf);
    void UpdatePopList(std::int32_t tabIndex);
    static std::int32_t GetPopListDefaultIndex(std::int32_t checkType, const std::vector<const ConfRankInfo_UI*>* list);
    const std::vector<const ConfRankInfo_UI*>* GetPopListConf() const { return popListConf_.get(); }
    const std::vector<const ConfRankInfo_UI*>& tabConfList() const { return tabConfList_; }

    // Once per selection: the board on screen is not asked for again.
    void RequestRankList(std::int32_t rankId);
    void SetServerRankData(const std::shared_ptr<pb::PBMsgS2CLeaderBoardResponse>& answer);
    void SetServerRankData(const std::shared_ptr<pb::PBMsgS2CGuildLeaderBoardResponse>& answer);
    void SetServerRankData(const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& answer);
    RankInfo* GetUIRankRole(std::int32_t index) const;
    // The answer the rows refer to.
    const std::shared_ptr<const google::protobuf::Message>& board() const { return board_; }

    // Rows created so far (they are reused, never freed while the run lasts).
    static std::int64_t rankInfoAllocations;
    // Off, every row is made anew: the baseline a refill is measured against.
    static bool reuseRankInfo;

private:
    template <class Rows>
    void FillRows(const Rows& rows);
    bool CallbacksLive() const;

    bool hasCallbackOwner_ = false;
    std::int32_t userRank_ = 0;
    std::int32_t myValue_ = 0;
    std::int32_t selectRankType_ = 0;
    std::int32_t selectTabType_ = 0;
    std::int32_t selectRankId_ = 0;
    std::vector<RankInfo*> mRank_;
    std::deque<RankInfo*> rankInfoPool_;
    std::vector<std::unique_ptr<RankInfo>> ownedRows_;
    std::vector<const ConfRankInfo_UI*> tabConfList_;
    std::unique_ptr<std::vector<const ConfRankInfo_UI*>> popListConf_;
    // The answer the rows refer to.
    std::shared_ptr<const google::protobuf::Message> board_;
};

}  // namespace zt
