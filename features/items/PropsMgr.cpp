/*
 * Lays a creature's dropped items on the ground as client-side entities. OnInit must run first,
 * since it reads the timings and builds the ring offsets, which are zero until then. OnPropsDrop
 * then checks the distance to the user, centres the ring on the creature and creates one entity
 * per item, noting its id in EntityIdList. RemoveEntityId takes away one tracked drop and Clear
 * all of them. LayOut runs the same walk without creating anything.
 */
#include "features/items/PropsMgr.h"

#include <algorithm>

#include "config/ConfItemBase.h"
#include "config/ConfPresentGiftsRoot.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/entity.pb.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// The item's cell and release time, walked as the drop is: after the eighth
// cell the ring starts over, and the delay grows at most twice.
template <class Visit>
void WalkLayout(int count, float firstDelay, float interval, Visit&& visit) {
    // Seven items give 7 / 3 = 2 per wave. With a first delay of 0.5 and an interval of 0.1, two
    // come at 0.5, two at 0.6 and the last three at 0.7, as the third wave takes the remainder.
    // The fixed 1 keeps one or two items from getting a wave size of 0, which would delay even the
    // first.
    const int perWave = count < 4 ? 1 : count / 3;
    float delay = firstDelay;
    int cell = 0, inWave = 0, wave = 1;
    for (int k = 0; k < count; ++k, ++cell) {
        if (cell > 7) cell = 0;
        ++inWave;
        if (wave <= 2 && inWave > perWave) {
            ++wave;
            delay += interval;
            inWave = 1;
        }
        // A visitor that returns false ends the whole walk, not just its own item.
        if (!visit(k, cell, delay)) return;
    }
}
}  // namespace

void PropsMgr::OnInit() {
    const auto* conf = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfProps>(PropsConfigName, "PropsMgr");
    // Time and cell settings are taken together or not at all; otherwise the defaults from the
    // class stay. The pick settings may be missing on their own.
    if (conf && conf->time() && conf->cell()) {
        playDropInterval = conf->time()->playdropinterval();
        createDelayInternal = conf->time()->createdelayinternal();
        pickDelayInterval = conf->time()->pickdelayinterval();
        cellWidth = conf->cell()->cellwidth();
        if (conf->pick()) showDropDistance = conf->pick()->showdropdistance();
    }
    EntityIdList.clear();
    // Read after the configuration, since the offsets depend on it. A width of 1.5 puts cell 0 at
    // x -1.5, z 1.5; the centre is no cell.
    const float w = cellWidth;
    const float xz[8][2] = {{-w, w}, {-w, 0}, {-w, -w}, {0, w}, {0, -w}, {w, w}, {w, 0}, {w, -w}};
    for (int i = 0; i < 8; ++i) cellOffsets[i] = engine::Vector3(xz[i][0], 0.0f, xz[i][1]);
}

void PropsMgr::Clear() {
    // Removal runs the entities' own clean-up; the list is taken first so
    // nothing that runs meanwhile sees a half-emptied list.
    std::vector<std::int32_t> ids;
    ids.swap(EntityIdList);
    for (std::int32_t id : ids) Entities()->RemoveEntity(id);
}

void PropsMgr::RefreshCellsPos(const engine::Vector3& origin) {
    for (int i = 0; i < 8; ++i) cellPositions[i] = cellOffsets[i] + origin;
}

bool PropsMgr::RemoveEntityId(std::int32_t entityId) {
    auto it = std::find(EntityIdList.begin(), EntityIdList.end(), entityId);
    if (it == EntityIdList.end()) return false;
    // Taken off the list before the entity is removed, so clean-up that calls back with this id
    // finds nothing and gets false.
    EntityIdList.erase(it);
    Entities()->RemoveEntity(entityId);
    return true;
}

bool PropsMgr::IsEcnomicRes(const ConfItemBase* conf) {
    if (!conf || !conf->item_basiscs()) return false;
    const std::int32_t type = conf->item_basiscs()->item_type();
    return type == 202 || type == 206 || type == 203 || type == 207;
}

std::vector<PropsMgr::Placement> PropsMgr::LayOut(int count) const {
    std::vector<Placement> placements;
    // A negative count would become a huge size in the cast and make reserve throw; with 0 the
    // result is simply empty.
    placements.reserve(static_cast<std::size_t>(std::max(count, 0)));
    WalkLayout(count, createDelayInternal, playDropInterval, [&](int, int cell, float delay) {
        placements.push_back({delay, cell});
        return true;
    });
    return placements;
}

void PropsMgr::OnPropsDrop(const pb::PBMsgS2CCreatureDropNotify* message) {
    if (!message) return;
    EntityManager* entities = Entities();
    auto* creature = entities->GetEntity<NPCEntity>(message->creature_id());
    if (!creature) return;
    dropOrigin = creature->get_position();
    UserEntity* user = entities->get_userEntity();
    if (!user) return;
    const float distance = engine::Vector3::Distance(creature->get_position(), user->get_position());
    // A drop exactly at the limit is still shown: with the default, 35 passes and 36 does not.
    if (distance > showDropDistance) {
        engine::Debug::LogWarning("PropsMgr: the drop of creature " + std::to_string(message->creature_id()) +
                                  " lies " + std::to_string(distance) + " away, beyond the show distance");
        return;
    }
    if (!message->has_props_list() || message->props_list().props_list_size() == 0) return;
    const auto& items = message->props_list().props_list();
    RefreshCellsPos(dropOrigin);
    pb::PBEntity record;
    WalkLayout(items.size(), createDelayInternal, playDropInterval, [&](int k, int cell, float delay) {
        const pb::PBPropsInfo& item = items.Get(k);
        const engine::Vector3 position = cellPositions[cell];
        // One record serves all items, so it is emptied before each to carry nothing over.
        record.Clear();
        const std::int32_t id = EntityIdCreator::ApplyNewId();
        record.set_entity_id(id);
        record.set_entity_type(DropEntityType);
        record.set_template_id(static_cast<std::uint32_t>(item.tpl_id()));
        record.mutable_position()->set_x(position.x);
        record.mutable_position()->set_y(position.y);
        record.mutable_position()->set_z(position.z);
        record.set_angle(0);
        record.set_state(0);
        record.set_layer(pb::LAYER_GROUND);
        record.set_cur_speed(0.5f);
        record.set_fight_mode(pb::FIGHT_MODE_PEACE);
        // Makes room first, in case an entity is still held under this id.
        entities->RemoveEntity(id);
        auto* drop = dynamic_cast<DropItemEntity*>(entities->AddEntity(id, DropEntityType, record));
        // Stops the walk: later items are not created, while earlier ones stay and remain tracked.
        if (!drop) return false;
        drop->CreatePropsEntity(creature, item.item_num(), &record, delay, position, pickDelayInterval);
        // Keeps each id in the list once, which RemoveEntityId relies on, as it erases only the
        // first match.
        if (std::find(EntityIdList.begin(), EntityIdList.end(), id) == EntityIdList.end()) EntityIdList.push_back(id);
        return true;
    });
}

}  // namespace zt
