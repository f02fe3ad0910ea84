#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"
#include "world/avatar/ActorResData.h"

namespace zt {

using InstanceLoadedCallBack = runtime::Delegate<void()>;

// One avatar being put together for its owner: Create starts it, the
// assembly manager calls the owner's callback once it is finished, and the
// owner then takes the model with Generate.
//
// Until the part caches exist this builds a fixture model: an object named
// after the prefab (or skeleton) with a bone table of 36 bones, bone i named
// "bone<i>" at height 0.05 * i, and one more transform named after
// FixtureHugBone, plus the named bone paths registered for the prefab
// ("Bip/Saddle" makes "Bip" under the model and "Saddle" under it). An
// empty name yields no model.
class ActorAssembleMgr;

class ActorAssemble {
public:
    static constexpr const char* FixtureHugBone = "hug_point";

    // Bone paths of a prefab's model; kept until the process state is reset.
    static void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths);

    explicit ActorAssemble(int kind) : kind_(kind) {}
    virtual ~ActorAssemble() = default;

    int get_kind() const { return kind_; }
    void Create(const ActorResData& data, engine::GameObject* owner, const InstanceLoadedCallBack& callBack);
    void Create(const SimpleActorElementData& data, engine::GameObject* owner, const InstanceLoadedCallBack& callBack);
    // The finished model for the owner, or null when it could not be made.
    virtual engine::GameObject* Generate(engine::GameObject* owner);
    bool IsWaitLoading() const { return waiting_; }

    // The assembly manager's hand-over: the owner's callback, once.
    void Finish();
    const std::string& modelName() const { return modelName_; }

private:
    friend class ActorAssembleMgr;
    static constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();

    void Start(std::string name, engine::GameObject* owner, const InstanceLoadedCallBack& callBack);
    // Back to a new assembly of the kind, for the manager's reuse.
    void Reset(int kind);

    int kind_;
    std::string modelName_;
    engine::Ref<engine::GameObject> owner_;
    InstanceLoadedCallBack callBack_;
    bool waiting_ = false;
    // The manager's bookkeeping: the place in its list and in its queue, and
    // whether it was dropped during a hand-over.
    std::size_t ownedSlot_ = NoSlot;
    std::size_t queuedSlot_ = NoSlot;
    bool dropped_ = false;
};

}  // namespace zt
