#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "core/SingleManager.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

// Hands finished avatar assemblies to their owners from the per-frame
// update, never inside the request: at most one every 0.05 s, whatever the
// frame rate, so model generation is spread over frames. Full characters
// wait at the front, the latest request first.
class ActorAssembleMgr : public SingleBase<ActorAssembleMgr> {
public:
    static constexpr float HandOverInterval = 0.05f;

    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override;

    // A new waiting assembly owned by the manager: 1 a full character, 2 one
    // prefab, 3 an item; null for any other kind.
    ActorAssemble* GetIncRes(int kind);
    // Queues an existing assembly again (once): kind 1 at the front.
    void AddActorCreator(int kind, ActorAssemble* assemble);
    // Clears the assembly and gives it up; it is freed once no hand-over runs.
    bool RemoveActorCreator(ActorAssemble* assemble);
    bool IsWaitLoading(const ActorAssemble* assemble) const { return assemble && assemble->waiting_; }

    int get_FrameCallBackNum() const { return FrameCallBackNum; }
    void set_FrameCallBackNum(int value) { FrameCallBackNum = value; }
    std::vector<ActorAssemble*> get_creators() const { return {creators.begin(), creators.end()}; }
    std::size_t QueuedCount() const { return creators.size(); }

private:
    void Queue(int kind, ActorAssemble* assemble);
    void FreeRetired();

    int FrameCallBackNum = 1;
    // A list, so that an assembly given up leaves it without a search: each
    // one keeps its place in it.
    std::list<ActorAssemble*> creators;
    float callBackTimer = HandOverInterval;
    // Every assembly given out, each knowing its place here.
    std::vector<std::unique_ptr<ActorAssemble>> owned_;
    // Given up, kept until no hand-over runs: a callback may drop the very
    // assembly it was called from.
    std::vector<std::unique_ptr<ActorAssemble>> retired_;
    int handOverDepth_ = 0;
};

}  // namespace zt
