/*
 * Handles the player's dealings with NPCs from configuration: which NPC the talk button offers,
 * which function entries are shown and what each function event does. DoUpdate follows the
 * talkable NPC in reach and announces changes through TalkButtonEvent. Init binds the function
 * event ids to their handlers. A configured text is cut at its colons by SplitFunctionEvent;
 * handlers find the pieces in event parameter 1, with the event id as piece 0, and the NPC's
 * entity id in parameter 0. They then open a panel or send a request. The config tables are
 * fetched on first use and kept.
 */
#include "features/cutscene/NPCManager.h"

#include <charconv>

#include "config/ConfCharacterSheet.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/cutscene/DialogMgr.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/HoldMsgHandler.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/NPCEntity.h"

namespace zt {

namespace {

using Pieces = std::vector<std::string>;

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Accepts logic types 34, 35 and 84. The gather types 30 and 33 are not among them, so a gather
// point does not raise the talk button.
bool IsTalkable(const EntityBase* entity) {
    const auto* npc = dynamic_cast<const NPCEntity*>(entity);
    if (!npc || (npc->ShowState != 1 && npc->ShowState != 3)) return false;
    const int logic = npc->get_EntityLogicType();
    return logic == 34 || logic == 35 || logic == 84;
}

const ConfCharacterSheet* CharacterSheet(std::int32_t sheetId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(sheetId, "ConfCharacterSheet",
                                                                                       true);
}

// The static-text group and key of the confirmation before the demons challenge.
constexpr int kDemonsConfirmGroup = 14;
constexpr const char* kDemonsConfirmKey = "npc_demons_confirm";

}  // namespace

void NPCManager::Init() {
    ClientEventManager* events = Events();
    struct Entry {
        int id;
        void (NPCManager::*handler)(const ClientEvent&);
        const char* name;
    };
    // A new function event needs an entry here and an id between FirstFunctionEvent and
    // LastFunctionEvent, because SplitFunctionEvent refuses ids outside that range.
    static const Entry kHandlers[] = {
        {502, &NPCManager::OnNPCFuncShopEvent, "OnNPCFuncShopEvent"},
        {503, &NPCManager::OnNPCFuncForgeEvent, "OnNPCFuncForgeEvent"},
        {504, &NPCManager::OnNPCFuncDemonsEvent, "OnNPCFuncDemonsEvent"},
        {505, &NPCManager::OnNPCFuncTeamEvent, "OnNPCFuncTeamEvent"},
        {506, &NPCManager::OnNPCFuncCrusadeEvent, "OnNPCFuncCrusadeEvent"},
        {507, &NPCManager::OnNPCFuncCinemaChallengeEvent, "OnNPCFuncCinemaChallengeEvent"},
        {508, &NPCManager::OnNPCFuncHotCaveEvent, "OnNPCFuncHotCaveEvent"},
        {509, &NPCManager::OnNPCFuncOnceChallengeEvent, "OnNPCFuncOnceChallengeEvent"},
        {510, &NPCManager::OnNPCFuncXinmoEvent, "OnNPCFuncXinmoEvent"},
        {511, &NPCManager::OnNPCFuncEnterGuildManorEvent, "OnNPCFuncEnterGuildManorEvent"},
        {512, &NPCManager::OnNPCFuncQuitGuildManorEvent, "OnNPCFuncQuitGuildManorEvent"},
        {513, &NPCManager::OnNPCFuncJunTianDianEvent, "OnNPCFuncJunTianDianEvent"},
        {514, &NPCManager::OnNPCFuncJiJianTaiEvent, "OnNPCFuncJiJianTaiEvent"},
        {515, &NPCManager::OnNPCFuncQiBaoYuanEvent, "OnNPCFuncQiBaoYuanEvent"},
        {516, &NPCManager::OnNPCFuncXuanLingGuanEvent, "OnNPCFuncXuanLingGuanEvent"},
        {517, &NPCManager::OnNPCFuncCangbaotuEvent, "OnNPCFuncCangbaotuEvent"},
        {518, &NPCManager::OnNPCFuncCrusadeAcceptEvent, "OnNPCFuncCrusadeAcceptEvent"},
        {519, &NPCManager::OnNPCFuncRuqinEvent, "OnNPCFuncRuqinEvent"},
        {520, &NPCManager::OnNPCFuncQiyuEvent, "OnNPCFuncQiyuEvent"},
        {521, &NPCManager::OnNPCFuncDialogEvent, "OnNPCFuncDialogEvent"},
        {522, &NPCManager::OnNPCFuncDriveEvent, "OnNPCFuncDriveEvent"},
        {523, &NPCManager::OnNPCFuncChangeSceneEvent, "OnNPCFuncChangeSceneEvent"},
    };
    for (const Entry& entry : kHandlers)
        events->RegisterEvent(entry.id, runtime::MakeBoundMethod(this, entry.handler, entry.name));
    // These events come from the entity and task managers and cannot be named by an NPC's
    // configuration. Task removal and task change share one handler.
    static const Entry kWorldHandlers[] = {
        {EntityManager::EventEntityAdded, &NPCManager::OnAddEntityChange, "OnAddEntityChange"},
        {EntityManager::EventEntityRemoved, &NPCManager::OnRemoveEntityChange, "OnRemoveEntityChange"},
        {EntityManager::EventAllRemoved, &NPCManager::OnRemoveAllEntityChange, "OnRemoveAllEntityChange"},
        {TaskManager::TaskListInitEvent, &NPCManager::OnTaskInitNotify, "OnTaskInitNotify"},
        {TaskManager::TaskRemovedEvent, &NPCManager::OnTaskChangeNotify, "OnTaskChangeNotify"},
        {TaskManager::TaskChangedEvent, &NPCManager::OnTaskChangeNotify, "OnTaskChangeNotify"},
    };
    for (const Entry& entry : kWorldHandlers)
        events->RegisterEvent(entry.id, runtime::MakeBoundMethod(this, entry.handler, entry.name));
    SetInited(true);
}

// Only the markers are taken down. The config pointers and npcIndex_ stay, so the tables need not
// be fetched again.
void NPCManager::Clear() {
    // The markers' effects are attached to entities that may stay in view: take them down with the table.
    for (auto& [entityId, marker] : taskEffects_) marker.RemoveEffect();
    taskEffects_.clear();
}

// npcIndex_ points into the table and copies nothing, so NpcConfig and the index belong together:
// replacing the table means rebuilding the index.
const ConfNpcConfig* NPCManager::get_NpcConfig() {
    // A miss is not kept: the table may arrive with a later update.
    if (!NpcConfig) {
        NpcConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfNpcConfig>(NpcConfigName, "NPCManager");
        // The table is asked by sheet id for every NPC on the map: index it once,
        // the first entry of an id winning as in list order.
        if (NpcConfig)
            for (const ConfNpcFunction& entry : NpcConfig->npc()) npcIndex_.emplace(entry.npc_id(), &entry);
    }
    return NpcConfig;
}

// A miss is retried on the next call here too. This table has no index; GetNPCBehaviour walks its
// list.
const ConfNPCBehaviourConfig* NPCManager::get_NpcBehaviourConfig() {
    if (!NpcBehaviourConfig)
        NpcBehaviourConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfNPCBehaviourConfig>(
            NpcBehaviourConfigName, "NPCManager");
    return NpcBehaviourConfig;
}

// --- talk button -----------------------------------------------------------------

void NPCManager::DoUpdate(float) {
    NPCEntity* npc = nullptr;
    if (UpdatePos(npc)) {
        // Comparing with AutoSelectEntityId limits the event to changes; without it a player
        // standing beside an NPC would raise it on each update. Id 0 stands for no NPC.
        if (npc->get_entityId() != AutoSelectEntityId) ShowShortCut(npc);
    } else if (AutoSelectEntityId != 0) {
        HideShortCut();
    }
}

// Takes the first talkable entity in list order. On false npc is null, so callers must test the
// result before using it.
bool NPCManager::UpdatePos(NPCEntity*& npc) {
    npc = nullptr;
    EntityManager* entities = Entities();
    const auto nearby = entities->GetEntityNearby(entities->GetUserEntityId(), TalkDistance, 0.0f);
    if (!nearby) return false;
    for (EntityBase* entity : *nearby) {
        if (IsTalkable(entity)) {
            npc = static_cast<NPCEntity*>(entity);
            return true;
        }
    }
    return false;
}

// The id is stored before the event is pushed, so a listener that asks for AutoSelectEntityId gets
// the new NPC.
void NPCManager::ShowShortCut(NPCEntity* npc) {
    AutoSelectEntityId = npc->get_entityId();
    Events()->PushEvent(TalkButtonEvent, true, 0.0f, true, npc);
}

// This form carries false and no NPC, so a listener has to read the first parameter before it asks
// for the second.
void NPCManager::HideShortCut() {
    AutoSelectEntityId = 0;
    Events()->PushEvent(TalkButtonEvent, true, 0.0f, false);
}

// --- opening ---------------------------------------------------------------------

void NPCManager::OpenNPC(std::int32_t entityId, std::int32_t funcId) {
    // The panel does not depend on the turn: if RotationNpc finds no such NPC it simply returns,
    // and the panel is still shown with the id.
    if (entityId == 0) return;
    RotationNpc(entityId);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FuncPanelName, true, "",
                                                      runtime::MakeBoxArray(entityId, funcId));
}

void NPCManager::RotationNpc(std::int32_t entityId) {
    EntityManager* entities = Entities();
    auto* npc = entities->GetEntity<NPCEntity>(entityId);
    if (!npc) return;
    const ConfCharacterSheet* row = npc->get_confCharacterSheet();
    // Creatures of type 3 keep their facing. An NPC without a sheet row is turned like the others.
    if (row && row->creature_type() == 3) return;
    npc->LookAtPoint(entities->GetUserPosition());
}

// --- look-ups --------------------------------------------------------------------

const ConfNpcFunction* NPCManager::GetNpcInfo(std::int32_t sheetId) {
    // This call also fills npcIndex_ on first use. Without it the look-up below would search an
    // empty index.
    if (!get_NpcConfig()) return nullptr;
    auto found = npcIndex_.find(sheetId);
    return found == npcIndex_.end() ? nullptr : found->second;
}

// Null means either that the NPC has no entry or that its entry lacks this function; the caller
// cannot tell which.
const ConfFunctionItem* NPCManager::GetFunctionItem(std::int32_t sheetId, std::int32_t funcId) {
    const ConfNpcFunction* info = GetNpcInfo(sheetId);
    if (!info) return nullptr;
    for (const ConfFunctionItem& item : info->functions())
        if (item.id() == funcId) return &item;
    return nullptr;
}

// funcId is the first function in list order, whether or not it is open or its limits are met;
// IsShowFuncItem checks those. It is 0 when the result is false.
bool NPCManager::IsFunctionNPC(std::int32_t sheetId, std::int32_t& funcId) {
    funcId = 0;
    const ConfNpcFunction* info = GetNpcInfo(sheetId);
    if (!info || info->functions().empty()) return false;
    funcId = info->functions().front().id();
    return true;
}

// Creature types 4 and 8 count as teleports; an unknown sheet id does not.
bool NPCManager::IsTeleport(std::int32_t sheetId) {
    const ConfCharacterSheet* row = CharacterSheet(sheetId);
    return row && (row->creature_type() == 4 || row->creature_type() == 8);
}

const ConfNPCBehaviour* NPCManager::GetNPCBehaviour(std::int32_t sheetId) {
    const ConfNPCBehaviourConfig* config = get_NpcBehaviourConfig();
    if (!config) return nullptr;
    for (const ConfNPCBehaviour& entry : config->npc())
        if (entry.npc_id() == sheetId) return &entry;
    return nullptr;
}

// All limits must hold together, so one failed limit hides the entry. An open entry without limits
// is shown.
bool NPCManager::IsShowFuncItem(const ConfFunctionItem* item, NPCEntity* npc) {
    if (!item || !item->open()) return false;
    for (const ConfFunctionLimit& limit : item->limits())
        if (!CheckFuncLimitCondition(&limit, npc)) return false;
    return true;
}

// A null limit passes but an unknown limit type fails, so a type added to the configuration hides
// its entries until a case exists for it.
bool NPCManager::CheckFuncLimitCondition(const ConfFunctionLimit* limit, NPCEntity* npc) {
    if (!limit) return true;
    switch (limit->limit_type()) {
        case 3: {
            const UserEntity* user = Entities()->get_userEntity();
            // Camps cannot be compared with one side missing, so the limit counts as not met.
            if (!user || !npc) return false;
            return user->get_CampID() == npc->get_CampID();
        }
        case 1:
        case 2: {
            // Type 2 asks for task status 2 and type 1 for status 4. With the task at status 2, a
            // type 2 limit passes and a type 1 limit fails. A task not in the list fails both.
            TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(limit->task_id());
            if (!task) return false;
            return task->status() == (limit->limit_type() == 2 ? 2 : 4);
        }
        default:
            return false;
    }
}

// --- function event texts -------------------------------------------------------------

bool NPCManager::TryParseInt(const std::string& text, std::int32_t& value) {
    value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand:
    // "+7" gives 7.
    if (first != last && *first == '+') ++first;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // The end test refuses trailing text: "12a" parses 12 but stops before the a. Empty text and
    // numbers beyond int32, such as 2147483648, fail through the error code. value is then still
    // 0.
    if (error != std::errc() || end != last || first == last) return false;
    value = parsed;
    return true;
}

bool NPCManager::SplitFunctionEvent(const std::string& events, std::int32_t sheetId, std::int32_t& eventId,
                                    std::vector<std::string>& pieces) {
    eventId = 0;
    pieces.clear();
    size_t start = 0;
    // The piece after the last colon is added before the loop ends, so even an empty text yields
    // one piece and front() below is valid. "517:3" gives "517" and "3"; "517:" gives "517" and an
    // empty piece.
    while (true) {
        const size_t colon = events.find(':', start);
        pieces.push_back(events.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    std::int32_t id = 0;
    if (!TryParseInt(pieces.front(), id) || id < FirstFunctionEvent || id > LastFunctionEvent) {
        // Configuration decides which event a button raises; only the NPC function events may be named.
        engine::Debug::LogWarning("NPCManager: NPC " + std::to_string(sheetId) + " names no function event in \"" +
                                  events + "\"");
        // Cleared so that a refused text leaves the caller neither an event id nor pieces.
        pieces.clear();
        return false;
    }
    eventId = id;
    return true;
}

// Reads three numbers and a text from start onwards. The NPC form "502:1:2:3:x" is read from piece
// 1, past the event id, and gives 1, 2, 3 and "x". The size test for start + 4 keeps the reads
// below inside the list.
void NPCManager::Parse(const std::vector<std::string>& values, int minCount, int start) {
    if (static_cast<int>(values.size()) < minCount || start < 0 ||
        static_cast<int>(values.size()) < start + 4)
        return;
    std::int32_t a = 0, b = 0, c = 0;
    const auto at = [&](int i) -> const std::string& { return values[static_cast<size_t>(i)]; };
    // All three numbers are parsed before the shop is touched, so a bad one leaves the shop as it
    // was.
    if (!TryParseInt(at(start), a) || !TryParseInt(at(start + 1), b) || !TryParseInt(at(start + 2), c)) return;
    ShopDataManager* shop = Singleton<ShopDataManager>::GetInstance();
    // The panel's values are handed over first, then the panel is opened.
    shop->PreOpenShopListPanel(a, b, c, at(start + 3));
    shop->OpenShopPanel();
}

// Piece 0 is the event id, so the first argument is piece 1. A missing or unreadable one gives
// false and 0.
bool NPCManager::FirstArgument(const ClientEvent& e, std::int32_t& value) {
    value = 0;
    const auto pieces = e.GetParameter<Pieces>(1);
    return pieces.size() > 1 && TryParseInt(pieces[1], value);
}

// The guild building handlers ask this before they do anything and show NotInOwnManorCode when it
// is false. A missing user entity counts as not in the manor.
bool NPCManager::InOwnManor() {
    const UserEntity* user = Entities()->get_userEntity();
    return user && user->get_GuildID() == Singleton<GuildController>::GetInstance()->get_CurLocationGuildID();
}

// --- function events -----------------------------------------------------------------

void NPCManager::OnNPCFuncShopEvent(const ClientEvent& e) {
    // The event comes in two forms. From an NPC the pieces are parameter 1 and begin with the
    // event id, hence five values read from 1; otherwise the list is parameter 0 and holds the
    // four values alone.
    Pieces values;
    if (e.GetParameter<Pieces>(1, values)) {
        Parse(values, 5, 1);
    } else if (e.GetParameter<Pieces>(0, values)) {
        Parse(values, 4, 0);
    }
}

// Registered so the function exists; what it opens is not decided.
void NPCManager::OnNPCFuncForgeEvent(const ClientEvent&) {}

void NPCManager::OnNPCFuncDemonsEvent(const ClientEvent& e) {
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(DemonsActivityId);
    // Without the activity's data its state is unknown, so neither the question nor the request
    // goes out.
    if (!activity) return;
    const std::int32_t entityId = e.GetParameter<std::int32_t>(0);
    // Only state 3 asks the player first; in other states the request is sent at once.
    if (activity->get_state() != 3) {
        ActivityMsgHandler::SendChallengeDemonsRequest(entityId);
        return;
    }
    const std::string text =
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(kDemonsConfirmGroup, kDemonsConfirmKey);
    // Cancelling does nothing. The confirming callback holds its own copy of entityId, because it
    // runs when the player answers and the event may be gone by then.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, text, "", DialogBoxManager::ParamDelegate([](const runtime::Box&) {}),
        DialogBoxManager::ParamDelegate(
            [entityId](const runtime::Box&) { ActivityMsgHandler::SendChallengeDemonsRequest(entityId); }));
}

void NPCManager::OnNPCFuncTeamEvent(const ClientEvent& e) {
    const auto pieces = e.GetParameter<Pieces>(1);
    std::int32_t activityId = 0, dungeonId = 0;
    // Both ids are needed: "505:4" has just two pieces and leaves both at 0. The panel is opened
    // in either case, and an unreadable number also stays 0.
    if (pieces.size() > 2) {
        TryParseInt(pieces[1], activityId);
        TryParseInt(pieces[2], dungeonId);
    }
    Singleton<TeamManager>::GetInstance()->OpenTeamPanelToDungeonId(activityId, dungeonId);
}

void NPCManager::OnNPCFuncCrusadeEvent(const ClientEvent&) { ActivityMsgHandler::SendJianmenChallengeRequest(); }

void NPCManager::OnNPCFuncCinemaChallengeEvent(const ClientEvent&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CinemaChallengePanelName, true);
}

// Without a readable number in piece 1 nothing is sent. The other handlers built on FirstArgument
// behave the same way.
void NPCManager::OnNPCFuncHotCaveEvent(const ClientEvent& e) {
    std::int32_t sceneId = 0;
    if (FirstArgument(e, sceneId)) ActivityMsgHandler::SendCinemaChallengeRequest(sceneId);
}

void NPCManager::OnNPCFuncOnceChallengeEvent(const ClientEvent& e) {
    std::int32_t sceneId = 0;
    if (FirstArgument(e, sceneId)) EntityMsgHandler::SendEnterDungeonRequest(sceneId);
}

void NPCManager::OnNPCFuncXinmoEvent(const ClientEvent&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(XinmoBossPanelName, true);
}

void NPCManager::OnNPCFuncEnterGuildManorEvent(const ClientEvent&) {
    // The panel name is set before the list is requested, so it is already in place when the
    // answer arrives.
    Singleton<GuildController>::GetInstance()->set_guildListPanel(GuildListPanelName);
    GuildMsgHandler::SendGuildListRequest(0, 20);
}

// Leaving is an ordinary teleport request that names the NPC by its entity id; no text pieces are
// needed.
void NPCManager::OnNPCFuncQuitGuildManorEvent(const ClientEvent& e) {
    EntityMsgHandler::SendTeleportRequest(e.GetParameter<std::int32_t>(0));
}

// Outside the own manor the player gets the message and no request goes out. The next two handlers
// follow the same pattern.
void NPCManager::OnNPCFuncJunTianDianEvent(const ClientEvent&) {
    if (InOwnManor())
        Singleton<GuildController>::GetInstance()->SendShowJTDRequest(2);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotInOwnManorCode);
}

void NPCManager::OnNPCFuncJiJianTaiEvent(const ClientEvent&) {
    if (InOwnManor())
        Singleton<GuildController>::GetInstance()->SendShowJJTRequest(2);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotInOwnManorCode);
}

void NPCManager::OnNPCFuncQiBaoYuanEvent(const ClientEvent&) {
    if (InOwnManor())
        Singleton<GuildController>::GetInstance()->ShowQBY();
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotInOwnManorCode);
}

// In the own manor this building has nothing to open yet.
void NPCManager::OnNPCFuncXuanLingGuanEvent(const ClientEvent&) {
    if (!InOwnManor()) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotInOwnManorCode);
}

// Sends both the NPC and the dungeon: "517:3" raised by entity 40 sends 40 and 3.
void NPCManager::OnNPCFuncCangbaotuEvent(const ClientEvent& e) {
    std::int32_t dungeonId = 0;
    if (FirstArgument(e, dungeonId))
        ActivityMsgHandler::SendEnterCangbaotuDungeonRequest(e.GetParameter<std::int32_t>(0), dungeonId);
}

void NPCManager::OnNPCFuncCrusadeAcceptEvent(const ClientEvent&) {
    const TaskList tasks = Singleton<TaskManager>::GetInstance()->GetTaskLists(5);
    // The first task of this list decides. If there is none, one is requested; otherwise the task
    // already held is carried on and no further one is asked for. The null test must come before
    // the call on it.
    if (tasks.empty() || !tasks.front())
        ActivityMsgHandler::SendJianmenChallengeAcceptRequest();
    else
        tasks.front()->ExecuteTask(false);
}

void NPCManager::OnNPCFuncRuqinEvent(const ClientEvent& e) {
    ActivityMsgHandler::SendEnterRuqinRequest(e.GetParameter<std::int32_t>(0));
}

void NPCManager::OnNPCFuncQiyuEvent(const ClientEvent& e) {
    EntityMsgHandler::SendQiyuRequest(e.GetParameter<std::int32_t>(0));
}

void NPCManager::OnNPCFuncDialogEvent(const ClientEvent& e) {
    std::int32_t dialogId = 0;
    if (FirstArgument(e, dialogId)) SingleBase<DialogMgr>::GetInstance()->PlayDialog(dialogId, nullptr, true, true);
}

void NPCManager::OnNPCFuncDriveEvent(const ClientEvent& e) {
    HoldMsgHandler::SendDriveRequest(e.GetParameter<std::int32_t>(0));
}

// The NPC form carries no list, so from the function panel this does nothing.
void NPCManager::OnNPCFuncChangeSceneEvent(const ClientEvent& e) {
    // This list is parameter 0 and has no event id in front, so the scene id is its first piece
    // and FirstArgument does not fit here.
    const auto list = e.GetParameter<Pieces>(0);
    std::int32_t sceneId = 0;
    if (!list.empty() && TryParseInt(list.front(), sceneId)) EntityMsgHandler::SendChangeSceneRequest(sceneId, 0, 0);
}

}  // namespace zt
