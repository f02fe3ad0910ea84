/*
 * Starts, checks and stops walks through the character's AI controller, doing nothing when the
 * character or its controller is absent.
 */
#include "world/ai/AutoFightWalks.h"

#include "world/ai/AIController.h"
#include "world/entities/CharacterEntity.h"

namespace zt::autofight {

void WalkTo(CharacterEntity* walker, const engine::Vector3& position) {
    if (!walker) return;
    if (const auto& ai = walker->get_AIController()) ai->DoMove(position, true);
}

bool MoveWalkRuns(const CharacterEntity* walker) {
    if (!walker) return false;
    const auto& ai = walker->get_AIController();
    // Without a controller the answer is false, so a state waiting on the walk leaves instead of
    // waiting for its deadline.
    return ai && ai->get_curExecuteActionType() == MoveWalkType;
}

void StopWalk(CharacterEntity* walker) {
    if (!walker) return;
    if (const auto& ai = walker->get_AIController()) ai->Stop();
}

}  // namespace zt::autofight
