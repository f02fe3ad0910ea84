#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

class CharacterBoneInfo;

// A full character: one skeleton and up to six part slots, each part a
// cached prefab. Skinned parts (slots 0 to 4) carry the skeleton positions
// of their bones (BoneIndex), so binding is one look-up per bone; slot 5 is
// rigid and hangs on bone 0. A changed appearance is loaded while the old one
// stays built, and the next Generate gives the old parts back to the caches.
class CharacterAssemble : public ActorAssemble {
public:
    static constexpr const char* RootBoneName = "Bip001";
    static constexpr std::array<const char*, SlotCount> PartNames{"ActorPart0", "ActorPart1", "ActorPart2",
                                                                  "ActorPart3", "ActorPart4", "ActorPart5"};
    static constexpr int RigidSlot = 5;

    int GetInstanceType() const override { return 1; }
    bool Create(const ActorResData& data, engine::GameObject* owner, const InstanceLoadedCallBack& callBack) override;
    using ActorAssemble::Create;
    bool LoadResData(const ActorResData& data, engine::GameObject* owner);
    engine::GameObject* Generate(engine::GameObject* owner) override;
    void Clear() override;
    void DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* owner) override;

    engine::GameObject* GetPartObj(int slot) const;
    engine::Transform* GetBoneByIndex(int index) const;
    engine::Transform* get_rootBoneTran();
    void AttachDynamicObj(int slot, engine::GameObject* obj);
    bool AttackObjectToRoot(engine::GameObject* obj);
    static bool AttackObjectToObj(engine::GameObject* obj, engine::Transform* ownBone, engine::Transform* targetBone);
    // Before the model exists the colours are kept in the appearance (false);
    // after, they are set on the slot's materials (true).
    bool ChangePartColor(int slot, const ActorColors& colors);
    bool ChangePartColor(int slot, int index, const engine::Color& color);

    const std::vector<engine::Transform*>& get_allBones() const { return allBones; }
    const std::optional<ActorResData>& get_curResData() const { return curResData; }
    const std::optional<ActorResData>& get_lastResData() const { return lastResData; }

private:
    void ClearRef(std::optional<ActorResData>& data);
    // Gives back the uses of an appearance that was loaded but never built.
    void ReleaseUses(std::optional<ActorResData>& data);
    void GenerateObjForElement();
    void BindBones(engine::SkinnedMeshRenderer* renderer);

    std::vector<engine::Transform*> allBones;
    engine::Ref<CharacterBoneInfo> boneInfo;
    engine::Ref<engine::Transform> rootBoneTran;
    std::vector<engine::Ref<engine::Transform>> boneList;
    std::optional<ActorResData> lastResData;
    std::optional<ActorResData> curResData;
};

}  // namespace zt
