#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "platform/runtime/Box.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt {

class ClientEvent;

// The scene module's message handler: the server's view of the world (who
// is in view, where they are, what state they are in) reaches the entity
// manager and the entities through it. It keeps no state of its own.
class EntityMsgHandler : public MsgHandlerBase {
public:
    static constexpr int EventStateChanged = 1415;
    static constexpr int EventUserPetDied = 5024;
    static constexpr int EventSceneChanged = 6800;
    static constexpr int EventFightMode = 7002;
    static constexpr int EventUserMount = 8554;
    static constexpr int EventCamp = 15;
    static constexpr int EventUserCamp = 115;
    static constexpr int EventTitle = 8571;

    // The experience gain tip (10080): its kind and the static text (group 0)
    // it is written with, "{0}" the gain.
    static constexpr int EventExpTip = 10080;
    static constexpr const char* ExpTipKind = "exp";
    static constexpr const char* ExpTipKey = "ExpChangeTip";
    // A kill seen by a bystander, and a vehicle destroyed: [killer, dead].
    static constexpr int KillSeenCode = 912;
    static constexpr int VehicleDestroyedSeenCode = 913;
    // The revive answer whose refusal still revives here (a local revival).
    static constexpr int ReviveLocallyCode = -11526;
    static constexpr int RevivalState = 24;
    // The analytics event of a dungeon entry.
    static constexpr int DungeonTrackEvent = 30051;
    static constexpr int DungeonTrackGroup = 30050;
    static constexpr const char* DungeonTrackPrefix = "enter_dungeon_";
    static constexpr int SceneLoadedEvent = 37;

    void RegisterMessageHandler() override;
    void RegisterEvent();

    // Requests of the scene module. Those that move the player to another
    // scene or line tell its AI controller a scene change starts, whatever
    // the server answers.
    // 513: where the user entity or its pet stands and how it moves; none
    // sends nothing.
    static void SendMoveRequest(const pb::PBMSGC2SMoveRequest& request);
    static void SendMoveRequest(const pb::PBMSGC2SMoveRequest* request);
    // 557. Some callers pass a third number that the request does not carry.
    static void SendChangeSceneRequest(int sceneId, int lineId, int unused = 0);
    // The current scene's line list (569), and a move to another line (586).
    static void SendLineDataRequest();
    static void SendChangeLineRequest(int lineId);
    static void SendVedioPlayEndRequest(int vedioId);  // 524
    static void SendReviveRequest(int reviveType);     // 526
    static void SendReviveRequest(const pb::PBMsgC2SReviveRequest& request);
    static void SendChangeFightModeRequest(int fightMode);  // 560, an EFightMode 1 to 4
    // 608, the location report; none sends nothing.
    static void SendLBSInfoRequest(const pb::PBMsgC2SLbsInfoReportRequest* request);
    static void ClearLBSInfoRequest();       // 610
    static void SendEvolutionDataRequest();  // 3076
    // The dungeon entry (552) from a parameter list whose first entry is the
    // scene id; an empty list, or a first entry that is not an int, sends nothing.
    static void EnterDungeon(const runtime::BoxArray& parameters);
    // What a cutscene notice plays: 0 a cutscene, 1 a bubble talk, 2 a code's message.
    static void PlayVedioNotice(int type, int id);

#define ZT_ENTITY_MSG(id, Record, Callback) void Callback(int id_, const std::shared_ptr<pb::Record>& message);
#include "world/entities/EntityMsgHandlerTable.h"
#undef ZT_ENTITY_MSG

    static void SendEnterDungeonRequest(int sceneId);  // 552, through EnterDungeon
    // Every way out of a battle dungeon ends here (544).
    static void SendLevelDungeonRequest();
    static void SendTeleportRequest(int teleportId);  // 554
    static void SendQiyuRequest(int entityId);        // 597
    // Back to the scene's spawn point (564).
    static void SendRequestReborn();

    void OnEntityServerStateChange(int, const std::shared_ptr<pb::PBMsgS2CEntityStateUpdate>&) {}

    // The client-simulated server's way into the same callbacks.
    void SimSvrNPCInVersion(const ClientEvent& event);
    void SimSvrNPCOutVersion(const ClientEvent& event);
    void SimSvrNPCUpdatePosition(const ClientEvent& event);
    void SimSvrNPCMount(const ClientEvent& event);
};

}  // namespace zt
