/*
 * Fills a protobuf entity record with fixed ids and the player's position cut to whole units.
 */
#include "features/debug/TestPet.h"

#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

bool TestPet::InitPb() {
    // Set before the player check, so a failed call still leaves the ids in the record.
    testEntity.set_entity_id(EntityId);
    testEntity.set_entity_type(EntityType);
    testEntity.set_template_id(TemplateId);
    const UserEntity* player = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!player) {
        engine::Debug::LogError("TestPet: there is no player entity");
        return false;
    }
    const engine::Vector3& at = player->get_position();
    // Whole units first, then the protocol's hundredths.
    auto* position = testEntity.mutable_position();
    // The cast cuts toward zero: 12.7 gives 1200 and -3.2 gives -300, not -400.
    position->set_x(static_cast<float>(static_cast<int>(at.x) * 100));
    position->set_y(static_cast<float>(static_cast<int>(at.y) * 100));
    position->set_z(static_cast<float>(static_cast<int>(at.z) * 100));
    testEntity.set_angle(0);
    testEntity.set_state(0);
    return true;
}

}  // namespace zt
