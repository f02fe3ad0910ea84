/*
 * Creates avatar assemblies, queues them and completes them one at a time from the update. An
 * assembly is owned through owned_ for as long as it is in use, while creators only points to
 * those still waiting. Giving one up moves it to retired_, and it is destroyed when handOverDepth_
 * falls back to zero, so callbacks may re-enter the manager.
 */
#include "world/ActorAssembleMgr.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "world/avatar/CharacterAssemble.h"
#include "world/avatar/ItemAssemble.h"
#include "world/avatar/SimpleCharacterAssemble.h"

namespace zt {

namespace {
// The largest size_t can never be a vector index, so it marks an assembly that has been given up.
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
}

ActorAssemble* ActorAssembleMgr::GetIncRes(int kind) {
    std::unique_ptr<ActorAssemble> made;
    switch (kind) {
        case 1: made = std::make_unique<CharacterAssemble>(); break;
        case 2: made = std::make_unique<SimpleCharacterAssemble>(); break;
        case 3: made = std::make_unique<ItemAssemble>(); break;
        default: return nullptr;
    }
    ActorAssemble* assemble = made.get();
    assemble->kind_ = kind;
    // Read before the push, so the size equals the index the assembly is about to get.
    assemble->ownedSlot_ = owned_.size();
    owned_.push_back(std::move(made));
    Queue(kind, assemble);
    return assemble;
}

void ActorAssembleMgr::AddActorCreator(int kind, ActorAssemble* assemble) {
    // Queueing a waiting assembly twice would overwrite queued_, and its older entry could no
    // longer be erased.
    if (!assemble || assemble->waiting_ || assemble->ownedSlot_ == NoSlot) return;
    Queue(kind, assemble);
}

void ActorAssembleMgr::Queue(int kind, ActorAssemble* assemble) {
    // With A and then B of kind 1 requested after an item, the order is B, A, item. List iterators
    // survive other insertions and erasures, so queued_ stays valid.
    assemble->queued_ = creators.insert(kind == 1 ? creators.begin() : creators.end(), assemble);
    assemble->waiting_ = true;
}

bool ActorAssembleMgr::RemoveActorCreator(ActorAssemble* assemble) {
    if (!assemble) return false;
    if (assemble->waiting_) {
        creators.erase(assemble->queued_);
        assemble->waiting_ = false;
    }
    const std::size_t slot = assemble->ownedSlot_;
    if (slot == NoSlot) return true;  // given up already
    std::unique_ptr<ActorAssemble> gone = std::move(owned_[slot]);
    // The last assembly fills the gap: removing slot 1 of 4 moves slot 3 to 1 and updates its
    // index. When the removed one is itself last, its entry is already null and must not be
    // dereferenced.
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->ownedSlot_ = slot;
    }
    owned_.pop_back();
    gone->ownedSlot_ = NoSlot;
    retired_.push_back(std::move(gone));
    // Given up before it is cleared, so what Clear sets off cannot give it up twice.
    ++handOverDepth_;
    assemble->Clear();
    // Only the outermost call frees, so a removal nested inside Clear cannot destroy an assembly
    // still running.
    if (--handOverDepth_ == 0) FreeRetired();
    return true;
}

void ActorAssembleMgr::FreeRetired() { retired_.clear(); }

void ActorAssembleMgr::DoUpdate(float) {
    callBackTimer -= engine::Time::deltaTime();
    if (callBackTimer > 0.0f) return;
    // Restarts in full even if nothing is ready. With 0.02 s frames the timer goes 0.03, 0.01,
    // -0.01, so a turn comes every third frame.
    callBackTimer = HandOverInterval;
    // Takes the first finished one from the front; unfinished ones ahead of it don't block it.
    auto found = std::find_if(creators.begin(), creators.end(),
                              [](const ActorAssemble* assemble) { return assemble && assemble->isDone(); });
    if (found == creators.end()) return;
    ActorAssemble* assemble = *found;
    // Leaves the queue before the callback, which may then queue it again through AddActorCreator.
    creators.erase(found);
    assemble->waiting_ = false;
    if (engine::GameObject* owner = assemble->get_owner())
        engine::Debug::Log("ActorAssembleMgr: hands over the avatar of " + owner->name() + " (" +
                           (assemble->get_elements().empty() ? std::string() : assemble->get_elements().front().name) +
                           ")");
    struct HandOver {
        ActorAssembleMgr* manager;
        explicit HandOver(ActorAssembleMgr* m) : manager(m) { ++manager->handOverDepth_; }
        ~HandOver() {
            if (--manager->handOverDepth_ == 0) manager->FreeRetired();
        }
    } handOver(this);
    assemble->OnResouceComplete();
}

}  // namespace zt
