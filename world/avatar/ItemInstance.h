#pragma once

#include <optional>

#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorResData.h"

namespace zt {

class ActorAssemble;

// The body of a single-mesh item. Only what the actor manager needs so far.
class ItemInstance : public ActorInstance {
public:
    int GetInstanceType() const override { return 0; }
    bool Create(const ActorElementData& data);
    void Clear() override;
    void Generate() override;

private:
    std::optional<ActorElementData> elementData;
    ActorAssemble* curAssemble = nullptr;
};

}  // namespace zt
