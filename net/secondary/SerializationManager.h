#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zt {

using ByteArray = std::vector<uint8_t>;

class ISerilization {
public:
    virtual ~ISerilization() = default;
    virtual void OnDataArrived(const ByteArray* body) = 0;
};

using PooledRecordObserver = std::function<void(int id, const google::protobuf::MessageLite* record)>;

template <class T>
class SerializationWorker : public ISerilization {
public:
    using Callback = std::function<void(int id, const T* record)>;

    void Init(int id) {
        id_ = id;
        callbacks_.emplace();
    }
    void AddCallBack(Callback callback) {
        if (callbacks_) callbacks_->push_back(std::move(callback));
    }
    // An empty body gives no record; a body that does not decode is the caller's error.
    void OnDataArrived(const ByteArray* body) override;

private:
    int id_ = 0;
    std::optional<std::vector<Callback>> callbacks_;
};

struct DeserializationData {
    int id = 0;
    bool isText = false;
    ByteArray payload;
    std::string text;
};

// The pooled clients' shared codec: frames requests, queues server frames and
// dispatches them to typed decoders when the owner calls Update() once per
// frame, which also delivers the clients' connected and closed events.
class SerializationManager {
public:
    static constexpr int RequestHeaderSize = 11;
    static constexpr int ServerHeaderSize = 8;
    static constexpr char TextSeparator = '>';

    // An empty result: nothing to send.
    static ByteArray Serialization(int id, const google::protobuf::MessageLite* record);
    // "id>base64": the identifier used is `id`; a text that does not split in two gives nothing.
    static ByteArray Serialization(int id, const std::string& text);
    static void PushMsg(ByteArray frame);
    static void Update();
    static std::optional<DeserializationData> Deserialization(const ByteArray& frame);
    static void dispatchMsg(int id, const ByteArray* body);
    // Registering another record type under an identifier throws std::logic_error.
    template <class T>
    static void Register(int id, typename SerializationWorker<T>::Callback callback);
    static ByteArray Interation(int length, int id);
    static void SetEndianness(bool littleEnd);
    static bool IsLittleEnd();
    static void AddTextId(int id);
    static PooledRecordObserver& ReceiveObserver();
    static size_t PendingCount();

private:
    struct State;
    static State& Get();
    static std::map<int, std::shared_ptr<ISerilization>>& Workers();
};

template <class T>
void SerializationWorker<T>::OnDataArrived(const ByteArray* body) {
    std::unique_ptr<T> record;
    if (body != nullptr && !body->empty()) {
        record = std::make_unique<T>();
        if (!record->ParseFromArray(body->data(), static_cast<int>(body->size())))
            throw std::runtime_error("message " + std::to_string(id_) + " could not be decoded");
    }
    if (SerializationManager::ReceiveObserver()) SerializationManager::ReceiveObserver()(id_, record.get());
    if (!callbacks_) return;
    auto callbacks = *callbacks_;
    for (auto& callback : callbacks)
        if (callback) callback(id_, record.get());
}

template <class T>
void SerializationManager::Register(int id, typename SerializationWorker<T>::Callback callback) {
    auto& workers = Workers();
    auto found = workers.find(id);
    if (found != workers.end()) {
        auto* worker = dynamic_cast<SerializationWorker<T>*>(found->second.get());
        if (worker == nullptr)
            throw std::logic_error("message " + std::to_string(id) + " already has a decoder of another record type");
        worker->AddCallBack(std::move(callback));
        return;
    }
    auto worker = std::make_shared<SerializationWorker<T>>();
    worker->Init(id);
    worker->AddCallBack(std::move(callback));
    workers[id] = worker;
}

// Byte order helpers.
struct Extension {
    static int32_t SwapInt32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        return static_cast<int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
    }
    static int16_t SwapInt16(int16_t v) {
        uint16_t u = static_cast<uint16_t>(v);
        return static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    }
    static uint16_t SwapUInt16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }
};

}  // namespace zt
