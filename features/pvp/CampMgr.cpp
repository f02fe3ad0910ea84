/*
 * Keeps the player's camp state in step with the server's answers and serves look-ups from the
 * camp configuration. Requests leave through CampMsgHandler, whose receiving methods hand the
 * answers back here; an answer that is present and whose code passes is stored, announced by an
 * event or shown in the joined panel, depending on its kind. The look-ups share one cached
 * configuration object and give null, false or an empty string when it cannot be had. An event
 * from the client's bus triggers the scene change into the camp battle.
 */
#include "features/pvp/CampMgr.h"

#include <string>
#include <vector>

#include "config/PBCampConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/pvp/CampMsgHandler.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Code 0 passes; any other is shown through the return-code table.
bool Passes(int code) {
    // While no handler is registered, a failing code is refused without being shown.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

void ShowJoinedPanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CampMgr::JoinedPanelName, true); }

}  // namespace

// The event bus may outlive a reset manager, which must not be called then.
CampMgr::~CampMgr() {
    // The opposite order of teardown is covered too: when the bus is already gone there is nothing
    // to unregister from.
    if (MonoBehaviourSingle<ClientEventManager>::HasInstance())
        Events()->UnRegisterEvent(EnterCampBattleEvent, ZT_DELEGATE(this, &CampMgr::OnEnterCampBattleEvent));
}

// The event id and delegate must stay the same pair that the destructor unregisters.
void CampMgr::OnInit() {
    Events()->RegisterEvent(EnterCampBattleEvent, ZT_DELEGATE(this, &CampMgr::OnEnterCampBattleEvent));
}

bool CampMgr::hasCamp() {
    const UserEntity* user = User();
    return user && user->get_CampID() != 0;
}

const ConfRuntime::PBCampConfig*& CampMgr::confCamp() {
    // Binding by reference matters: the assignment below then fills the manager's own slot, where
    // a plain pointer copy would be fetched anew on every call.
    const ConfRuntime::PBCampConfig*& cached = GetInstance()->confCamp_;
    if (!cached)
        cached = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBCampConfig>(campConfigName, "CampMgr");
    return cached;
}

// Id 0 gets no special case in this search; the name, icon, texture and head icon look-ups test
// for it before they call.
const ConfcampItem* CampMgr::GetCampItemByID(std::int32_t id) {
    const ConfRuntime::PBCampConfig* conf = confCamp();
    if (!conf || !conf->camplist()) return nullptr;
    for (const ConfcampItem& item : conf->camplist()->campitem())
        if (item.id() == id) return &item;
    return nullptr;
}

// Camp 0 is no camp, whatever the configuration lists under it.
std::string CampMgr::GetCampNameByID(std::int32_t id) {
    const ConfcampItem* item = id == 0 ? nullptr : GetCampItemByID(id);
    return item ? item->name() : std::string();
}

std::string CampMgr::GetCampIconByID(std::int32_t id) {
    const ConfcampItem* item = id == 0 ? nullptr : GetCampItemByID(id);
    return item ? item->icon() : std::string();
}

std::string CampMgr::GetCampTexByID(std::int32_t id) {
    const ConfcampItem* item = id == 0 ? nullptr : GetCampItemByID(id);
    return item ? item->texture() : std::string();
}

std::string CampMgr::GetCampHeadIconByID(std::int32_t id) {
    const ConfcampItem* item = id == 0 ? nullptr : GetCampItemByID(id);
    return item ? item->head_icon() : std::string();
}

const Confjunxian* CampMgr::GetJunXianItemByLv(std::int32_t level) {
    const ConfRuntime::PBCampConfig* conf = confCamp();
    if (!conf || !conf->junxian_cfg()) return nullptr;
    for (const Confjunxian& row : conf->junxian_cfg()->junxian())
        if (row.level() == level) return &row;
    return nullptr;
}

// A missing configuration, change section or own entity means no. The limit is inclusive: with a
// limit of 40, level 40 may change camp and level 39 may not.
bool CampMgr::IsCanChangeCamp() {
    const ConfRuntime::PBCampConfig* conf = confCamp();
    UserEntity* user = User();
    if (!conf || !conf->change_camp() || !user) return false;
    return user->get_Attributes()->get_level() >= conf->change_camp()->change_level_limit();
}

void CampMgr::SendGetCampInfoRequest() { CampMsgHandler::SendGetCampInfoRequest(); }
void CampMgr::SendJoinCamp(std::int32_t camp) { CampMsgHandler::SendJoinCamp(camp); }
void CampMgr::SendChangeCamp(std::int32_t camp) { CampMsgHandler::SendChangeCamp(camp); }

// A missing or refused answer leaves the old values and raises no event. The fields are written
// before the push, so listeners that read them get the new values.
void CampMgr::OnCampInfoResponse(const pb::PBMsgS2CCampInfoResponse* answer) {
    if (!answer || !Passes(answer->ret_code())) return;
    CampID = answer->camp_id();
    ChangeCD = answer->change_cd();
    JunGong = answer->jungong();
    JunXianValue = answer->junxian_num();
    JunXian = answer->junxian();
    Events()->PushEvent(CampInfoEvent, true, 0.0f);
}

// The new camp reaches the client through the own entity, not this answer.
void CampMgr::OnCampJoinResponse(const pb::PBMsgS2CCampJoinResponse* answer) {
    if (!answer || !Passes(answer->ret_code())) return;
    ShowJoinedPanel();
}

void CampMgr::OnCampChangeResponse(const pb::PBMsgS2CCampChangeResponse* answer) {
    if (!answer || !Passes(answer->ret_code())) return;
    // Just the camp and the waiting time come with this answer; the JunGong and JunXian values
    // stay as the last information answer set them.
    CampID = answer->camp_id();
    ChangeCD = answer->change_cd();
    ShowJoinedPanel();
    Events()->PushEvent(CampChangedEvent, true, 0.0f);
}

// A list that does not start with a scene number sends nothing: scene 0 is
// no place to go.
void CampMgr::OnEnterCampBattleEvent(const ClientEvent& event) {
    // The first event argument must hold a list of strings, and its first entry is the scene:
    // {"3001"} requests scene 3001, {"abc"} logs a warning. An event without arguments, or with an
    // empty list, is dropped silently.
    const auto* list = event.arms().empty() ? nullptr : event.arms()[0].Get<std::vector<std::string>>();
    if (!list || list->empty()) return;
    std::int32_t sceneId = 0;
    if (!runtime::Int32::TryParse(list->front(), sceneId)) {
        engine::Debug::LogWarning("CampMgr: the camp battle event names no scene: \"" + list->front() + "\"");
        return;
    }
    EntityMsgHandler::SendChangeSceneRequest(sceneId, 0);
}

}  // namespace zt
