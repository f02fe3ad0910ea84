#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/ThreadSafeQueue.h"
#include "net/MessageDataBlock.h"
#include "net/MessagePackage.h"
#include "platform/engine/StaticState.h"

namespace zt {

class IMessageProtocal;
class ISocketSender;

// The processing thread between the socket and the game: it decodes every
// cut body into a record for the main thread, encodes every record the main
// thread sends, and starts sends on the socket as it allows. The threads
// share only the four queues (and the pools); no game callback runs on the
// processing thread.
class MessageProcessHelper {
public:
    MessageProcessHelper(ISocketSender* tcpClient, IMessageProtocal* protocol);
    ~MessageProcessHelper();
    MessageProcessHelper(const MessageProcessHelper&) = delete;
    MessageProcessHelper& operator=(const MessageProcessHelper&) = delete;

    // Starts the processing thread unless one runs. While process state
    // resets nothing starts, and nothing is queued to send or decode.
    void Init();
    // The codec's notification (socket completion thread): queues the body.
    void OnReceiveMessageData(int id, MessageDataBlockPtr& block);
    // Main thread. Nothing for an identifier of 0 or less or a missing record.
    void Send(int id, RecordPtr record);
    // Main thread: dispatches every message decoded before the call, in arrival order.
    void OnFrameUpdate();
    // Stops and joins the processing thread, then drops everything queued.
    void Dispose();
    void _ClearPackageData();
    // The socket finished a send: a waiting frame can go now.
    void OnSendCompleted();
    // True once every record sent so far has been written to the socket:
    // none waits to be encoded or for the socket, and no send is in flight.
    // Main thread, between its own sends.
    bool AllSent() const;

    bool IsRunning() const { return parseThread_.joinable(); }
    // Records decoded and waiting for the main thread.
    int decodedCount() const { return decodedQueue_.Count(); }

private:
    void ParseMessageThread();
    bool DecodeReceived();
    bool EncodeOutgoing();
    // True when frames still wait for the socket.
    bool StartSends();
    void Wake();
    void StopThread();

    ISocketSender* tcpClient_;
    IMessageProtocal* protocol_;
    ThreadSafeQueue<MessagePackagePtr> decodedQueue_;
    ThreadSafeQueue<MessageDataBlockPtr> receivedBlocks_;
    ThreadSafeQueue<MessagePackagePtr> outgoingPackages_;
    ThreadSafeQueue<MessageDataBlockPtr> encodedBlocks_;
    std::mutex receiveLock_;
    mutable std::mutex sendLock_;
    // Processing thread only: the bodies of one turn.
    std::deque<MessageDataBlockPtr> decodeBatch_;
    std::deque<MessageDataBlockPtr> decodedBlocks_;
    std::deque<MessagePackagePtr> decodedPackages_;
    // Main thread: the frame's batch, and whether a frame update is running.
    std::deque<MessagePackagePtr> frameBatch_;
    bool inFrameUpdate_ = false;
    std::vector<MessagePackagePtr> freePackages_;
    // Counts disposals, so a dispatch knows when its batch was dropped.
    std::atomic<unsigned> disposeEpoch_{0};

    std::mutex lifecycleLock_;
    std::thread parseThread_;
    std::atomic<bool> running_{false};
    std::mutex wakeLock_;
    std::condition_variable wakeSignal_;
    // Producers signal only while the thread waits (or is about to).
    std::atomic<bool> workPending_{false};
    std::atomic<bool> waiting_{false};
    // Received bodies refused while process state reset; the next Init logs them.
    std::atomic<int> droppedWhileResetting_{0};

    // The thread decodes into the pools that a reset clears: it ends first,
    // and what it queued goes with it.
    engine::StopOnReset stopOnReset_{[this] { Dispose(); }};
};

}  // namespace zt
