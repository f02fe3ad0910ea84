#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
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

    void RegisterMessageHandler() override;
    void RegisterEvent();
    // 513: where the user entity or its pet stands and how it moves.
    static void SendMoveRequest(const pb::PBMSGC2SMoveRequest& request);
    // Asks the server to move the player to that scene (557); the two other
    // arguments are not sent.
    static void SendChangeSceneRequest(int sceneId, int unused1, int unused2);
    // The current scene's line list (569), and a move to another line (586),
    // which starts a scene change for the player's automatic actions.
    static void SendLineDataRequest();
    static void SendChangeLineRequest(int lineId);

#define ZT_ENTITY_MSG(id, Record, Callback) void Callback(int id_, const std::shared_ptr<pb::Record>& message);
#include "world/entities/EntityMsgHandlerTable.h"
#undef ZT_ENTITY_MSG

    // Requests of the scene module that NPC functions send.
    static void SendEnterDungeonRequest(int sceneId);
    // Every way out of a battle dungeon ends here (544).
    static void SendLevelDungeonRequest();
    static void SendTeleportRequest(int teleportId);
    static void SendQiyuRequest(int entityId);
    // The player's revive where it fell (526, revive type 0).
    static void SendRequestReborn();

    void OnEntityServerStateChange(int, const std::shared_ptr<pb::PBMsgS2CEntityStateUpdate>&) {}

    // The client-simulated server's way into the same callbacks.
    void SimSvrNPCInVersion(const ClientEvent& event);
    void SimSvrNPCOutVersion(const ClientEvent& event);
    void SimSvrNPCUpdatePosition(const ClientEvent& event);
    void SimSvrNPCMount(const ClientEvent& event);
};

}  // namespace zt
