#pragma once

#include <optional>

#include "world/avatar/ActorAssemble.h"

namespace zt {

// An avatar that is one whole cached prefab (NPCs, monsters, pets, mounts
// and transformed players) with its clips; all its renderers form slot 0.
class SimpleCharacterAssemble : public ActorAssemble {
public:
    int GetInstanceType() const override { return 1; }
    bool Create(const SimpleActorElementData& data, engine::GameObject* owner,
                const InstanceLoadedCallBack& callBack) override;
    using ActorAssemble::Create;
    bool LoadResData(engine::GameObject* owner);
    engine::GameObject* Generate(engine::GameObject* owner) override;
    void Clear() override;
    void DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* owner) override;
    // Only on a generated model: nothing is kept for later.
    bool ChangePartColor(const ActorColors& colors);

    const std::optional<SimpleActorElementData>& get_curElementData() const { return curElementData; }

private:
    void ClearRef(std::optional<SimpleActorElementData>& data);
    void ReleaseUses(std::optional<SimpleActorElementData>& data);

    std::optional<SimpleActorElementData> curElementData;
    std::optional<SimpleActorElementData> lastElementData;
};

}  // namespace zt
