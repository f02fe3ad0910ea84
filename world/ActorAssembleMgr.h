#pragma once

#include <cstddef>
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
    // Dropped assemblies kept for reuse, at most.
    static constexpr std::size_t MaxSpares = 4096;

    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override;

    // A new assembly of that kind (1 full character, 2 one prefab, 0 item); the manager owns it.
    ActorAssemble* GetIncRes(int kind);
    // Queues the assembly for the next hand-over (once).
    void AddActorCreator(int kind, ActorAssemble* assemble);
    // Drops the assembly and its place in the queue.
    void RemoveActorCreator(ActorAssemble* assemble);
    size_t QueuedCount() const { return queuedCount_; }

private:
    void Recycle(std::unique_ptr<ActorAssemble> assemble);

    // Each assembly knows its place in both lists, so a thousand characters
    // coming and going make no search and no node. The list's order means
    // nothing; the queue's is the hand-over order.
    std::vector<std::unique_ptr<ActorAssemble>> owned_;
    // In queueing order; a dropped entry leaves a null behind.
    std::vector<ActorAssemble*> queue_;
    std::size_t queuedCount_ = 0;
    // Dropped ones, given out again as new. One dropped during a hand-over
    // waits in droppedDuringHandOver_ until it ends, so the hand-over never
    // meets it again under another owner.
    std::vector<std::unique_ptr<ActorAssemble>> spares_;
    std::vector<std::unique_ptr<ActorAssemble>> droppedDuringHandOver_;
    int handOverDepth_ = 0;
};

}  // namespace zt
