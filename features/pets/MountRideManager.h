#pragma once

#include <vector>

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

    // A player seated on seat `seat` of an NPC, and taken off it again; the
    // seats themselves come with the NPC mounts. Kept as (npc, rider, seat).
    struct Seat {
        int npcEntityId;
        int riderEntityId;
        int seat;
        bool operator==(const Seat&) const = default;
    };
    void AddMountRider(int npcEntityId, int riderEntityId, int seat) {
        seated.push_back({npcEntityId, riderEntityId, seat});
    }
    void DownMount(int npcEntityId, int riderEntityId) {
        std::erase_if(seated,
                      [&](const Seat& s) { return s.npcEntityId == npcEntityId && s.riderEntityId == riderEntityId; });
    }
    std::vector<Seat> seated;

    int lastNpcEntityId = 0;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    int riderMoves = 0;
};

}  // namespace zt
