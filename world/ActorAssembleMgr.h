#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/SingleManager.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

// Hands finished avatar assemblies to their owners from the per-frame
// update, never inside the request. The pacing (one every 0.05 s, full
// characters first) comes with the part caches; for now every queued
// assembly is handed over at the next update.
class ActorAssembleMgr : public SingleBase<ActorAssembleMgr> {
public:
    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override;

    // A new assembly of that kind (1 full character, 2 one prefab, 0 item); the manager owns it.
    ActorAssemble* GetIncRes(int kind);
    // Queues the assembly for the next hand-over (once).
    void AddActorCreator(int kind, ActorAssemble* assemble);
    // Drops the assembly and its place in the queue.
    void RemoveActorCreator(ActorAssemble* assemble);
    size_t QueuedCount() const { return queuedAt_.size(); }

private:
    // By address, and the queue with each entry's place: a thousand
    // characters leaving at once must not each search every other one.
    std::unordered_map<const ActorAssemble*, std::unique_ptr<ActorAssemble>> owned_;
    // In queueing order; a dropped entry leaves a null behind.
    std::vector<ActorAssemble*> queue_;
    std::unordered_map<const ActorAssemble*, std::size_t> queuedAt_;
};

}  // namespace zt
