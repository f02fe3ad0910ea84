/*
 * Keeps the latest server answers and the selected tab, and looks up rows in the world-level
 * configuration for the panels. An incoming answer is stored first and announced by an event
 * afterwards, so listeners can read the new state back through the getters. Choosing a tab updates
 * level and index together, raises an event and asks the server for that level's ranks. The
 * configuration lookups all go through ConfLevelLevel, which loads on first use, and they fall
 * back to 0, null, false or an empty string when it is not available.
 */
#include "features/growth/worldlevel/WorldLevelManager.h"

#include "config/ConfWorldLevel.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "net/MsgCodeManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

}  // namespace

void WorldLevelManager::Raise(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }

// Clear puts just the tab index back to 0; the selected level stays. The queued claims live in
// WorldLevelHandler and have to be dropped separately.
void WorldLevelManager::OnReConnect() {
    Clear();
    WorldLevelHandler::DropPendingAwards();
}

// The new answer replaces the old one, and the manager's reference to the old one ends here.
// Pointers obtained earlier from worldLevelResponse() should not be kept across this call.
void WorldLevelManager::OnGetWorldLevelDataResponse(std::shared_ptr<pb::PBMsgS2CWorldLevelDataResponse> response) {
    if (!response) return;
    worldLevelResponse_ = std::move(response);
    Raise(DataTipsEvent);
    Raise(DataPanelEvent);
}

void WorldLevelManager::OnGetWorldLevelRankResponse(std::shared_ptr<pb::PBMsgS2CWorldLevelRankResponse> response) {
    if (!response) return;
    // Read out first, because the pointer is handed over to the map in the next statement. An
    // answer replaces the stored one of the same level and leaves other levels alone.
    const std::int32_t level = response->world_level();
    rankResponses[level] = std::move(response);
    Raise(RankChangedEvent);
}

// The claim is marked in the stored rank answer itself, so the state changes without asking the
// server again. If no rank answer is stored for the level, nothing is marked and no event is
// raised.
void WorldLevelManager::OnGetAwardResonse(std::int32_t level) {
    const auto found = rankResponses.find(level);
    if (found == rankResponses.end() || !found->second) return;
    found->second->set_is_get_award(true);
    Raise(AwardClaimedEvent);
}

// Set the level through here and not by the field, so that the index follows it.
void WorldLevelManager::set_CurrentTagLevel(std::int32_t level) {
    currentTagLevel_ = level;
    curTagIndex = GetIndexByLevel(level);
}

// The selection is changed before the event, so listeners already see the new tab and any rank
// list stored for it. The request comes last; its answer raises RankChangedEvent and brings fresh
// ranks.
void WorldLevelManager::OnWorldLevelTagChange(std::int32_t level) {
    set_CurrentTagLevel(level);
    Raise(TagChangedEvent);
    WorldLevelHandler::WorldLevelRankRequest(level);
}

// The index is the row's position in the configuration. With rows for levels 60, 70 and 80, level
// 70 gives 1, while both 60 and an unconfigured 75 give 0, so a result of 0 doesn't prove that the
// level exists.
std::int32_t WorldLevelManager::GetIndexByLevel(std::int32_t level) {
    if (level == 0) return 0;
    const auto* rows = GetConfWorldRankList();
    if (!rows) return 0;
    for (std::size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i].level() == level) return static_cast<std::int32_t>(i);
    return 0;
}

std::int32_t WorldLevelManager::GetLevelByIndex(std::int32_t index) {
    const auto* rows = GetConfWorldRankList();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Level 0 stands for no such row.
    if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return 0;
    return (*rows)[static_cast<std::size_t>(index)].level();
}

// Uses find, so asking for a level doesn't create an empty entry. The map keeps ownership, and the
// pointer is good until the next rank answer for this level.
const pb::PBMsgS2CWorldLevelRankResponse* WorldLevelManager::GetRankListByLevel(std::int32_t level) const {
    const auto found = rankResponses.find(level);
    return found == rankResponses.end() ? nullptr : found->second.get();
}

// Searches the server's rank answer of the selected tab, not the configuration. It also gives null
// until a data answer has arrived, even if the ranks are there.
const pb::PBWorldLevelRankItem* WorldLevelManager::GetConfWorldLevelPlayerRankByRank(std::int32_t rank) const {
    if (!worldLevelResponse_) return nullptr;
    const pb::PBMsgS2CWorldLevelRankResponse* ranks = GetRankListByLevel(currentTagLevel_);
    if (!ranks) return nullptr;
    for (const pb::PBWorldLevelRankItem& item : ranks->rank_item())
        if (item.rank_id() == rank) return &item;
    return nullptr;
}

// Finds the player by role id. The result is 0 when the player isn't in the list, when the list
// hasn't arrived or when there is no player entity, so callers can't tell these apart.
std::int32_t WorldLevelManager::GetMyRank(std::int32_t level) const {
    const pb::PBMsgS2CWorldLevelRankResponse* ranks = GetRankListByLevel(level);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!ranks || !user) return 0;
    for (const pb::PBWorldLevelRankItem& item : ranks->rank_item())
        if (item.has_role_data() && item.role_data().role_id() == user->get_role_id()) return item.rank_id();
    return 0;
}

// The pointer is kept after the first successful load. A failed load leaves it null, so the next
// call tries again, and callers must test the result.
const ConfWorldLevel* WorldLevelManager::ConfLevelLevel() {
    if (!confWorldLevel)
        confWorldLevel = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfWorldLevel>(ConfigName, "WorldLevelManager");
    return confWorldLevel;
}

std::int32_t WorldLevelManager::GetConfIntroduceId() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    return conf && conf->level() ? conf->level()->introduceid() : 0;
}

std::int32_t WorldLevelManager::GetConfRankListAmount() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    return conf && conf->level() ? conf->level()->rank_count() : 0;
}

std::string WorldLevelManager::GetConfOutRankTip() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    return conf && conf->level() ? conf->level()->rank_blank_tips() : std::string();
}

std::int32_t WorldLevelManager::GetConfWorldInit_level() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    return conf && conf->level() ? conf->level()->init_level() : 0;
}

const std::vector<ConfWorldLevelRankItem>* WorldLevelManager::GetConfWorldRankList() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    return conf && conf->level() ? &conf->level()->item() : nullptr;
}

// Searches from the start and returns the first row with this level. The pointer leads into the
// configuration's own list and is not the caller's to free.
const ConfWorldLevelRankItem* WorldLevelManager::GetConfWorldRankListByLevel(std::int32_t level) {
    const auto* rows = GetConfWorldRankList();
    if (!rows) return nullptr;
    for (const ConfWorldLevelRankItem& row : *rows)
        if (row.level() == level) return &row;
    return nullptr;
}

bool WorldLevelManager::IsTabLevelOpen(std::int32_t level) {
    const ConfWorldLevelRankItem* row = GetConfWorldRankListByLevel(level);
    return row && row->isopen();
}

// Looks up the level's row first and then the rank within it; null means that either of them is
// not configured.
const ConfWorldLevelRankRewardItem* WorldLevelManager::GetConfWorldLevelRankRewardByRank(std::int32_t level,
                                                                                       std::int32_t rank) {
    const ConfWorldLevelRankItem* row = GetConfWorldRankListByLevel(level);
    if (!row) return nullptr;
    for (const ConfWorldLevelRankRewardItem& reward : row->rank_item())
        if (reward.rank_id() == rank) return &reward;
    return nullptr;
}

// The required level itself is enough: with an openlevel of 50, a player at 49 is refused and one
// at 50 gets in. Without configuration or player entity the feature counts as closed.
bool WorldLevelManager::IsWorldLevelOpen() {
    const ConfWorldLevel* conf = ConfLevelLevel();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return conf && conf->level() && user && user->get_RoleLevel() >= conf->level()->openlevel();
}

void WorldLevelManager::OpenWorldLevelPanel(const std::string& fromPanel) {
    if (GetInstance()->IsWorldLevelOpen())
        UI()->ShowPanel(WorldLevelPanelName, true, fromPanel);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotOpenCode, runtime::BoxArray());
}

void WorldLevelManager::OpenWorldLevelTipsPanel(const std::string& fromPanel) {
    if (GetInstance()->IsWorldLevelOpen())
        UI()->ShowPanel(TipsPanelName, true, fromPanel);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotOpenCode, runtime::BoxArray());
}

bool WorldLevelManager::IsWorldLevelTipsPanelShow() { return UI()->IsPanelVisible(TipsPanelName); }

bool WorldLevelManager::IsWorldLevelRankListPanelShow() { return UI()->IsPanelVisible(WorldLevelPanelName); }

void WorldLevelManager::ShowWorldLevelIntroduce() {
    const std::int32_t id = GetInstance()->GetConfIntroduceId();
    // An id of 0 is what GetConfIntroduceId returns without configuration, so there is no rule to
    // show.
    if (id != 0) Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(id);
}

}  // namespace zt
