#pragma once

#include <optional>

#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorResData.h"

namespace zt {

class ActorAssemble;

// The body of a character: built from a skeleton and parts (kind 1) or from
// one prefab (kind 2) by an assembly, rebuilt when the appearance changes
// while the old model stays shown until the new one is generated.
// What this holds so far: creation, appearance change, show state, rotation
// and the placement the entities need; animation and the controller come
// with the character assembly.
class CharacterInstance : public ActorInstance {
public:
    int GetInstanceType() const override { return 1; }
    bool Create(const ActorResData& data, bool hide);
    bool Create(const SimpleActorElementData& data, bool hide);
    void ChangeAllElement(const ActorResData& data);
    void ChangeAllElement(const SimpleActorElementData& data);
    void ChangeShowState(bool hide) override;
    void Clear() override;
    void Generate() override;
    void SetRotation(const engine::Quaternion& rotation) override;
    // `speed` is this step's angle in radians.
    void AngleRotation(const engine::Quaternion& target, float speed) override;
    engine::Vector3 MoveTo(bool useController, const engine::Vector3& target) override;
    bool PlayDieEffect() override { return curAssemble != nullptr; }
    // No animator yet: the clip asked for is only remembered (it ends at once),
    // and none counts as started.
    bool PlayAnim(const std::string& name, bool /*crossFade*/, float /*speed*/, float /*fadeMilliseconds*/) override {
        LastAnimationName = name;
        return false;
    }


    int get_assembleKind() const { return assembleKind; }

private:
    void StartAssemble(int kind);

    int assembleKind = 0;
    std::optional<ActorResData> actorResData;
    std::optional<SimpleActorElementData> simpleElementData;
    ActorAssemble* curAssemble = nullptr;
    ActorAssemble* lastAssemble = nullptr;
};

}  // namespace zt
