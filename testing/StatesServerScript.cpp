#include "testing/StatesServerScript.h"

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"

namespace zt::testing {

namespace {
FakeGameServer::OutFrame StateUpdate(int state) {
    pb::PBMsgS2CEntityStateUpdate update;
    update.set_entity_id(StatesServerScript::DemoDyingCharacter);
    update.set_state(state);
    return {pb::ID_SCENE_S2C_CHARACTER_STATE_NOTIFY, update.SerializeAsString()};
}
}  // namespace

StatesServerScript::Out StatesServerScript::DeathFrames() { return {StateUpdate(1)}; }

StatesServerScript::Out StatesServerScript::RebirthFrames() {
    pb::PBMsgS2CReviveBroadcast revive;
    revive.set_entity_id(DemoDyingCharacter);
    // Alive again before the revival, or the next frame would see it dead and kill it again.
    return {StateUpdate(0), {pb::ID_SCENE_REVIVE_BROADCAST, revive.SerializeAsString()}};
}

}  // namespace zt::testing
