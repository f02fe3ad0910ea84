#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class CAttributeGrid;
class ConfPackPropAttributes;
class PlayerEntity;

// The attribute tab's vertical stack: one grid per non-empty configured
// group, with a separator line between groups (none after the last group).
class CAttributeGridList : public engine::MonoBehaviour {
public:
    void Init(const ConfPackPropAttributes* configuration, const PlayerEntity* entity);
    void Flush(const ConfPackPropAttributes* configuration, const PlayerEntity* entity);
    void Clear();

    engine::Ref<CAttributeGrid> gridPrefab;
    engine::Ref<engine::GameObject> linePrefab;
    float gap = 33.0f;
    std::vector<engine::Ref<CAttributeGrid>> AttributeGridList;
    std::vector<engine::Ref<engine::GameObject>> Lines;

private:
    // The group each grid was built from: empty groups build no grid, so a
    // grid's index is not its group's.
    std::vector<std::size_t> groupOfGrid_;
};

}  // namespace zt
