#pragma once

#include <memory>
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
    size_t QueuedCount() const { return queue_.size(); }

private:
    std::vector<std::unique_ptr<ActorAssemble>> owned_;
    std::vector<ActorAssemble*> queue_;
};

}  // namespace zt
