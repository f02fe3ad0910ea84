/*
 * Hands out byte blocks for message bodies and takes them back for reuse through one process-wide
 * list. Both ways of applying a block go through TakeBlock, which pops the newest free block or
 * makes one, and then copy the body in after the lock is released. Blocks given back are kept up
 * to a fixed bound, and a reset hook empties the list.
 */
#include "net/MessageDataPool.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/SpinLock.h"
#include "net/FixedMemoryStream.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

// Taken twice per received frame; held for a few pointer moves.
struct BlockPool {
    SpinLock lock;
    std::vector<MessageDataBlockPtr> free;
};

// Declared ahead because the hook in HookedPool names it, while its body needs HookedPool
// complete.
[[gnu::always_inline]] inline BlockPool& Pool();

// Made with its reset hook, so that reaching the pool passes one guard.
struct HookedPool : BlockPool {
    HookedPool() {
        // The hook reaches the list through Pool() when it runs, so it must not run inside this
        // constructor: entering Pool() again while its static is being initialized is undefined.
        engine::StaticState::AddResetHook([] {
            std::lock_guard lock(Pool().lock);
            Pool().free.clear();
        });
    }
};

[[gnu::always_inline]] inline BlockPool& Pool() {
    static HookedPool pool;
    return pool;
}

MessageDataBlockPtr TakeBlock(int id, int size) {
    if (size < 0) throw runtime::ArgumentOutOfRangeException("Block size must be non-negative: " + std::to_string(size));
    MessageDataBlockPtr block;
    {
        auto& pool = Pool();
        std::lock_guard lock(pool.lock);
        if (!pool.free.empty()) {
            block = std::move(pool.free.back());
            pool.free.pop_back();
        }
    }
    if (!block) block = MessageDataBlock::Create(size);
    // A reused block last carried another message, so id and size are set whichever way the block
    // came.
    block->id = id;
    block->SetDataSize(size);
    return block;
}

}  // namespace

MessageDataBlockPtr MessageDataPool::ApplyDataBlock(int id, int size, FixedMemoryStream& stream) {
    // Checked before a block is taken, so a short stream takes none from the list.
    if (size > stream.Remaining()) {
        throw runtime::ArgumentException("The stream holds " + std::to_string(stream.Remaining()) + " of the " +
                                         std::to_string(size) + " bytes of message " + std::to_string(id));
    }
    auto block = TakeBlock(id, size);
    stream.Read(block->Buffer(), size);
    return block;
}

MessageDataBlockPtr MessageDataPool::ApplyDataBlock(int id, int size, const std::uint8_t* bytes) {
    auto block = TakeBlock(id, size);
    CopySmall(block->Buffer(), bytes, size);
    return block;
}

void MessageDataPool::ReclaimDataBlock(MessageDataBlockPtr block) {
    if (!block) return;
    block->Dispose();
    auto& pool = Pool();
    std::lock_guard lock(pool.lock);
    if (static_cast<int>(pool.free.size()) < MaxFreeBlocks) {
        pool.free.push_back(std::move(block));
    } else {
        block->Release();
    }
}

void MessageDataPool::ReclaimDataBlocks(std::deque<MessageDataBlockPtr>& blocks) {
    auto& pool = Pool();
    {
        std::lock_guard lock(pool.lock);
        for (MessageDataBlockPtr& block : blocks) {
            // The size is read again after each push: with 28 free and five blocks, two go in and
            // three stay in `blocks`, still non-null, for the loop below.
            if (!block || static_cast<int>(pool.free.size()) >= MaxFreeBlocks) continue;
            block->Dispose();
            pool.free.push_back(std::move(block));
        }
    }
    // Beyond the free list's bound: the buffers go outside the lock.
    for (MessageDataBlockPtr& block : blocks)
        if (block) block->Release();
    blocks.clear();
}

int MessageDataPool::FreeCount() {
    auto& pool = Pool();
    std::lock_guard lock(pool.lock);
    return static_cast<int>(pool.free.size());
}

}  // namespace zt
