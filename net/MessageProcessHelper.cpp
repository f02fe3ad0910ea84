#include "net/MessageProcessHelper.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>

#include "net/FixedMemoryStream.h"
#include "net/IMessageProtocal.h"
#include "net/ISocketSender.h"
#include "net/MessageDataFactory.h"
#include "net/MessageDataPool.h"
#include "net/MessagePackagePool.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

// While frames wait for a busy socket: how soon to look again when the
// socket does not say that its send is done.
constexpr auto BusySocketWait = std::chrono::milliseconds(1);
// With nothing to do every producer wakes the thread; this only bounds a wait.
constexpr auto IdleWait = std::chrono::milliseconds(50);

// How far ahead a batch walk asks for the memory it reaches next: a queued
// block, package or record was last written by another thread, so its first
// read is a miss on this core.
constexpr std::size_t PrefetchDistance = 8;

void Prefetch(const void* address) {
    if (address != nullptr) __builtin_prefetch(address);
}

// A block made by the pool keeps its bytes right behind it.
void PrefetchBlock(const MessageDataBlock* block) {
    if (block == nullptr) return;
    __builtin_prefetch(block);
    __builtin_prefetch(reinterpret_cast<const char*>(block) + 64);
}

}  // namespace

MessageProcessHelper::MessageProcessHelper(ISocketSender* tcpClient, IMessageProtocal* protocol)
    : tcpClient_(tcpClient), protocol_(protocol) {}

MessageProcessHelper::~MessageProcessHelper() { Dispose(); }

void MessageProcessHelper::Init() {
    // Counted where the socket's lock is held, told here.
    if (const int dropped = droppedWhileResetting_.exchange(0); dropped > 0)
        engine::Debug::LogWarning("MessageProcessHelper: " + std::to_string(dropped) +
                                  " received message(s) dropped while the process state reset");
    {
        std::lock_guard lifecycle(lifecycleLock_);
        if (parseThread_.joinable()) return;
        // Read under the lock the reset's Dispose takes: a thread started
        // after that Dispose would decode into the pools the hooks clear.
        if (!engine::StaticState::Resetting()) {
            running_.store(true, std::memory_order_release);
            parseThread_ = std::thread([this] { ParseMessageThread(); });
            return;
        }
    }
    engine::Debug::LogWarning("MessageProcessHelper: no processing thread starts while the process state resets");
}

void MessageProcessHelper::OnReceiveMessageData(int /*id*/, MessageDataBlockPtr& block) {
    if (!block) return;
    bool refused = false;
    {
        std::lock_guard lock(receiveLock_);
        // The socket's thread may still deliver after the reset's Dispose;
        // a body kept now would be decoded into the next session. Left with
        // the codec, which reuses the block.
        refused = engine::StaticState::Resetting();
        if (!refused) receivedBlocks_.Enqueue(std::move(block));
    }
    if (refused) {
        // Not logged here: the socket holds its hand-over lock over this call.
        droppedWhileResetting_.fetch_add(1);
        return;
    }
    Wake();
}

void MessageProcessHelper::Send(int id, RecordPtr record) {
    if (id <= 0 || !record) return;
    if (engine::StaticState::Resetting()) {
        // Queued now it would outlive the reset's Dispose and go out on the next connection.
        engine::Debug::LogWarning("MessageProcessHelper: message " + std::to_string(id) +
                                  " is not sent while the process state resets");
        return;
    }
    outgoingPackages_.Enqueue(MessagePackagePool::ApplyPackage(id, std::move(record)));
    Wake();
}

void MessageProcessHelper::OnFrameUpdate() {
    // What was decoded when the frame began, taken at once, so a flood of
    // messages cannot keep the main thread in one frame for ever.
    // The batch's storage is kept and swapped with the queue's, so a frame
    // allocates nothing; a dispatch that runs a frame update of its own
    // (nested) takes a batch of its own.
    std::optional<std::deque<MessagePackagePtr>> nested;
    if (inFrameUpdate_) nested.emplace();
    std::deque<MessagePackagePtr>& batch = nested ? *nested : frameBatch_;
    struct FrameFlag {
        bool& flag;
        bool outermost;
        ~FrameFlag() {
            if (outermost) flag = false;
        }
    } frameFlag{inFrameUpdate_, !inFrameUpdate_};
    inFrameUpdate_ = true;
    decodedQueue_.TakeAll(batch);
    const unsigned epoch = disposeEpoch_.load(std::memory_order_acquire);
    const std::size_t count = batch.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback that dropped the queues (a reconnection) drops the rest of the batch too.
        if (disposeEpoch_.load(std::memory_order_acquire) != epoch) break;
        // The packages ahead first, then the records of the nearer ones, whose addresses are in cache by then.
        if (i + PrefetchDistance < count) Prefetch(batch[i + PrefetchDistance].get());
        if (i + PrefetchDistance / 2 < count && batch[i + PrefetchDistance / 2])
            Prefetch(batch[i + PrefetchDistance / 2]->record.get());
        MessagePackagePtr& package = batch[i];
        if (package) MessageDataFactory::DispatcherMessageData(package->id, package->record);
    }
    MessageDataFactory::RecycleRecords(batch);
    MessagePackagePool::ReclaimPackages(batch);
}

void MessageProcessHelper::Dispose() {
    std::lock_guard lifecycle(lifecycleLock_);
    disposeEpoch_.fetch_add(1, std::memory_order_acq_rel);
    StopThread();
    try {
        _ClearPackageData();
        decodedQueue_.Clear();
        outgoingPackages_.Clear();
    } catch (const std::exception&) {
        // Nothing of a disposal failure matters to the caller.
    }
}

void MessageProcessHelper::_ClearPackageData() {
    {
        std::lock_guard lock(receiveLock_);
        receivedBlocks_.Clear();
    }
    std::lock_guard lock(sendLock_);
    encodedBlocks_.Clear();
}

void MessageProcessHelper::OnSendCompleted() { Wake(); }

bool MessageProcessHelper::AllSent() const {
    // Under the send lock a frame is queued, being built or in flight, never between.
    std::lock_guard lock(sendLock_);
    return outgoingPackages_.Count() == 0 && encodedBlocks_.Count() == 0 && !tcpClient_->IsSending();
}

void MessageProcessHelper::Wake() {
    // Read first: a flood of producers then shares the flag's cache line
    // instead of writing it once per message.
    if (!workPending_.load()) workPending_.store(true);
    // Sequentially consistent with the waiter's store of waiting_ and load of
    // workPending_: one of the two sides sees the other, so no wake is lost.
    if (waiting_.load()) {
        std::lock_guard lock(wakeLock_);
        wakeSignal_.notify_one();
    }
}

void MessageProcessHelper::StopThread() {
    if (!parseThread_.joinable()) return;
    running_.store(false, std::memory_order_release);
    Wake();
    if (parseThread_.get_id() == std::this_thread::get_id()) {
        parseThread_.detach();
        return;
    }
    parseThread_.join();
}

void MessageProcessHelper::ParseMessageThread() {
    while (running_.load(std::memory_order_acquire)) {
        // Cleared before the work: whatever arrives from here on wakes the next wait.
        workPending_.store(false);
        const bool decoded = DecodeReceived();
        const bool encoded = EncodeOutgoing();
        const bool socketBusy = StartSends();
        if (decoded || encoded) continue;
        std::unique_lock lock(wakeLock_);
        waiting_.store(true);
        wakeSignal_.wait_for(lock, socketBusy ? BusySocketWait : IdleWait, [this] {
            return workPending_.load() || !running_.load();
        });
        waiting_.store(false);
    }
}

bool MessageProcessHelper::DecodeReceived() {
    // What was queued when the turn began, in one take: the send side waits
    // one turn at most, and the socket thread queues while the bodies decode.
    std::deque<MessageDataBlockPtr>& batch = decodeBatch_;
    {
        std::lock_guard lock(receiveLock_);
        receivedBlocks_.TakeAll(batch);
    }
    if (batch.empty()) return false;
    // Handed on in slices: one lock each for the packages, the main thread's
    // queue and the block pool per slice rather than per message, while the
    // main thread still sees the first records before the whole batch is done.
    constexpr std::size_t SliceSize = 128;
    std::size_t next = 0;
    while (next < batch.size() && running_.load(std::memory_order_acquire)) {
        const std::size_t end = std::min(batch.size(), next + SliceSize);
        freePackages_.clear();
        MessagePackagePool::ApplyPackages(static_cast<int>(end - next), freePackages_);
        std::size_t used = 0;
        for (; next < end; ++next) {
            if (next + PrefetchDistance < batch.size()) PrefetchBlock(batch[next + PrefetchDistance].get());
            MessageDataBlockPtr& block = batch[next];
            if (!block) continue;
            RecordPtr record;
            try {
                if (block->DataSize() < 1) {
                    record = MessageDataFactory::DeserializeMessageData(block->id, nullptr);
                } else {
                    FixedMemoryStream body(block->Buffer(), block->DataSize());
                    body.SetLength(block->DataSize());
                    record = MessageDataFactory::DeserializeMessageData(block->id, &body);
                }
            } catch (const std::exception& error) {
                engine::Debug::LogError(error.what());
                record = nullptr;
            }
            MessagePackagePtr package = std::move(freePackages_[used++]);
            package->Init(block->id, std::move(record));
            decodedPackages_.push_back(std::move(package));
            decodedBlocks_.push_back(std::move(block));
        }
        decodedQueue_.EnqueueAll(decodedPackages_);
        // Back after each slice, so the socket thread reuses them while the rest decodes.
        MessageDataPool::ReclaimDataBlocks(decodedBlocks_);
        for (std::size_t i = used; i < freePackages_.size(); ++i) MessagePackagePool::ReclaimPackage(std::move(freePackages_[i]));
    }
    freePackages_.clear();
    MessageDataPool::ReclaimDataBlocks(batch);
    return true;
}

bool MessageProcessHelper::EncodeOutgoing() {
    bool any = false;
    for (int pending = outgoingPackages_.Count(); pending > 0 && running_.load(std::memory_order_acquire); --pending) {
        std::lock_guard lock(sendLock_);
        MessagePackagePtr package = outgoingPackages_.Dequeue();
        if (!package) break;
        any = true;
        try {
            MessageDataBlockPtr block = protocol_->EncodeMessage(package->id, package->record.get());
            if (block) encodedBlocks_.Enqueue(std::move(block));
        } catch (const std::exception& error) {
            engine::Debug::LogError("Message " + std::to_string(package->id) + " was not sent: " + error.what());
        }
        MessagePackagePool::ReclaimPackage(std::move(package));
    }
    return any;
}

bool MessageProcessHelper::StartSends() {
    std::lock_guard lock(sendLock_);
    while (running_.load(std::memory_order_acquire) && !tcpClient_->IsSending()) {
        MessageDataBlockPtr block = encodedBlocks_.Dequeue();
        if (!block) return false;
        try {
            tcpClient_->SendData(block->Buffer(), block->DataSize());
        } catch (const std::exception& error) {
            // The socket closes itself on a failed send; the loop goes on.
            engine::Debug::LogError(std::string("SendData: ") + error.what());
        }
        MessageDataPool::ReclaimDataBlock(std::move(block));
    }
    return encodedBlocks_.Count() > 0;
}

}  // namespace zt
