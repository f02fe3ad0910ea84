#include "world/ActorAssembleMgr.h"

#include <utility>

namespace zt {

ActorAssemble* ActorAssembleMgr::GetIncRes(int kind) {
    std::unique_ptr<ActorAssemble> assemble;
    if (!spares_.empty()) {
        assemble = std::move(spares_.back());
        spares_.pop_back();
        assemble->Reset(kind);
    } else {
        assemble = std::make_unique<ActorAssemble>(kind);
    }
    ActorAssemble* made = assemble.get();
    made->ownedSlot_ = owned_.size();
    owned_.push_back(std::move(assemble));
    return made;
}

void ActorAssembleMgr::AddActorCreator(int /*kind*/, ActorAssemble* assemble) {
    if (!assemble || assemble->queuedSlot_ != ActorAssemble::NoSlot) return;
    assemble->queuedSlot_ = queue_.size();
    queue_.push_back(assemble);
    ++queuedCount_;
}

void ActorAssembleMgr::RemoveActorCreator(ActorAssemble* assemble) {
    if (!assemble) return;
    if (assemble->queuedSlot_ != ActorAssemble::NoSlot) {
        queue_[assemble->queuedSlot_] = nullptr;
        assemble->queuedSlot_ = ActorAssemble::NoSlot;
        --queuedCount_;
    }
    const std::size_t slot = assemble->ownedSlot_;
    if (slot == ActorAssemble::NoSlot) return;
    std::unique_ptr<ActorAssemble> gone = std::move(owned_[slot]);
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->ownedSlot_ = slot;
    }
    owned_.pop_back();
    gone->ownedSlot_ = ActorAssemble::NoSlot;
    gone->dropped_ = true;
    if (handOverDepth_ > 0)
        droppedDuringHandOver_.push_back(std::move(gone));
    else
        Recycle(std::move(gone));
}

void ActorAssembleMgr::Recycle(std::unique_ptr<ActorAssemble> assemble) {
    if (spares_.size() < MaxSpares) spares_.push_back(std::move(assemble));
}

void ActorAssembleMgr::DoUpdate(float) {
    // A callback may queue or remove assemblies: hand over this frame's list.
    std::vector<ActorAssemble*> ready;
    ready.swap(queue_);
    queuedCount_ = 0;
    for (ActorAssemble* assemble : ready)
        if (assemble) assemble->queuedSlot_ = ActorAssemble::NoSlot;
    {
        // Ends the hand-over even when a callback throws.
        struct HandOver {
            ActorAssembleMgr* manager;
            explicit HandOver(ActorAssembleMgr* m) : manager(m) { ++manager->handOverDepth_; }
            ~HandOver() {
                if (--manager->handOverDepth_ > 0) return;
                for (auto& assemble : manager->droppedDuringHandOver_) manager->Recycle(std::move(assemble));
                manager->droppedDuringHandOver_.clear();
            }
        } handOver(this);
        for (ActorAssemble* assemble : ready)
            if (assemble && !assemble->dropped_) assemble->Finish();
    }
    // The next frame's queue reuses this one's storage.
    if (queue_.empty()) {
        ready.clear();
        queue_.swap(ready);
    }
}

}  // namespace zt
