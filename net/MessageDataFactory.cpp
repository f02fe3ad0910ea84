#include "net/MessageDataFactory.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

#if defined(__linux__)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

using MessageBinding = MessageDataFactory::MessageBinding;

// A binding made of an untyped decoder and callback.
class DelegateBinding final : public MessageBinding {
public:
    DelegateBinding(DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver,
                    std::shared_ptr<MessageDataFactory::SpareRecords> spares)
        : decode_(std::move(decode)), deliver_(std::move(deliver)), spares_(std::move(spares)) {
        decodes = static_cast<bool>(decode_);
        delivers = static_cast<bool>(deliver_);
    }

    RecordPtr Decode(const FixedMemoryStream* stream) override { return decode_(stream); }
    void Deliver(RecordPtr& record) override { deliver_(record); }
    MessageDataFactory::SpareRecords* Spares() override { return spares_.get(); }

private:
    DoMsgDeserialDelegate decode_;
    DoMsgCallbackDelegate deliver_;
    std::shared_ptr<MessageDataFactory::SpareRecords> spares_;
};

// Whether the kernel can make every other thread of the process pass a full
// memory barrier on request; asked once. Readers of the bindings lock then
// need no fence of their own, the rare writer pays for both.
bool HaveHeavyBarrier() {
#if defined(__linux__) && defined(SYS_membarrier)
    static const bool registered =
        syscall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
    return registered;
#else
    return false;
#endif
}

// What a reader pays between marking itself inside and looking for a writer.
inline void ReaderBarrier(bool heavy) {
    if (heavy) {
        std::atomic_signal_fence(std::memory_order_seq_cst);
    } else {
        std::atomic_thread_fence(std::memory_order_seq_cst);
    }
}

// What the writer pays between announcing itself and looking at the readers.
void WriterBarrier(bool heavy) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
#if defined(__linux__) && defined(SYS_membarrier)
    if (heavy && syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) == 0) return;
#endif
    // Without the kernel's barrier the readers fence themselves (ReaderBarrier).
}

// One thread's mark in the bindings lock: how deep it is inside as a reader.
// Only its own thread writes it; a writer reads it.
struct alignas(64) ReaderMark {
    std::atomic<std::uint32_t> inside{0};
    ReaderMark* next = nullptr;
    ReaderMark* previous = nullptr;
};

// Every thread's mark. Never destroyed: a thread may end after the tables.
struct ReaderMarks {
    std::mutex lock;
    ReaderMark* first = nullptr;
};
ReaderMarks& Marks() {
    static auto* marks = new ReaderMarks;
    return *marks;
}

// Plain pointer, so that reaching it costs no thread-local guard; the
// owner below, touched once per thread, takes the mark out at thread exit.
thread_local ReaderMark* readerMark = nullptr;
struct ReaderMarkOwner {
    ReaderMark* mark = nullptr;
    ~ReaderMarkOwner() {
        if (mark == nullptr) return;
        auto& marks = Marks();
        {
            std::lock_guard lock(marks.lock);
            if (mark->previous != nullptr) mark->previous->next = mark->next;
            else marks.first = mark->next;
            if (mark->next != nullptr) mark->next->previous = mark->previous;
        }
        readerMark = nullptr;
        delete mark;
    }
};
thread_local ReaderMarkOwner readerMarkOwner;

[[gnu::noinline]] ReaderMark& AddReaderMark() {
    auto* mark = new ReaderMark;
    auto& marks = Marks();
    {
        std::lock_guard lock(marks.lock);
        mark->next = marks.first;
        if (marks.first != nullptr) marks.first->previous = mark;
        marks.first = mark;
    }
    readerMarkOwner.mark = mark;
    readerMark = mark;
    return *mark;
}

// The tables' lock. Decoders read on every message and bindings change
// rarely. A reader marks itself inside on its own thread's mark and then
// looks for a writer; a writer announces itself, makes every thread pass a
// full barrier, and waits until no mark shows a reader inside, at most one
// decode each. So a reader pays no atomic read-modify-write and, where the
// kernel provides the writer's barrier, no fence either. A thread already
// inside may enter again.
class BindingsLock {
public:
    void lock_shared() {
        ReaderMark* mark = readerMark;
        if (mark == nullptr) mark = &AddReaderMark();
        const std::uint32_t depth = mark->inside.load(std::memory_order_relaxed);
        if (depth != 0) {
            // A writer waits for this thread anyway.
            mark->inside.store(depth + 1, std::memory_order_relaxed);
            return;
        }
        for (;;) {
            mark->inside.store(1, std::memory_order_relaxed);
            ReaderBarrier(heavy_);
            if (!writer_.load(std::memory_order_acquire)) return;
            mark->inside.store(0, std::memory_order_release);
            while (writer_.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
    }
    void unlock_shared() {
        ReaderMark* mark = readerMark;
        mark->inside.store(mark->inside.load(std::memory_order_relaxed) - 1, std::memory_order_release);
    }

    void lock() {
        writers_.lock();
        writer_.store(true, std::memory_order_relaxed);
        WriterBarrier(heavy_);
        auto& marks = Marks();
        std::lock_guard lock(marks.lock);
        for (ReaderMark* mark = marks.first; mark != nullptr; mark = mark->next) {
            while (mark->inside.load(std::memory_order_acquire) != 0) std::this_thread::yield();
        }
    }
    void unlock() {
        writer_.store(false, std::memory_order_release);
        writers_.unlock();
    }

private:
    const bool heavy_ = HaveHeavyBarrier();
    std::atomic<bool> writer_{false};
    std::mutex writers_;
};

struct Tables {
    BindingsLock lock;
    std::unordered_map<int, std::unique_ptr<MessageBinding>> bindings;
    std::unordered_map<int, std::function<RecordPtr(int)>> creators;
    // Moves on every change of `bindings` (under the unique lock), so an
    // entry a thread remembered is known to be stale.
    std::uint64_t generation = 1;
};

// The last binding each thread looked up: a run of messages with one
// identifier (the common case) finds it without hashing. Every change of
// the table moves the generation.
struct LastBinding {
    std::uint64_t generation = 0;
    int id = 0;
    MessageBinding* binding = nullptr;
    // The binding's spares, fixed for its life: a give-back after a dispatch
    // of the same identifier needs no call to find them.
    MessageDataFactory::SpareRecords* spares = nullptr;
};
thread_local LastBinding lastBinding;

// Dispatches running on this thread, and the bindings their callbacks
// removed or replaced meanwhile: those go when the outermost dispatch
// returns, since one of them may be running.
// Plain pointers, so that reaching them costs no thread-local guard.
using RetiredBindings = std::vector<std::unique_ptr<MessageBinding>>;
thread_local int dispatchDepth = 0;
thread_local RetiredBindings* retiredBindings = nullptr;

void Retire(std::unique_ptr<MessageBinding> binding) {
    if (!binding || dispatchDepth == 0) return;
    if (retiredBindings == nullptr) retiredBindings = new RetiredBindings;
    retiredBindings->push_back(std::move(binding));
}

// Messages handed to their handlers; main thread only.
std::uint64_t dispatchedCount = 0;

struct DispatchScope {
    DispatchScope() { ++dispatchDepth; }
    ~DispatchScope() {
        if (--dispatchDepth > 0 || retiredBindings == nullptr) return;
        // Taken first: a binding's closure may remove bindings as it goes.
        std::unique_ptr<RetiredBindings> gone(retiredBindings);
        retiredBindings = nullptr;
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

}  // namespace

// Reaches the thread's kept spare from here.
struct KeptSpareAccess {
    using KeptSpare = MessageDataFactory::KeptSpare;
    static KeptSpare*& Slot() { return MessageDataFactory::keptSpare_; }
};

namespace {

using KeptSpare = KeptSpareAccess::KeptSpare;

struct KeptSpareOwner {
    KeptSpare* spare = nullptr;
    ~KeptSpareOwner() {
        KeptSpareAccess::Slot() = nullptr;
        delete spare;
    }
};
thread_local KeptSpareOwner keptSpareOwner;

[[gnu::noinline]] KeptSpare& AddKeptSpare() {
    keptSpareOwner.spare = new KeptSpare;
    KeptSpareAccess::Slot() = keptSpareOwner.spare;
    return *keptSpareOwner.spare;
}

[[gnu::always_inline]] inline Tables& State();

// The tables with their reset hook, made under one guard.
struct HookedTables : Tables {
    HookedTables() {
        engine::StaticState::AddResetHook([] {
            auto& state = State();
            std::unordered_map<int, std::unique_ptr<MessageBinding>> old;
            {
                std::unique_lock lock(state.lock);
                old.swap(state.bindings);
                state.creators.clear();
                ++state.generation;
            }
            if (KeptSpare* kept = KeptSpareAccess::Slot(); kept != nullptr) kept->record.reset();
            for (auto& [id, binding] : old) Retire(std::move(binding));
        });
    }
};

// Reached several times a message: inlined, its guard is one load.
[[gnu::always_inline]] inline Tables& State() {
    static HookedTables tables;
    return tables;
}

// The look-up behind FindBinding when the last one does not fit.
[[gnu::noinline]] MessageBinding* LookUpBinding(Tables& state, int id) {
    auto found = state.bindings.find(id);
    MessageBinding* binding = found == state.bindings.end() ? nullptr : found->second.get();
    lastBinding = {state.generation, id, binding, binding == nullptr ? nullptr : binding->Spares()};
    return binding;
}

// The binding of `id`, or none. Callers hold the table lock, or are the
// main thread, the only one that changes the table.
[[gnu::always_inline]] inline MessageBinding* FindBinding(Tables& state, int id) {
    LastBinding& last = lastBinding;
    if (last.generation == state.generation && last.id == id) [[likely]] return last.binding;
    return LookUpBinding(state, id);
}

// The spares of the binding of `id`, or none; the same callers.
[[gnu::always_inline]] inline MessageDataFactory::SpareRecords* FindSpares(Tables& state, int id) {
    LastBinding& last = lastBinding;
    if (last.generation == state.generation && last.id == id) [[likely]] return last.spares;
    LookUpBinding(state, id);
    return lastBinding.spares;
}

}  // namespace

RecordPtr MessageDataFactory::DeserializeMessageData(int id, const FixedMemoryStream* stream) {
    auto& state = State();
    // Held while decoding: a decoder never registers, and the main thread's
    // changes wait for at most one decode.
    std::shared_lock lock(state.lock);
    MessageBinding* binding = FindBinding(state, id);
    if (binding == nullptr) return nullptr;
    if (!binding->decodes) {
        lock.unlock();
        engine::Debug::LogError("DeserializeMessageData: message " + std::to_string(id) + " has an empty decoder");
        return nullptr;
    }
    return binding->Decode(stream);
}

void MessageDataFactory::DispatcherMessageData(int id, const RecordPtr& record) {
    RecordPtr lent = record;
    DispatcherMessageData(id, lent);
}

void MessageDataFactory::DispatcherMessageData(int id, RecordPtr& record) {
    // The main thread is the only one that changes the tables, so its own
    // reads need no lock.
    auto& state = State();
    MessageBinding* binding = FindBinding(state, id);
    if (binding == nullptr) {
        engine::Debug::LogWarning("DispatcherMessageData: message " + std::to_string(id) + " is not registered");
        return;
    }
    if (!binding->delivers) {
        engine::Debug::LogError("DispatcherMessageData: message " + std::to_string(id) + " has no callback");
        return;
    }
    DispatchScope scope;
    ++dispatchedCount;
    binding->Deliver(record);
}

void MessageDataFactory::RecycleRecords(std::deque<MessagePackagePtr>& packages) {
    // Main thread, the only one that changes the tables: no table lock. The
    // records of a run of messages with the same identifier are checked
    // first and then moved under one spare-list lock, held for the moves
    // only: the decoding thread takes its spares from the same list.
    auto& state = State();
    thread_local std::vector<RecordPtr*> run;
    // Left filled only by a move that threw.
    run.clear();
    SpareRecords* current = nullptr;
    const auto giveBack = [&current] {
        if (current != nullptr && !run.empty()) {
            std::lock_guard lock(current->lock);
            for (RecordPtr* record : run) {
                if (current->records.size() >= SpareRecords::MaxSpares) break;
                current->records.push_back(std::move(*record));
            }
        }
        run.clear();
    };
    int currentId = 0;
    bool looked = false;
    for (MessagePackagePtr& package : packages) {
        // A record some feature kept is that feature's now.
        if (!package || !package->record || package->record.use_count() != 1) continue;
        if (!looked || package->id != currentId) {
            giveBack();
            current = FindSpares(state, package->id);
            currentId = package->id;
            looked = true;
        }
        if (current == nullptr || typeid(*package->record) != current->type) continue;
        run.push_back(&package->record);
    }
    giveBack();
}

RecordPtr MessageDataFactory::RecordBinding::TakeSpare() {
    // Only records of this binding's type are given back. The one kept on
    // this thread first, without a call.
    if (KeptSpare* kept = keptSpare_; kept != nullptr && kept->type == &spares_.type && kept->record) [[likely]] {
        return std::move(kept->record);
    }
    return TakeSpareRecord(spares_);
}

RecordPtr MessageDataFactory::RecordBinding::Decode(const FixedMemoryStream* stream) {
    try {
        RecordPtr record = TakeSpare();
        if (!record) {
            record = recordType_.make();
        } else if (stream == nullptr) {
            // Decoding a body clears the record first; without one the spare is cleared here.
            record->Clear();
        }
        if (stream == nullptr) return record;
        const int offset = stream->Position() < stream->Length() ? stream->Position() : stream->Length();
        if (!recordType_.decode(*record, stream->GetBuffer() + offset,
                                static_cast<std::size_t>(stream->Length() - offset))) {
            LogDecodeError(id_, "the body is no valid " + recordType_.descriptor()->full_name() + " record");
            return nullptr;
        }
        return record;
    } catch (const std::exception& error) {
        LogDecodeError(id_, error.what());
        return nullptr;
    }
}

void MessageDataFactory::RecordBinding::Deliver(RecordPtr& record) {
    try {
        if (record && typeid(*record) != recordType_.type) {
            throw runtime::InvalidCastException("a " + record->GetDescriptor()->full_name() + " record is no " +
                                                recordType_.descriptor()->full_name());
        }
        Call(record);
    } catch (const std::exception& error) {
        LogDeliverError(id_, error.what());
    }
}

RecordPtr MessageDataFactory::TakeSpareRecord(SpareRecords& spares) {
    std::lock_guard lock(spares.lock);
    if (spares.records.empty()) return nullptr;
    RecordPtr spare = std::move(spares.records.back());
    spares.records.pop_back();
    // The next one is decoded into next, and the main thread touched it last.
    if (!spares.records.empty()) __builtin_prefetch(spares.records.back().get(), 1);
    return spare;
}

void MessageDataFactory::RecycleRecord(int id, RecordPtr record) {
    if (!record || record.use_count() != 1) return;
    auto& state = State();
    SpareRecords* spares = FindSpares(state, id);
    if (spares == nullptr || typeid(*record) != spares->type) return;
    KeptSpare* kept = keptSpare_;
    if (kept == nullptr) kept = &AddKeptSpare();
    if (!kept->record) {
        kept->type = &spares->type;
        kept->record = std::move(record);
        return;
    }
    std::lock_guard lock(spares->lock);
    if (spares->records.size() < SpareRecords::MaxSpares) spares->records.push_back(std::move(record));
}

RecordPtr MessageDataFactory::CreateMessageData(int module, int sub) {
    std::function<RecordPtr(int)> creator;
    const int key = CreatorKey(module, sub);
    {
        auto& state = State();
        std::shared_lock lock(state.lock);
        auto found = state.creators.find(key);
        if (found == state.creators.end()) return nullptr;
        creator = found->second;
    }
    return creator ? creator(key) : nullptr;
}

void MessageDataFactory::SetBinding(int id, DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver,
                                    std::shared_ptr<SpareRecords> spares) {
    SetBinding(id, std::make_unique<DelegateBinding>(std::move(decode), std::move(deliver), std::move(spares)));
}

void MessageDataFactory::SetBinding(int id, std::unique_ptr<MessageBinding> binding) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    ++state.generation;
    std::swap(state.bindings[id], binding);
    lock.unlock();
    // The binding replaced; dropped after the lock, as its closure may hold a feature's state.
    Retire(std::move(binding));
}

void MessageDataFactory::RemoveBinding(int id) {
    std::unique_ptr<MessageBinding> old;
    auto& state = State();
    std::unique_lock lock(state.lock);
    if (auto found = state.bindings.find(id); found != state.bindings.end()) {
        old = std::move(found->second);
        state.bindings.erase(found);
        ++state.generation;
    }
    lock.unlock();
    // Dropped after the lock: a binding's closure may hold a feature's state.
    Retire(std::move(old));
}

void MessageDataFactory::SetCreator(int key, std::function<RecordPtr(int key)> creator) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    state.creators[key] = std::move(creator);
}

std::uint64_t MessageDataFactory::DispatchedCount() { return dispatchedCount; }

bool MessageDataFactory::IsRegistered(int id) {
    auto& state = State();
    std::shared_lock lock(state.lock);
    return state.bindings.find(id) != state.bindings.end();
}

void MessageDataFactory::LogDecodeError(int id, const std::string& text) {
    engine::Debug::LogError("Failed to decode message " + std::to_string(id) + ": " + text);
}

void MessageDataFactory::LogDeliverError(int id, const std::string& text) {
    engine::Debug::LogError("Error while handling message " + std::to_string(id) + ": " + text);
}

}  // namespace zt
