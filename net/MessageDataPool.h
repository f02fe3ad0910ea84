#pragma once

#include <cstdint>
#include <deque>

#include "net/MessageDataBlock.h"

namespace zt {

class FixedMemoryStream;

// The free list of byte blocks, shared by every network thread.
class MessageDataPool {
public:
    // Free blocks kept beyond this lose their buffer and are discarded.
    static constexpr int MaxFreeBlocks = 30;

    // A block of `size` bytes read from the stream's position; throws when
    // `size` is negative or the stream holds fewer bytes.
    static MessageDataBlockPtr ApplyDataBlock(int id, int size, FixedMemoryStream& stream);
    // A block holding a copy of the first `size` bytes.
    static MessageDataBlockPtr ApplyDataBlock(int id, int size, const std::uint8_t* bytes);
    static void ReclaimDataBlock(MessageDataBlockPtr block);
    // The same for a batch, under one lock; empties `blocks`.
    static void ReclaimDataBlocks(std::deque<MessageDataBlockPtr>& blocks);

    static int FreeCount();
};

}  // namespace zt
