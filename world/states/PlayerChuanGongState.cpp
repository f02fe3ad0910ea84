/*
 * Starts the animation and checks the server's hold state in the same pass, so the state can end
 * on entry.
 */
#include "world/states/PlayerChuanGongState.h"

#include "protocol/records/entity.pb.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
constexpr int ChuanGongHoldState = 5;
}

void PlayerChuanGongState::Enter(float /*time*/) { CheckFrame(); }

void PlayerChuanGongState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void PlayerChuanGongState::CheckFrame() {
    if (!command) return;
    if (!IsAniPlayed) PlayAction(113, -1, false, 0);
    const pb::PBEntity* record = owner ? owner->get_pbEntity() : nullptr;
    // A missing owner or entity record counts as no longer holding, so the state ends then too.
    if (!record || record->hold_state() != ChuanGongHoldState) {
        command->requestedAction = ActionFree;
        TransferState(true);
    }
}

}  // namespace zt
