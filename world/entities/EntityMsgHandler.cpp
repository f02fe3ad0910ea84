/*
 * Turns server messages about entities, scenes and the player into calls on the entity manager and
 * the feature managers, and builds the requests that go the other way. RegisterMessageHandler
 * binds the network messages and then the client events through which a simulated server feeds the
 * same vision, movement and mount handlers. A handler typically drops a null message, looks the
 * entity up by id and does nothing when it is not present. Requests change little on the client:
 * new scenes, lines and modes take effect when the server's answer or broadcast arrives. Shared
 * state lives in the entities, their stored protobuf records and the singletons.
 */
#include "world/entities/EntityMsgHandler.h"

#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/BuffExt.h"
#include "core/MathGUtils.h"
#include "core/TaskScheduler.h"
#include "features/cutscene/BubbleTalkMgr.h"
#include "features/cutscene/CinemaManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/pets/MountRideManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/social/HugManager.h"
#include "login/location/LBSManager.h"
#include "login/platform/BIManager.h"
#include "net/MsgCodeManager.h"
#include "platform/runtime/StringFormat.h"
#include "resources/PreloadManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/states/BaseStateCommand.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/pets/UserPetMgr.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildHotpotController.h"
#include "protocol/PBPositionExtension.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/scene.pb.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ReviveMgr.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/environment/WeatherSystem.h"
#include "world/entities/BattleRelationExt.h"
#include "world/scene/ZtSceneManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/ai/AIController.h"

namespace zt {

namespace {

// Closed from two places, a state update to 0 for the user and a revive response, so the panel
// goes away whichever message comes first.
constexpr const char* kRevivePanel = "UIRevivePanel";
constexpr const char* kWorldMapPanel = "UIminimap_world_panel";

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// The network layer's judgement of a response's code: 0 is success, any
// other code is shown to the player.
bool ReturnCodeOk(int code) {
    // An installed handler decides alone and is called for code 0 too. Without one only 0 passes,
    // and a failing code is not shown by this function.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

// The player's automatic actions give way to a coming scene change.
void StartSceneChange() {
    // With no user entity there are no automatic actions to halt, so the call does nothing.
    if (UserEntity* user = Entities()->get_userEntity()) user->get_AIController()->OnStartSceneChange();
}

// A template so that one loop serves the entity lists of different messages. Records are added in
// list order, and an empty list adds nothing.
template <class List>
void AddEntities(const List& records) {
    for (const pb::PBEntity& record : records)
        Entities()->AddEntity(static_cast<int>(record.entity_type()), static_cast<int>(record.entity_type()), record);
}

}  // namespace

// Binds network messages first and client events second. The table is expanded inside this
// function, so its rows can use the local net pointer and this.
void EntityMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
// Each table row becomes one Register call that ties a message id, its record type and a method of
// this class together. A new message therefore needs a row in the table and a handler with the
// matching signature. The macro must be defined before the include, and it is removed afterwards
// so that the name does not leak.
#define ZT_ENTITY_MSG(id, Record, Callback) net->Register<pb::Record>(pb::id, ZT_DELEGATE(this, &EntityMsgHandler::Callback));
#include "world/entities/EntityMsgHandlerTable.h"
#undef ZT_ENTITY_MSG
    RegisterEvent();
}

void EntityMsgHandler::SendMoveRequest(const pb::PBMSGC2SMoveRequest& request) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(pb::ID_CORE_ENTITY_MOVE_REQUEST, request);
}

// The simulated server speaks through client events instead of the network. The event numbers here
// must match those it pushes, and each event goes to a thin wrapper that unpacks it for the
// ordinary handler.
void EntityMsgHandler::RegisterEvent() {
    ClientEventManager* events = Events();
    events->RegisterEvent(3001, ZT_DELEGATE(this, &EntityMsgHandler::SimSvrNPCInVersion));
    events->RegisterEvent(3002, ZT_DELEGATE(this, &EntityMsgHandler::SimSvrNPCOutVersion));
    events->RegisterEvent(3003, ZT_DELEGATE(this, &EntityMsgHandler::SimSvrNPCUpdatePosition));
    events->RegisterEvent(3005, ZT_DELEGATE(this, &EntityMsgHandler::SimSvrNPCMount));
}

namespace {
// Runs the callback when the event carries the expected message id and its record.
template <class Record, class Handler>
void FromSimulatedServer(const ClientEvent& event, int expectedId, Handler&& handler) {
    // Parameter 0 holds the message id and parameter 1 a shared pointer to the record. The id is
    // compared first, so the second parameter is read as Record only when the event announces that
    // message.
    if (event.GetParameter<int>(0) != expectedId) return;
    handler(expectedId, event.GetParameter<std::shared_ptr<Record>>(1));
}
}  // namespace

void EntityMsgHandler::SimSvrNPCInVersion(const ClientEvent& event) {
    // The unpacked record goes to the handler that network messages use, so simulated and real
    // entities enter the world by the same path. A change to that handler affects both.
    FromSimulatedServer<pb::PBMsgS2CEntityInVision>(event, pb::ID_CORE_ENTITY_IN_VISION,
                                                    [this](int id, const auto& m) { OnEntityInVision(id, m); });
}
void EntityMsgHandler::SimSvrNPCOutVersion(const ClientEvent& event) {
    FromSimulatedServer<pb::PBMsgS2CEntityOutVision>(event, pb::ID_CORE_ENTITY_OUT_VISION,
                                                     [this](int id, const auto& m) { OnEntityOutVision(id, m); });
}
void EntityMsgHandler::SimSvrNPCUpdatePosition(const ClientEvent& event) {
    FromSimulatedServer<pb::PBMsgS2CEntityPositionUpdate>(
        event, pb::ID_CORE_ENTITY_UPDATE_POSITION, [this](int id, const auto& m) { OnEntityPositionUpdate(id, m); });
}
void EntityMsgHandler::SimSvrNPCMount(const ClientEvent& event) {
    FromSimulatedServer<pb::PBMsgS2CEntityMountUpdate>(event, pb::ID_SCEEN_ENTITY_UPDATE_MOUNT,
                                                       [this](int id, const auto& m) { OnEntityMountUpdate(id, m); });
}

// --- vision and movement ---------------------------------------------------------

void EntityMsgHandler::OnEntityInVision(int, const std::shared_ptr<pb::PBMsgS2CEntityInVision>& message) {
    if (!message) return;
    AddEntities(message->entity());
}

void EntityMsgHandler::OnEntityOutVision(int, const std::shared_ptr<pb::PBMsgS2CEntityOutVision>& message) {
    if (!message) return;
    for (int id : message->entity_id()) Entities()->RemoveEntity(id);
}

void EntityMsgHandler::OnEntityPositionUpdate(int, const std::shared_ptr<pb::PBMsgS2CEntityPositionUpdate>& message) {
    // An update without a position is dropped whole, its angle and speed included, because the
    // three are handed over together.
    if (!message || !message->has_position()) return;
    EntityBase* entity = Entities()->GetEntity(message->entity_id());
    if (!entity) return;
    // The entity receives position, angle and speed as moving data rather than being placed with
    // SetPosition, which this class keeps for corrections and scene changes of the user.
    entity->SetServerMovingData(PBPositionExtension::ToVector3(message->position()), message->angle(), message->speed());
}

void EntityMsgHandler::OnUserMoveResponse(int, const std::shared_ptr<pb::PBMsgS2CMoveResponse>& message) {
    // Code 0 means the server accepted the move, and the client's own position stands. Only a
    // refusal goes on to correct the user.
    if (!message || message->retcode() == 0) return;
    UserEntity* user = Entities()->get_userEntity();
    if (!user || !message->has_position()) return;
    // Only x and z come from the server; the height stays the client's. A user at (10, 5, 20)
    // refused with a position of (8, 0, 19) ends up at (8, 5, 19).
    user->SetPosition(engine::Vector3(message->position().x(), user->get_position().y, message->position().z()));
    // Ends the current movement, which would otherwise carry on from the corrected spot.
    user->get_MoveAbility()->Stand();
}

// Moves the user into another scene in a fixed order: close the map, store the line and revive
// data, place the user, load the scene, swap the entities, then tell the other systems.
void EntityMsgHandler::OnEntityChangeScene(int, const std::shared_ptr<pb::PBMsgS2CChangeScene>& message) {
    if (!message) return;
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    // Checked first so that a hidden map panel gets no needless call.
    if (ui->IsPanelShown(kWorldMapPanel)) ui->ShowPanel(kWorldMapPanel, false);
    Singleton<SwitchLineMgr>::GetInstance()->SetCurrentLine(message->line_id());
    SingleBase<ReviveMgr>::GetInstance()->ChangeReviveInfo(message->revive_info());
    UserEntity* user = Entities()->get_userEntity();
    // Without a user the line and revive data are already stored, but no scene is loaded, no
    // entity is replaced and no event is raised.
    if (!user) return;
    // The position is optional. When it is absent the user keeps its fight status, place, facing
    // and movement, and the rest of the scene change still runs.
    if (message->has_position()) {
        user->UpdateFightStatus(0);
        user->SetPosition(PBPositionExtension::ToVector3(message->position()));
        // The message gives the facing as an angle, so it becomes a direction vector first and
        // then the rotation that looks along it.
        user->set_Rotation(engine::Quaternion::LookRotation(MathGUtils::RadianToVector3(message->angle())));
        user->get_MoveAbility()->Stand();
    }
    Singleton<ZtSceneManager>::GetInstance()->LoadScene(message->scene_id());
    // The old scene's entities must go before the new list is added; in the other order this call
    // would remove the newcomers as well. The user survives it, so pointers to the user stay
    // usable across the change.
    Entities()->RemoveAllEntityNoUser();
    AddEntities(message->entity());
    Singleton<GuildController>::GetInstance()->SetCurLocationGuildID(message->guild_id());
    // Comes after the clearing, so entities the simulated server adds in response are not swept
    // away by it.
    Singleton<SimpleServerEntityManager>::GetInstance()->OnChangeSceneNotify(message->scene_id());
    // Raised once the user, the entities and the guild id belong to the new scene, so listeners
    // can query them. The weather is set only afterwards and should not be read from a listener of
    // this event.
    Events()->PushEvent(EventSceneChanged, true, 0.0f);
    MonoBehaviourSingle<WeatherSystem>::GetInstance()->SetWeatherDay(message->weather());
}

void EntityMsgHandler::OnLineDataResponse(int, const std::shared_ptr<pb::PBMsgS2CLineDataResponse>& message) {
    if (message) Singleton<SwitchLineMgr>::GetInstance()->OnLineDataResponse(*message);
}

void EntityMsgHandler::OnChangeLineResponse(int, const std::shared_ptr<pb::PBMsgS2CChangeLineResponse>& message) {
    if (message) Singleton<SwitchLineMgr>::GetInstance()->OnChangeLineResponse(*message);
}

void EntityMsgHandler::OnSceneWeatherChanged(int, const std::shared_ptr<pb::PBMsgS2CWeatherChangeNotify>& message) {
    if (message) MonoBehaviourSingle<WeatherSystem>::GetInstance()->SetWeatherDay(message->weather());
}

// --- state and properties ---------------------------------------------------------

void EntityMsgHandler::OnEntityStateUpdate(int, const std::shared_ptr<pb::PBMsgS2CEntityStateUpdate>& message) {
    if (!message) return;
    auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id());
    if (!character) return;
    // Limited to the user, since other characters returning to state 0 must not close the panel
    // the user may still need.
    if (message->state() == 0 && character->IsUser()) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(kRevivePanel, false);
    character->SetEntityState(message->state());
    if (message->state() == 1) {
        // A character that dies while the client is moving it has to stop, or it would slide on
        // after its death.
        if (character->get_MoveAbility()->IsClientMoving()) character->get_MoveAbility()->Stand();
        // Entity type 9 raises the pet's death event. It carries no id, so listeners learn only
        // that it happened.
        if (character->get_EntityType() == 9) Events()->PushEvent(EventUserPetDied, true, 0.0f);
    }
    // Pushed last, so listeners that look the entity up by this id find the new state already set.
    // It is pushed even when the state is the same as before.
    Events()->PushEvent(EventStateChanged, true, 0.0f, message->entity_id());
}

void EntityMsgHandler::OnEntityPropertyUpdate(int, const std::shared_ptr<pb::PBS2CMsgEntityPropertyUpdate>& message) {
    if (!message) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id())) character->UpdateProperty(*message);
}

void EntityMsgHandler::OnEntityRunTimeInfoUpdate(int, const std::shared_ptr<pb::PBMsgS2CViewDataBroadcast>& message) {
    if (!message) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id()))
        character->get_Attributes()->UpdateRuntimeInfo(*message);
}

void EntityMsgHandler::OnEntityLayerUpdate(int, const std::shared_ptr<pb::PBMsgS2CEntityLayerUpdate>& message) {
    if (!message) return;
    // Looked up as a plain EntityBase, so entities that are not characters can change layer too.
    if (EntityBase* entity = Entities()->GetEntity(message->entity_id())) entity->SetLayer(message->layer());
}

void EntityMsgHandler::OnEntityUpdateMode(int, const std::shared_ptr<pb::PBMsgS2CEntityModeChange>& message) {
    if (!message) return;
    // This is the same status that a scene change resets to 0, so modes that outlast a change have
    // to arrive again from the server.
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id()))
        character->UpdateFightStatus(message->modes());
}

void EntityMsgHandler::OnEntityMountUpdate(int, const std::shared_ptr<pb::PBMsgS2CEntityMountUpdate>& message) {
    if (!message) return;
    auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id());
    if (!character) return;
    // The skill is stopped before the riding state changes, so that it does not run on across the
    // switch between foot and mount.
    Singleton<SkillExpressManager>::GetInstance()->StopSkill(character->get_entityId());
    character->SetRiding(message->mount_id());
    // Only the user's own mounting raises the event; other characters change their mount silently.
    if (dynamic_cast<UserEntity*>(character)) Events()->PushEvent(EventUserMount, true, 0.0f);
}

void EntityMsgHandler::OnPetMainDataBroadcastResponse(int, const std::shared_ptr<pb::PBMsgS2CPetDataBroadcast>& message) {
    // The raw pointer is borrowed from the shared pointer and is sure to be valid only during the
    // call, so the receiver has to copy what it wants to keep.
    if (message) Singleton<UserPetMgr>::GetInstance()->OnPetMainDataBroadcastResponse(message.get());
}

void EntityMsgHandler::OnEntityRevive(int, const std::shared_ptr<pb::PBMsgS2CReviveBroadcast>& message) {
    if (!message) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id())) character->SetRevive();
}

void EntityMsgHandler::OnFightModeUpdate(int, const std::shared_ptr<pb::PBMsgS2CFightModeBroadcast>& message) {
    if (!message) return;
    auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id());
    if (!character) return;
    // The mode lives in the entity's stored record. The event below is pushed even when there is
    // no record to update.
    if (pb::PBEntity* record = character->get_pbEntity()) record->set_fight_mode(message->fight_mode());
    Events()->PushEvent(EventFightMode, false, 0.0f, message->entity_id());
}

void EntityMsgHandler::OnEntityCampUpdate(int, const std::shared_ptr<pb::PBMsgS2CEntityCampUpdate>& message) {
    if (!message) return;
    auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id());
    if (!character) return;
    if (pb::PBEntity* record = character->get_pbEntity()) {
        record->set_camp_id(message->camp_id());
        // The camp is held both in the entity record and in its player data, and the two must
        // agree. The presence check matters: mutable_player_main_data would create the missing
        // part, and the entity would from then on appear to have player data.
        if (record->has_player_main_data()) record->mutable_player_main_data()->set_camp_id(message->camp_id());
    }
    // Type 0 raises the user's camp event without an id. Every other type raises the general one
    // with the entity id, so that listeners can refresh just that entity.
    if (character->get_EntityType() != 0)
        Events()->PushEvent(EventCamp, false, 0.0f, character->get_entityId());
    else
        Events()->PushEvent(EventUserCamp, true, 0.0f);
}

void EntityMsgHandler::OnBuffEffectNotify(int, const std::shared_ptr<pb::PBMsgS2CBuffEffectNotify>& message) {
    if (!message || !message->has_buff_effect()) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id()))
        character->get_BufferState()->SetBuffEffect(message->buff_effect().buff_effect());
}

void EntityMsgHandler::OnPlayerDataBroadcast(int, const std::shared_ptr<pb::PBMsgS2CPlayerDataBroadcast>& message) {
    // A protobuf getter returns default values for an absent part. Without this check a message
    // lacking player data would refresh the player with blanks.
    if (!message || !message->has_player_data()) return;
    if (auto* player = Entities()->GetEntity<PlayerEntity>(message->entity_id()))
        player->FreshPlayerMainData(message->player_data());
}

void EntityMsgHandler::OnEquipSuitChanged(int, const std::shared_ptr<pb::PBMsgS2CSuitIDChangeNotify>& message) {
    if (!message) return;
    if (auto* player = Entities()->GetEntity<PlayerEntity>(message->entity_id()))
        EquipAdvanceManager::GetInstance()->ChangeUserEquipSuitAfx(player, message->suit_id());
}

void EntityMsgHandler::OnPlayerRaceNotify(int, const std::shared_ptr<pb::PBMsgS2CCharacterRaceNotify>& message) {
    if (!message) return;
    Entities()->SetRaceID(message->entity_id(), message->race_id());
}

// Concerns the user alone, so the message names no entity. OnAreaChangeNotify is the counterpart
// for a character given by id, and it updates only the area type in the record.
void EntityMsgHandler::OnEnterAreaNotify(int, const std::shared_ptr<pb::PBMsgS2CEnterAreaNotify>& message) {
    if (!message) return;
    if (UserEntity* user = Entities()->get_userEntity()) {
        user->AreaID = message->area_id();
        user->IsLockFightMode = message->lock_fight_mode();
        if (pb::PBEntity* record = user->get_pbEntity()) record->set_area_type(message->area_type());
    }
    // Called after the user's AreaID is set, so the controller sees the new area if it asks the
    // user. It is also told when there is no user.
    Singleton<GuildHotpotController>::GetInstance()->OnAreaChangeNotify(message->area_id());
}

void EntityMsgHandler::OnAreaChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CAreaChangeNotify>& message) {
    if (!message) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id()))
        if (pb::PBEntity* record = character->get_pbEntity()) record->set_area_type(message->area_type());
}

void EntityMsgHandler::OnEntityAggroNotify(int, const std::shared_ptr<pb::PBMsgS2CCreatureAggroNotify>& message) {
    if (!message) return;
    if (auto* character = Entities()->GetEntity<CharacterEntity>(message->entity_id()))
        character->SetAngryID(message->cur_aggro_id());
}

void EntityMsgHandler::OnAttackListNotify(int, const std::shared_ptr<pb::PBMsgS2CPlayerBeAttackBroadcast>& message) {
    if (!message) return;
    // This message identifies the player by role id, not by the entity id used in most handlers,
    // and so needs its own lookup. An empty list is passed on as an empty vector.
    if (PlayerEntity* player = Entities()->GetPlayerEntityByRoleId(message->role_id()))
        player->get_battleRelationExt()->SetAttackRoleIdList(
            std::vector<int>(message->role_id_list().begin(), message->role_id_list().end()));
}

void EntityMsgHandler::OnEntityTitleNotify(int, const std::shared_ptr<pb::PBMsgS2CTitleDataBroadcast>& message) {
    if (!message) return;
    if (EntityBase* entity = Entities()->GetEntity(message->entity_id())) {
        // The same title again leaves the running effect alone instead of restarting it, and also
        // skips the title event at the end.
        if (entity->get_TitleChildId() == message->title_id()) return;
        // The old effect has to be removed while TitleEffectID still names it. The field is
        // cleared further down, and after that the effect could no longer be found.
        entity->RemoveAttachFx(entity->TitleEffectID);
        entity->set_TitleChildId(message->title_id());
        // The message carries a child id, while the config sheet is keyed by the title id it
        // belongs to. This must be set before the sheet lookup, which reads it back.
        entity->set_TitleId(Singleton<TitleManager>::GetInstance()->GetConfTitleId(message->title_id()));
        entity->TitleEffectID = 0;
        // An id of 0 or less means no title. Going from a title with effect 700 to id 0 removes
        // 700, leaves TitleEffectID at 0 and adds nothing. A title missing from the sheet ends the
        // same way.
        if (message->title_id() > 0) {
            if (const auto* title = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(
                    entity->get_TitleId(), "ConfTitle", true)) {
                entity->TitleEffectID = title->effect_id();
                entity->AddAttachFx(entity->TitleEffectID);
            }
        }
    }
    // Also reached when the entity is not present, so listeners must be ready for an id they
    // cannot look up.
    Events()->PushEvent(EventTitle, true, 0.0f, message->entity_id());
}

// The user's changed numbers: the attributes first, then the money, whose
// gains raise their award events.
void EntityMsgHandler::OnUpdatePlayerNumerical(int, const std::shared_ptr<pb::PBMsgS2CPlayerNumericalData>& message) {
    if (!message || !message->has_num_data()) return;
    UserEntity* user = Entities()->get_userEntity();
    if (!user) return;
    user->get_Attributes()->UpdatePlayerNumericalData(message->num_data());
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&message->num_data(), false, message->reason());
}

void EntityMsgHandler::OnStarSignChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CStarSignChangeNotify>& message) {
    if (message)
        Singleton<ConstellationManager>::GetInstance()->OnStarSignChangeNotify(message->entity_id(), message->star_sign());
}

// --- scene services and notices ------------------------------------------------------

void EntityMsgHandler::OnDungeonLose(int id, const std::shared_ptr<pb::PBMsgS2CDungeonLose>& message) {
    if (message) Singleton<SettleMgr>::GetInstance()->OnDungeonLose(id, *message);
}

void EntityMsgHandler::OnDungeonStaticsNotify(int, const std::shared_ptr<pb::PBMsgS2CDungeonStaticsNotify>& message) {
    // An absent addition is passed as null, which lets the receiver tell it apart from an addition
    // whose values are all zero.
    if (message)
        Singleton<SettleMgr>::GetInstance()->OnDungeonStaticsNotify(message->statics(), message->has_addition() ? &message->addition() : nullptr);
}

void EntityMsgHandler::OnSendTimer(int, const std::shared_ptr<pb::PBMsgS2CSendTimer>& message) {
    if (!message) return;
    const int leftTime = message->left_time();
    // The timer type chooses who shows the countdown. Types 1 and 2 hand over the whole message,
    // type 3 converts to seconds, and types 4 to 7 pass the remaining time on unconverted. Unknown
    // types are ignored.
    switch (message->timer_type()) {
        case 1:
        case 2: Singleton<ZtSceneManager>::GetInstance()->OnDungeonEndTime(message.get()); break;
        // Whole seconds, truncated: 2999 ms counts down from 2.
        case 3: ScreenPromptManager::GetInstance()->PlayReadyTime(leftTime / 1000, ECountDownEffect::Ready, {}); break;
        case 4: Singleton<GuildController>::GetInstance()->OnShowGuildBossEscapeTime(leftTime); break;
        case 5: Singleton<GuildController>::GetInstance()->OnShowGuildBossAllotTime(leftTime); break;
        case 6: SingleBase<GuildChallengeManager>::GetInstance()->OnShowKickGuildReadyTime(leftTime); break;
        case 7: SingleBase<GuildBattleManager>::GetInstance()->OnGuildBattleReadyTime(leftTime); break;
        default: break;
    }
}

void EntityMsgHandler::OnPlayCutsceneNotice(int, const std::shared_ptr<pb::PBMsgS2CVedioPlay>& message) {
    if (!message) return;
    const int type = message->vedio_type();
    const int id = message->vedio_id();
    // The type and id are copied into the task, because the message may be gone by the time the
    // scene has loaded. The early return keeps the notice from playing a second time, at once.
    if (Singleton<ZtSceneManager>::GetInstance()->get_loadingState()) {
        // Nothing may play behind the loading screen: wait for the scene.
        TaskScheduler::GetInstance()->StartNew(SceneLoadedEvent, OnTaskFinished([type, id] { PlayVedioNotice(type, id); }));
        return;
    }
    PlayVedioNotice(type, id);
}

// The type decides what the id refers to: a cutscene for 0, a bubble talk for 1 and a message code
// for 2. Other types play nothing. It uses no object state, which is why the delayed task can call
// it without holding this handler.
void EntityMsgHandler::PlayVedioNotice(int type, int id) {
    switch (type) {
        case 0: SingleBase<CinemaManager>::GetInstance()->PlayCutscene(id, nullptr); break;
        case 1: SingleBase<BubbleTalkMgr>::GetInstance()->ShowTalk(id); break;
        case 2: SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(id, runtime::BoxArray()); break;
        default: break;
    }
}

// Only shows the gain as a tip; the user's experience is not changed here. A change of 250 is
// boxed as the text "250" and put into the localized format string.
void EntityMsgHandler::OnUpdatePlayerExp(int, const std::shared_ptr<pb::PBMsgS2CExpChange>& message) {
    if (!message || !Entities()->get_userEntity()) return;
    const std::string format = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, ExpTipKey);
    const std::string text = runtime::Format(format, runtime::BoxArray{runtime::Box(std::to_string(message->change_exp()))});
    Events()->PushEvent(EventExpTip, true, 0.0f, std::string(ExpTipKind), text);
}

void EntityMsgHandler::OnReviveResponse(int, const std::shared_ptr<pb::PBMsgS2CReviveResponse>& message) {
    if (!message) return;
    const int code = message->retcode();
    // ReturnCodeOk runs first, so the network layer's handler sees ReviveLocallyCode as well. That
    // code then continues like a success, while any other failing code leaves the panel open for
    // another try.
    if (!ReturnCodeOk(code) && code != ReviveLocallyCode) return;
    // Missing revive data is passed as null rather than as a record of default values.
    SingleBase<ReviveMgr>::GetInstance()->UpdateReviveInfo(message->has_revive_info() ? &message->revive_info() : nullptr);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(kRevivePanel, false);
    // A plain success is finished here. Only ReviveLocallyCode makes the client put the user into
    // the revival state itself.
    if (code != ReviveLocallyCode) return;
    if (UserEntity* user = Entities()->get_userEntity())
        if (BaseStateCommand* command = user->get_StatesCommand()) command->SetState(RevivalState, false, 4, false, 0);
}

void EntityMsgHandler::OnChangeFightModeResponse(int, const std::shared_ptr<pb::PBMsgS2CChangeFightModeResponse>& message) {
    // Called for its side effect of reporting a failure, so the result is not used. The mode
    // itself changes when OnFightModeUpdate receives the broadcast.
    if (message) ReturnCodeOk(message->retcode());
}

void EntityMsgHandler::OnEntityHoldNotify(int, const std::shared_ptr<pb::PBMsgS2CHoldNotify>& message) {
    if (message)
        Singleton<HugManager>::GetInstance()->OnEntityHugNotify(message->holder_state(), message->holder_id(),
                                                                message->target_id());
}

namespace {
// The kill prompt kinds: the user died (or lost its vehicle), or it killed
// (or destroyed one); a bystander sees the code's message instead.
template <class Message>
void ShowKill(const Message& message, int deadKind, int killerKind, int seenCode) {
    // Both sides are needed, because each prompt shows the opponent and the bystander message
    // names the two of them.
    if (!message.has_dead() || !message.has_killer()) return;
    UserEntity* user = Entities()->get_userEntity();
    if (!user) return;
    const pb::PBPlayerMainData& dead = message.dead();
    const pb::PBPlayerMainData& killer = message.killer();
    // Compared by role id, with the dead side first, so a user who is both dead and killer sees
    // the death prompt. If the user is role 7, dead 7 and killer 9 show deadKind with the name and
    // face of 9; dead 9 and killer 7 show killerKind, again with those of 9.
    if (dead.role_id() == user->get_role_id())
        UICommonKillPromptPanel::ShowCommonKillPrompt(deadKind, killer.name(), killer.role_face(), {});
    else if (killer.role_id() == user->get_role_id())
        UICommonKillPromptPanel::ShowCommonKillPrompt(killerKind, dead.name(), dead.role_face(), {});
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(seenCode, killer.name(), dead.name());
}
}  // namespace

void EntityMsgHandler::OnKillNotify(int, const std::shared_ptr<pb::PBMsgS2CKillNotify>& message) {
    if (message) ShowKill(*message, 1, 2, KillSeenCode);
}

void EntityMsgHandler::OnDestroyDriverNotify(int, const std::shared_ptr<pb::PBMsgS2CDestroyZaijuNotify>& message) {
    // Kinds 3 and 4 are the vehicle counterparts of kinds 1 and 2 used for a player's death.
    if (message) ShowKill(*message, 3, 4, VehicleDestroyedSeenCode);
}

void EntityMsgHandler::OnNoticeResponse(int, const std::shared_ptr<pb::PBMsgS2CNoticeNotify>& message) {
    if (!message) return;
    MsgCodeManager* codes = SingleBase<MsgCodeManager>::GetInstance();
    // Id 0 marks a notice that brings its own text. Any other id names a message code whose
    // placeholders are filled from the parameters.
    if (message->notice_id() == 0) {
        // A free text from the server keeps its markup: the broadcast shows it as rich text.
        codes->ParseMsg(message->notice(), true);
        return;
    }
    // A coded notice without parameters ends here and shows nothing.
    if (message->param().empty()) return;
    // The parameters keep the order of the message, since the placeholders of the coded text refer
    // to them by position.
    runtime::BoxArray params;
    for (const std::string& param : message->param()) params.emplace_back(param);
    codes->ParseMsg(message->notice_id(), params);
}

void EntityMsgHandler::OnNotificationPushNotify(int, const std::shared_ptr<pb::PBMsgS2CNotificationPushNotify>&) {}

void EntityMsgHandler::OnEvolutionDataResponse(int, const std::shared_ptr<pb::PBMsgS2CBianqiangResponse>& message) {
    // A repeated field has no presence on the wire: an empty list is an
    // answer without values, which must not wipe the progress shown.
    if (message && message->values_size() > 0)
        SingleBase<EvolutionManager>::GetInstance()->SetEvolutionData(message->values());
}

void EntityMsgHandler::OnMarryBaseChanged(int, const std::shared_ptr<pb::PBMsgS2CMarryDataNotify>& message) {
    if (!message) return;
    if (PlayerEntity* player = Entities()->GetEntity<PlayerEntity>(message->entity_id()))
        player->SetMarryBase(message->marry_base());
}

namespace {
// The driver takes the carrier (status 3) or leaves it (0); a carrier out of view is none.
template <class Message>
void ChangeDrive(const Message& message, int status) {
    // Without the driver nothing happens. A missing carrier is passed on as null, so
    // ChangeDriveStatus has to accept a null carrier for both statuses.
    if (auto* driver = Entities()->GetEntity<CharacterEntity>(message.driver_entity_id()))
        driver->ChangeDriveStatus(Entities()->GetEntity<CharacterEntity>(message.carrier_entity_id()), status);
}
}  // namespace

void EntityMsgHandler::OnDriveNotify(int, const std::shared_ptr<pb::PBMsgS2CDriveNotify>& message) {
    if (message) ChangeDrive(*message, 3);
}

void EntityMsgHandler::OnDriveStopNotify(int, const std::shared_ptr<pb::PBMsgS2CDriveStopNotify>& message) {
    if (message) ChangeDrive(*message, 0);
}

void EntityMsgHandler::OnUpdateLBSResponse(int, const std::shared_ptr<pb::PBMsgC2SLbsInfoReportResponse>& message) {
    // A failed report leaves the location data held by the manager as it was. The clear response
    // below follows the same rule.
    if (message && ReturnCodeOk(message->ret_code()))
        Singleton<LBSManager>::GetInstance()->UpdateLBSInfoResult(message->lbs_info());
}

void EntityMsgHandler::OnClearLBSResponse(int, const std::shared_ptr<pb::PBMsgC2SLbsInfoClearResponse>& message) {
    if (message && ReturnCodeOk(message->ret_code())) Singleton<LBSManager>::GetInstance()->ClearLBSInfoResult();
}

void EntityMsgHandler::OnSeatChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CSeatChangeNotify>& message) {
    if (!message) return;
    EntityBase* entity = Entities()->GetEntity(message->entity_id());
    pb::PBEntity* record = entity ? entity->get_pbEntity() : nullptr;
    // Checked before anything changes, so the ride manager and the record cannot drift apart
    // through a half-done move.
    if (!record) return;
    MountRideManager* rides = Singleton<MountRideManager>::GetInstance();
    // The rider leaves the old mount first, and the record still names that mount only until the
    // next line. Rider 5 going from mount 20 to seat 1 of mount 31 gives DownMount(20, 5), then a
    // record of 31 and 1, then AddMountRider(31, 5, 1).
    rides->DownMount(record->seat_entityid(), message->entity_id());
    record->set_seat_entityid(message->seat_entityid());
    record->set_seat_pos(message->seat_pos());
    rides->AddMountRider(message->seat_entityid(), message->entity_id(), message->seat_pos());
}

void EntityMsgHandler::OnPreloadNotify(int, const std::shared_ptr<pb::PBMsgS2CPreloadNotify>& message) {
    if (message) Singleton<PreloadManager>::GetInstance()->OnPreloadNotify(message->pre_cinema(), message->pre_fx());
}

// --- requests ----------------------------------------------------------------------

void EntityMsgHandler::SendMoveRequest(const pb::PBMSGC2SMoveRequest* request) {
    if (!request) {
        engine::Debug::LogError("EntityMsgHandler: no move request to send");
        return;
    }
    SendMoveRequest(*request);
}

// The third argument is accepted but has no effect. Sending does not load the scene: that happens
// in OnEntityChangeScene when the server's message arrives.
void EntityMsgHandler::SendChangeSceneRequest(int sceneId, int lineId, int) {
    pb::PBMsgC2SChangeSceneRequest request;
    request.set_scene_id(sceneId);
    request.set_line_id(lineId);
    SendToServer(pb::ID_SCENE_CHANGE_SCENE_REQUEST, request);
    // The automatic actions stop as soon as the request is out, without waiting for the answer, so
    // they do not keep steering the user in the scene it is leaving.
    StartSceneChange();
}

void EntityMsgHandler::SendLineDataRequest() {
    SendToServer(pb::ID_SCENE_C2S_LINE_DATA_REQUEST, pb::PBMsgC2SLineDataRequest());
}

// A line change halts the automatic actions just as a scene change does. The answer arrives in
// OnChangeLineResponse.
void EntityMsgHandler::SendChangeLineRequest(int lineId) {
    pb::PBMsgC2SChangeLineRequest request;
    request.set_line_id(lineId);
    SendToServer(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST, request);
    StartSceneChange();
}

// PlayVedioNotice does not send this itself, so whoever notices the end of the playback has to
// call it with the same id.
void EntityMsgHandler::SendVedioPlayEndRequest(int vedioId) {
    pb::PBMsgC2SVedioPlayFinish request;
    request.set_vedio_id(vedioId);
    SendToServer(pb::ID_SCENE_VEDIO_PLAY_FINISH, request);
}

// A shortcut for requests that need only the revive type. Callers with more fields to fill build
// the record and use the other overload.
void EntityMsgHandler::SendReviveRequest(int reviveType) {
    pb::PBMsgC2SReviveRequest request;
    request.set_revive_type(reviveType);
    SendReviveRequest(request);
}

void EntityMsgHandler::SendReviveRequest(const pb::PBMsgC2SReviveRequest& request) {
    SendToServer(pb::ID_SCEEN_REVIVE_REQUEST, request);
}

// The mode is not changed on the client here. A refusal is reported by OnChangeFightModeResponse,
// and an accepted mode comes back through OnFightModeUpdate.
void EntityMsgHandler::SendChangeFightModeRequest(int fightMode) {
    pb::PBMsgC2SChangeFightModeRequest request;
    request.set_fight_mode(fightMode);
    SendToServer(pb::ID_SCENE_C2S_CHANGE_FIGHT_MODE_REQUEST, request);
}

void EntityMsgHandler::SendLBSInfoRequest(const pb::PBMsgC2SLbsInfoReportRequest* request) {
    // A null request is ignored without a log entry, unlike in SendMoveRequest.
    if (request) SendToServer(pb::ID_SCENE_C2S_LBS_INFO_REPORT_REQUEST, *request);
}

// The stored location data is kept until OnClearLBSResponse confirms the clearing with a passing
// code.
void EntityMsgHandler::ClearLBSInfoRequest() {
    SendToServer(pb::ID_SCENE_C2S_LBS_INFO_CLEAR_REQUEST, pb::PBMsgC2SLbsInfoClearRequest());
}

void EntityMsgHandler::SendEvolutionDataRequest() {
    SendToServer(pb::ID_C2S_BIANQIANG_REQUEST, pb::PBMsgC2SBianqiangRequest());
}

// Boxes the id so that direct callers share the checks, the tracking and the scene change handling
// of EnterDungeon.
void EntityMsgHandler::SendEnterDungeonRequest(int sceneId) { EnterDungeon(runtime::BoxArray{runtime::Box(sceneId)}); }

// Takes boxed parameters, of which only the first is read, and it must hold an int. An empty array
// is ignored quietly, while a value of another type is logged and refused.
void EntityMsgHandler::EnterDungeon(const runtime::BoxArray& parameters) {
    if (parameters.empty()) return;
    int sceneId = 0;
    if (!parameters.front().TryGet(sceneId)) {
        engine::Debug::LogError("EntityMsgHandler: the dungeon entry's scene id is not an int");
        return;
    }
    pb::PBMsgC2SEnterDungeonRequest request;
    request.set_scene_id(sceneId);
    SendToServer(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, request);
    // Tracked only for requests that were really sent. Scene 1203 is recorded as the prefix
    // followed by 1203.
    MonoBehaviourSingle<BIManager>::GetInstance()->EventTrack(DungeonTrackEvent, DungeonTrackGroup,
                                                              DungeonTrackPrefix + std::to_string(sceneId));
    // Placed after the checks, so a refused entry leaves the user's automatic actions running.
    StartSceneChange();
}

void EntityMsgHandler::SendLevelDungeonRequest() {
    SendToServer(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST, pb::PBMsgC2SLeaveDungeonRequest());
}

void EntityMsgHandler::SendRequestReborn() {
    SendToServer(pb::ID_SCENE_C2S_TP_SPAWN_REQUEST, pb::PBMsgC2STPSpawnRequest());
}

// Only sends the id. Unlike the requests for a scene, a line or a dungeon, it does not halt the
// user's automatic actions.
void EntityMsgHandler::SendTeleportRequest(int teleportId) {
    pb::PBMsgC2STeleportRequest request;
    request.set_teleport_id(teleportId);
    SendToServer(pb::ID_SCENE_TELEPORT_REQUEST, request);
}

// Goes out as an NPC talk request for the given entity. The field name enity_id is spelled this
// way in the record and has to be used as it stands.
void EntityMsgHandler::SendQiyuRequest(int entityId) {
    pb::PBMsgC2SNPCTalkRequest request;
    request.set_enity_id(entityId);
    SendToServer(pb::ID_SCENE_C2S_NPC_TALK_REQUEST, request);
}

}  // namespace zt
