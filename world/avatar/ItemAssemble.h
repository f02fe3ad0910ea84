#pragma once

#include <optional>

#include "world/avatar/ActorAssemble.h"

namespace zt {

// An item's model: one cached mesh prefab, no clips and no renderer slots.
class ItemAssemble : public ActorAssemble {
public:
    int GetInstanceType() const override { return 0; }
    bool Create(const ActorElementData& data, engine::GameObject* owner, const InstanceLoadedCallBack& callBack);
    using ActorAssemble::Create;
    bool LoadResData(engine::GameObject* owner);
    engine::GameObject* Generate(engine::GameObject* owner) override;
    void Clear() override;

private:
    std::optional<ActorElementData> elementData;
};

}  // namespace zt
