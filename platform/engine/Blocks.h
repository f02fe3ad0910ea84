#pragma once

// Free lists of one block size for what the engine makes and drops by the
// thousand (a body clone makes a game object, its transform and the handles
// of three objects at once). Internal to platform/engine.

#include <cstddef>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZT_BLOCKS_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define ZT_BLOCKS_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define ZT_BLOCKS_POISON(at, size) ((void)(at), (void)(size))
#define ZT_BLOCKS_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace engine::detail {

// Blocks of `Size` bytes on `Align` boundaries, carved from 64 KiB slabs that
// are never given back, so a block costs neither a malloc (nor the slow
// aligned path of one) nor leaves small free chunks behind for the allocator
// to sweep. The caller locks: objects are made on loader threads too, and a
// caller that locks anyway for something else takes one lock, not two. A
// block on the list is poisoned for the address sanitizer but for its link,
// so a use after the give-back is still caught.
template <std::size_t Size, std::size_t Align>
class BlockList {
public:
    static_assert(Size >= sizeof(void*) && Size % Align == 0, "a block holds a link and keeps the next aligned");
    static constexpr std::size_t BlockSize = Size;

    void* TakeLocked() {
        if (!free_) Carve();
        Free* block = free_;
        ZT_BLOCKS_UNPOISON(block, Size);
        free_ = block->next;
        return block;
    }
    void GiveLocked(void* block) {
        free_ = new (block) Free{free_};
        ZT_BLOCKS_POISON(static_cast<char*>(block) + sizeof(Free), Size - sizeof(Free));
    }

private:
    struct Free {
        Free* next;
    };
    void Carve() {
        constexpr std::size_t slab = 64 * 1024;
        char* memory = static_cast<char*>(::operator new(slab, std::align_val_t{Align < 16 ? 16 : Align}));
        // Pushed from the top, so a fresh slab is handed out in address order:
        // objects made one after another (a model's bones) lie one after another.
        constexpr std::size_t count = slab / Size;
        for (std::size_t i = count; i-- > 0;) GiveLocked(memory + i * Size);
    }
    Free* free_ = nullptr;
};

// One list of blocks that fit a T, with its own lock; never destroyed, as
// objects with static storage may outlive any other static.
template <class T>
class Blocks {
public:
    static void* Take() {
        State& state = Get();
        std::lock_guard lock(state.mutex);
        return state.list.TakeLocked();
    }
    static void Give(void* block) {
        State& state = Get();
        std::lock_guard lock(state.mutex);
        state.list.GiveLocked(block);
    }

private:
    static constexpr std::size_t Rounded = (sizeof(T) + alignof(T) - 1) / alignof(T) * alignof(T);
    struct State {
        std::mutex mutex;
        BlockList<Rounded, alignof(T)> list;
    };
    static State& Get() {
        static auto* state = new State();
        return *state;
    }
};

}  // namespace engine::detail
