#pragma once

#include "core/Singleton.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Characters riding on the seats of an NPC. So far it keeps the last place
// an NPC carrying riders was moved to, and how often; every moving NPC
// reports each frame, so nothing is kept per call.
class MountRideManager : public Singleton<MountRideManager> {
public:
    void SetRiderPos(int npcEntityId, const engine::Vector3& position, const engine::Quaternion& rotation) {
        lastNpcEntityId = npcEntityId;
        lastPosition = position;
        lastRotation = rotation;
        ++riderMoves;
    }

    int lastNpcEntityId = 0;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    int riderMoves = 0;
};

}  // namespace zt
