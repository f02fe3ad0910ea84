/*
 * Keeps the list of simulated NPCs and turns changes in them into pushed events. OnInit has to run
 * first, because the Send methods fill records made there. CreateEntity only adds to the list; the
 * in-vision record follows from OnUpdate once the player is near, or from OnChangeSceneNotify. Two
 * flags steer this: valid says the entity belongs to the scene and gates OnUpdate, while visible
 * remembers whether it counts as in view. Listeners may change the list during a push, so OnUpdate
 * and OnChangeSceneNotify go by index.
 */
#include "world/entities/SimpleServerEntityManager.h"

#include <string>

#include "core/ClientEventManager.h"
#include "core/MathfUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector2.h"
#include "protocol/PBPositionExtension.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
int CurrentScene() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

}  // namespace

SimpleServerEntityManager::SimpleServerEntityManager() = default;
SimpleServerEntityManager::~SimpleServerEntityManager() = default;

void SimpleServerEntityManager::OnInit() {
    entities.clear();
    positionUpdate = std::make_shared<pb::PBMsgS2CEntityPositionUpdate>();
    inVision = std::make_shared<pb::PBMsgS2CEntityInVision>();
    outVision = std::make_shared<pb::PBMsgS2CEntityOutVision>();
}

int SimpleServerEntityManager::CreateNewEntityID() {
    if (idCounter >= MaxEntityId) {
        engine::Debug::LogError("SimpleServerEntityManager: no simulated entity ids left, nothing created");
        return 0;
    }
    // The counter goes up and its negative is handed out, so the first id is -1 and the second -2.
    // A refused call leaves the counter as it is.
    ++idCounter;
    return -idCounter;
}

bool SimpleServerEntityManager::CheckEntityValid(const SimpleServerEntity* entity, int mapId) {
    if (!entity) return false;
    // A follower is valid in each map of its template's list, whatever its own mapId says; another
    // NPC only in its own map.
    return entity->get_isFollow() ? entity->IsInMap(mapId) : entity->get_mapId() == mapId;
}

float SimpleServerEntityManager::GetEntityDistance(float x, float z) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return 0;
    const engine::Vector3& at = user->get_position();
    return MathfUtils::fastApproxDistance(engine::Vector2(x, z), engine::Vector2(at.x, at.z));
}

SimpleServerEntity* SimpleServerEntityManager::GetSimpleEntity(int templateId) const {
    for (const auto& entity : entities)
        if (entity && entity->get_templateId() == templateId) return entity.get();
    return nullptr;
}

SimpleServerEntity* SimpleServerEntityManager::CreateEntity(int templateId, int mapId, float x, float y, float z,
                                                            float angle) {
    if (IsExist(templateId)) return nullptr;
    const int id = CreateNewEntityID();
    if (id == 0) return nullptr;
    std::unique_ptr<SimpleServerEntity> entity = SimpleServerEntity::Create(id, templateId);
    entity->set_mapId(mapId);
    entity->set_position(engine::Vector3(x, y, z));
    entity->set_angle(angle);
    // isFollow is still false here, so validity means that mapId is the current scene.
    // OnChangeSceneNotify judges it again with the flag as it then stands.
    entity->set_valid(CheckEntityValid(entity.get(), CurrentScene()));
    entities.push_back(std::move(entity));
    return entities.back().get();
}

void SimpleServerEntityManager::InitEntity(int templateId, bool isFollow, int mapId, float x, float y, float z,
                                           float angle) {
    SimpleServerEntity* entity = CreateEntity(templateId, mapId, x, y, z, angle);
    if (!entity) return;
    entity->set_isFollow(isFollow);
    if (!isFollow) return;
    // A follower gives up the map it was created with for the current scene, and its point for one
    // beside the player; without a player it keeps the point.
    entity->set_mapId(CurrentScene());
    entity->SetFellowPosition();
}

void SimpleServerEntityManager::UpdateEntity(int templateId, bool isFollow) {
    SimpleServerEntity* entity = GetSimpleEntity(templateId);
    if (!entity) return;
    entity->set_isFollow(isFollow);
    if (isFollow) entity->set_mapId(CurrentScene());
}

void SimpleServerEntityManager::ResetEntity(int templateId, int mapId, float x, float y, float z, float angle) {
    SimpleServerEntity* entity = GetSimpleEntity(templateId);
    if (!entity) return;
    entity->set_mapId(mapId);
    entity->set_position(engine::Vector3(x, y, z));
    entity->set_angle(angle);
    if (mapId == CurrentScene())
        SendPositionUpdate(*entity);
    else
        SendOutVision(*entity);
}

void SimpleServerEntityManager::DestoryEntity(int templateId) {
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        if (!*it || (*it)->get_templateId() != templateId) continue;
        // Taken out of the list before the record goes, so a listener sees the list as it will be.
        std::unique_ptr<SimpleServerEntity> gone = std::move(*it);
        // The base of a reverse iterator lies one past its element, so the next one's base is the
        // element itself. In a list of three, rbegin() has base 3 and its next has base 2, the
        // last index.
        entities.erase(std::next(it).base());
        SendOutVision(*gone);
        return;
    }
}

void SimpleServerEntityManager::DestoryAllEntity() {
    std::vector<std::unique_ptr<SimpleServerEntity>> gone;
    // The list is empty before the first record goes out, and the entities live on in gone until
    // the loop is done with them.
    gone.swap(entities);
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        if (*it) SendOutVision(**it);
    idCounter = 0;
}

void SimpleServerEntityManager::OnChangeSceneNotify(int sceneId) {
    // By index: a listener of the records may add entities meanwhile.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        SimpleServerEntity* entity = entities[i].get();
        if (!entity) continue;
        entity->set_valid(CheckEntityValid(entity, sceneId));
        if (!entity->get_valid()) continue;
        // Distance is not asked here: a valid entity is shown at once, and OnUpdate takes it out
        // again if it is beyond LeaveViewDistance.
        entity->set_visible(true);
        SendInVision(*entity);
    }
}

void SimpleServerEntityManager::OnUpdate(float dt) {
    if (entities.empty() || !Singleton<EntityManager>::GetInstance()->get_userEntity()) return;
    int followers = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        SimpleServerEntity* entity = entities[i].get();
        if (!entity || !entity->get_valid()) continue;
        // The records are handled at once; should a listener remove this entity, it is left alone.
        const auto gone = [&] { return i >= entities.size() || entities[i].get() != entity; };
        if (entity->get_isFollow() && entity->get_visible()) {
            // Only valid, visible followers take a number, so the line closes up: when the first
            // drops out, the second gets order 0.
            entity->SetFollowOrder(followers++);
            entity->OnUpdatePosition(dt);
            if (entity->get_dirty()) {
                SendPositionUpdate(*entity);
                // An erased entity's pointer may only be compared, not followed. Its successor has
                // then slid into index i and waits for the next frame.
                if (gone()) continue;
                entity->set_dirty(false);
            }
        }
        const engine::Vector3& at = entity->get_position();
        const float distance = GetEntityDistance(at.x, at.z);
        // Leaving at 25 and entering at 12 keeps an NPC near one border from flickering: at 18
        // units it stays as it is, shown or not.
        if (distance > LeaveViewDistance && entity->get_visible()) {
            SendOutVision(*entity);
            if (gone()) continue;
            entity->set_visible(false);
        }
        if (!entity->get_visible() && distance < EnterViewDistance) {
            SendInVision(*entity);
            if (gone()) continue;
            entity->set_visible(true);
        }
    }
}

void SimpleServerEntityManager::SendInVision(SimpleServerEntity& entity) {
    inVision->clear_entity();
    // Without a character sheet row the empty entry is removed and nothing is pushed. The callers
    // mark the entity visible all the same, so it is not tried again every frame.
    if (!entity.GetPBEntity(*inVision->add_entity())) {
        inVision->clear_entity();
        return;
    }
    Events()->PushEvent(EventInVision, true, 0.0f, static_cast<int>(pb::ID_CORE_ENTITY_IN_VISION), inVision);
}

void SimpleServerEntityManager::SendOutVision(const SimpleServerEntity& entity) {
    // The record is reused, so without the clear the ids of earlier sends would pile up in it.
    outVision->clear_entity_id();
    outVision->add_entity_id(entity.get_entityId());
    Events()->PushEvent(EventOutVision, true, 0.0f, static_cast<int>(pb::ID_CORE_ENTITY_OUT_VISION), outVision);
}

void SimpleServerEntityManager::SendPositionUpdate(const SimpleServerEntity& entity) {
    positionUpdate->set_entity_id(entity.get_entityId());
    positionUpdate->set_angle(entity.get_angle());
    PBPositionExtension::FromVector3(positionUpdate->mutable_position(), entity.get_position());
    positionUpdate->set_speed(entity.get_speed());
    Events()->PushEvent(EventPositionUpdate, true, 0.0f, static_cast<int>(pb::ID_CORE_ENTITY_UPDATE_POSITION),
                        positionUpdate);
}

}  // namespace zt
