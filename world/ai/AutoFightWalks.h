#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

class CharacterEntity;

// The walks of the automatic-fight states, all through the owner's AI controller.
namespace autofight {

// The controller's action type while a plain walk runs; 0 is a skill's walk into range.
constexpr int MoveWalkType = 7;
constexpr int AttackWalkType = 0;

void WalkTo(CharacterEntity* walker, const engine::Vector3& position);
bool MoveWalkRuns(const CharacterEntity* walker);
void StopWalk(CharacterEntity* walker);

}  // namespace autofight
}  // namespace zt
