#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ActorInstance;
class CharacterEntity;

// The riders of one NPC: rider entity id to seat position.
struct MountRideData {
    int mountEntityId = 0;
    std::map<int, int> riders;
};

// Characters seated on an NPC that carries riders. A rider is recorded as
// soon as the server names its seat and attached to the NPC's seat bone
// once both models exist, whichever is built first; the riders follow the
// NPC and are put down beside it when they leave the seat or the NPC goes.
class MountRideManager : public Singleton<MountRideManager> {
public:
    void Clear() override { rideDataList.clear(); }

    // An entity calls these on itself while it is built or cleared, when the
    // entity manager does not list it; it passes itself along for that.
    void AddMountRider(int mountEntityId, int riderEntityId, int seatPos, CharacterEntity* rider = nullptr);
    // The NPC's model is ready: seat the riders that came before it.
    void CheckNpcMount(int npcEntityId, CharacterEntity* npc = nullptr);
    void SetRiderPos(int mountEntityId, const engine::Vector3& position, const engine::Quaternion& rotation);
    void DownMount(int mountEntityId, int riderEntityId, CharacterEntity* rider = nullptr);
    void DestroyNpc(int npcEntityId, CharacterEntity* npc = nullptr);

    MountRideData* GetMountRideData(int mountEntityId);
    const std::vector<MountRideData>& get_rideDataList() const { return rideDataList; }

    static void TryRideNpc(int mountEntityId, int riderEntityId, int seatPos, CharacterEntity* npc = nullptr,
                           CharacterEntity* rider = nullptr);
    static void DownMountEx(int mountEntityId, int riderEntityId, CharacterEntity* npc = nullptr,
                            CharacterEntity* rider = nullptr);
    // The display actor of `entity`, or of the character with `entityId` when no entity is given.
    static ActorInstance* GetCharacterActorInstance(int entityId, CharacterEntity* entity = nullptr);

private:
    bool RemoveRiderData(int mountEntityId, int riderEntityId);

    // In the order the NPCs got their first rider.
    std::vector<MountRideData> rideDataList;
};

}  // namespace zt
