#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfItemBase;
namespace pb {
class PBMsgS2CCreatureDropNotify;
}

// Turns a creature's drop notice into drop entities on a ring of eight
// cells around it, released in at most three timed waves, and tracks them
// until they are picked up. It never changes the bag. Positions come only
// from the ring and ids only from the client's own id creator, whatever the
// notice holds.
class PropsMgr : public Singleton<PropsMgr> {
public:
    static constexpr const char* PropsConfigName = "ConfProps";
    static constexpr int DropEntityType = 8;

    void OnInit() override;
    void Clear() override;

    void OnPropsDrop(const pb::PBMsgS2CCreatureDropNotify* message);
    void RefreshCellsPos(const engine::Vector3& origin);
    bool RemoveEntityId(std::int32_t entityId);
    std::vector<std::int32_t>& get_EntityIdList() { return EntityIdList; }
    void set_EntityIdList(std::vector<std::int32_t> list) { EntityIdList = std::move(list); }
    static bool IsEcnomicRes(const ConfItemBase* conf);

    // The wave delay and the cell of each item of a drop of `count` items,
    // as `OnPropsDrop` lays them out.
    struct Placement {
        float delay = 0;
        int cell = 0;
    };
    std::vector<Placement> LayOut(int count) const;

    float playDropInterval = 0.1f;
    engine::Vector3 dropOrigin = engine::Vector3::zero();
    float cellWidth = 1.5f;
    float showDropDistance = 35.0f;
    float createDelayInternal = 0.5f;
    float pickDelayInterval = 2.0f;
    std::array<engine::Vector3, 8> cellOffsets{};
    std::array<engine::Vector3, 8> cellPositions{};
    std::vector<std::int32_t> EntityIdList;
};

}  // namespace zt
