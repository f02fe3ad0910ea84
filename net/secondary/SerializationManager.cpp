/*
 * Builds outgoing request frames and carries server frames to the decoders registered for their
 * identifiers. PushMsg only queues a frame; Update takes frames out one at a time, Deserialization
 * checks the header, and dispatchMsg hands the body to the worker. All state sits in one
 * process-wide object that a reset hook empties. One lock guards the queue and another the request
 * header and its sequence number.
 */
#include "net/secondary/SerializationManager.h"

#include "core/Base64.h"
#include "net/secondary/NetClientPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

struct SerializationManager::State {
    std::mutex queueLock;
    std::deque<ByteArray> incoming;
    std::map<int, std::shared_ptr<ISerilization>> workers;
    std::set<int> textIds;
    // Recursive because both Serialization overloads hold it while Frame calls Interation, which
    // locks it again on the same thread; a plain mutex would deadlock there.
    std::recursive_mutex encodeLock;
    bool littleEnd = true;
    ByteArray header = ByteArray(RequestHeaderSize);
    uint8_t flag = 0;
    uint16_t sequence = 0;
    std::string textBuilder;
    PooledRecordObserver receiveObserver;
};

SerializationManager::State& SerializationManager::Get() {
    static State state;
    // The static initializer runs once, so the reset hook is added once however often Get is
    // called.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            State& s = Get();
            {
                // This lock is released before the encoding lock is taken, so the hook never holds
                // both. The header and textBuilder need no clearing, as each use rewrites them in
                // full.
                std::lock_guard lock(s.queueLock);
                s.incoming.clear();
            }
            std::lock_guard lock(s.encodeLock);
            s.workers.clear();
            s.textIds.clear();
            s.littleEnd = true;
            s.sequence = 0;
            s.receiveObserver = nullptr;
        });
        return true;
    }();
    (void)registered;
    return state;
}

std::map<int, std::shared_ptr<ISerilization>>& SerializationManager::Workers() { return Get().workers; }
PooledRecordObserver& SerializationManager::ReceiveObserver() { return Get().receiveObserver; }
void SerializationManager::SetEndianness(bool littleEnd) { Get().littleEnd = littleEnd; }
bool SerializationManager::IsLittleEnd() { return Get().littleEnd; }
void SerializationManager::AddTextId(int id) { Get().textIds.insert(id); }

namespace {

// Least significant byte first whatever the host's order: 300 is written as 2C 01 00 00. The
// caller must leave four bytes from `at`.
void PutInt32(ByteArray& out, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t GetInt32(const ByteArray& in, size_t at) {
    // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // overflow a signed int.
    return static_cast<int32_t>(uint32_t{in[at]} | (uint32_t{in[at + 1]} << 8) | (uint32_t{in[at + 2]} << 16) |
                                (uint32_t{in[at + 3]} << 24));
}

ByteArray Frame(int id, const ByteArray& body) {
    // The announced length counts the header too: a 5-byte body gives 5 + 11 = 16.
    ByteArray header = SerializationManager::Interation(static_cast<int>(body.size()) + SerializationManager::RequestHeaderSize, id);
    if (header.empty()) return {};
    header.insert(header.end(), body.begin(), body.end());
    return header;
}

}  // namespace

// Under the encoding lock: the header buffer and the sequence are shared by every client.
ByteArray SerializationManager::Interation(int length, int id) {
    State& s = Get();
    std::lock_guard lock(s.encodeLock);
    PutInt32(s.header, 0, length);
    PutInt32(s.header, 4, id);
    s.header[8] = s.flag;
    s.header[9] = static_cast<uint8_t>(s.sequence);
    s.header[10] = static_cast<uint8_t>(s.sequence >> 8);
    // The header carries the number before this step, so the first request after a reset has 0;
    // after 65535 the count returns to 0.
    s.sequence = static_cast<uint16_t>(s.sequence + 1);
    return s.header;
}

ByteArray SerializationManager::Serialization(int id, const google::protobuf::MessageLite* record) {
    State& s = Get();
    std::lock_guard lock(s.encodeLock);
    ByteArray body;
    // A null record is still sent, as a frame of the 11 header bytes alone.
    if (record != nullptr) {
        std::string encoded;
        if (!record->SerializeToString(&encoded)) throw std::runtime_error("the record could not be encoded");
        body.assign(encoded.begin(), encoded.end());
    }
    return Frame(id, body);
}

ByteArray SerializationManager::Serialization(int id, const std::string& text) {
    State& s = Get();
    std::lock_guard lock(s.encodeLock);
    size_t split = text.find(TextSeparator);
    if (split == std::string::npos || text.find(TextSeparator, split + 1) != std::string::npos) return {};
    ByteArray body;
    // A failed decode throws before Frame is reached, so it uses up no sequence number.
    if (!Base64::TryDecode(std::string_view(text).substr(split + 1), body))
        throw std::invalid_argument("the record text is not Base64");
    return Frame(id, body);
}

void SerializationManager::PushMsg(ByteArray frame) {
    State& s = Get();
    std::lock_guard lock(s.queueLock);
    s.incoming.push_back(std::move(frame));
}

size_t SerializationManager::PendingCount() {
    State& s = Get();
    std::lock_guard lock(s.queueLock);
    return s.incoming.size();
}

void SerializationManager::Update() {
    // The owner's one per-frame call: the pooled clients' connected and
    // closed events are queued on the event manager, then the frames in are
    // dispatched. The events' listeners hear them only at the event
    // manager's own update, so a link's first frame can be heard before its
    // connected event.
    NetClientPool::Update();
    State& s = Get();
    for (;;) {
        ByteArray frame;
        {
            // The lock covers only the removal, so a decoder may call PushMsg, and this same loop
            // then handles that frame. If a decoder throws, its own frame is already gone and the
            // others wait for the next Update.
            std::lock_guard lock(s.queueLock);
            if (s.incoming.empty()) return;
            frame = std::move(s.incoming.front());
            s.incoming.pop_front();
        }
        Deserialization(frame);
    }
}

std::optional<DeserializationData> SerializationManager::Deserialization(const ByteArray& frame) {
    if (frame.size() < static_cast<size_t>(ServerHeaderSize)) return std::nullopt;
    int32_t length = GetInt32(frame, 0);
    int32_t id = GetInt32(frame, 4);
    // The length must match the whole frame, its 8 header bytes included: a 3-byte body has to
    // announce 11.
    if (length < 0 || static_cast<size_t>(length) != frame.size()) return std::nullopt;
    ByteArray body(frame.begin() + ServerHeaderSize, frame.end());
    State& s = Get();
    // Text identifiers bypass the workers: the body goes back to the caller as "id>base64" with an
    // empty payload.
    if (s.textIds.count(id) != 0) {
        s.textBuilder.clear();
        s.textBuilder += std::to_string(id);
        s.textBuilder += TextSeparator;
        s.textBuilder += Base64::Encode(std::span<const uint8_t>(body));
        DeserializationData data{id, true, {}, s.textBuilder};
        return data;
    }
    // Dispatch comes before the move in the return below, which empties the body.
    dispatchMsg(id, &body);
    return DeserializationData{id, false, std::move(body), {}};
}

void SerializationManager::dispatchMsg(int id, const ByteArray* body) {
    auto& workers = Workers();
    // A lookup with find, since operator[] would add an empty entry for each unknown identifier.
    auto found = workers.find(id);
    if (found == workers.end()) {
        engine::Debug::Log("pooled client: no decoder registered for message " + std::to_string(id));
        return;
    }
    if (!found->second) {
        engine::Debug::Log("pooled client: message " + std::to_string(id) + " is registered without a decoder");
        return;
    }
    found->second->OnDataArrived(body);
}

}  // namespace zt
