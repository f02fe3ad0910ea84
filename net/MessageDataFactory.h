#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <google/protobuf/message.h>

#include "core/SpinLock.h"
#include "net/FixedMemoryStream.h"
#include "net/MessagePackage.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"
#include "protocol/RecordCodec.h"

namespace zt {

// Decodes one body (none: an empty body) into a record, or none.
using DoMsgDeserialDelegate = runtime::Delegate<RecordPtr(const FixedMemoryStream* stream)>;
// Delivers one decoded record (or none) to its feature.
using DoMsgCallbackDelegate = runtime::Delegate<void(const RecordPtr& record)>;
// A feature's typed callback: the identifier and the record (or none).
template <class T>
using MsgPBCallbackDelegate = runtime::Delegate<void(int id, const std::shared_ptr<T>& record)>;
using ReceiveMessageNotify = runtime::Delegate<void(int id, const RecordPtr& record)>;

// The bindings of server message identifiers to their record type and their
// feature callback. Bindings are made and removed on the main thread; the
// processing thread decodes through them at the same time, so the tables
// are locked (callbacks and decoders run outside the lock).
class MessageDataFactory {
public:
    // Records of one binding that nobody kept after their dispatch, decoded
    // into again: a record's memory then stays with the decoding thread
    // instead of being freed by the main thread once per message.
    struct SpareRecords {
        static constexpr std::size_t MaxSpares = 8192;
        explicit SpareRecords(const std::type_info& recordType) : type(recordType) {}
        const std::type_info& type;
        SpinLock lock;
        std::vector<RecordPtr> records;
    };

    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    static void RegisterDeserializeDataType(int id, const MsgPBCallbackDelegate<T>& callback) {
        if (id < 0) return;
        SetBinding(id, std::make_unique<TypedBinding<T>>(id, callback));
    }

    // Whatever is registered under `id` goes; the callback is not compared.
    template <class T>
    static void UnRegisterDeserializeDataType(int id, const MsgPBCallbackDelegate<T>& /*callback*/) {
        if (id < 0) return;
        RemoveBinding(id);
    }

    // Processing thread. None, without a log line, for an identifier nobody registered.
    static RecordPtr DeserializeMessageData(int id, const FixedMemoryStream* stream);
    // Main thread.
    static void DispatcherMessageData(int id, const RecordPtr& record);
    // The same without a copy of the pointer: the record is lent to the
    // typed callback and `record` holds it again when this returns (it is
    // empty while the callback runs).
    static void DispatcherMessageData(int id, RecordPtr& record);
    // Main thread, after the dispatch: takes back the records of `packages`
    // that only their package still holds, for their bindings to decode into.
    static void RecycleRecords(std::deque<MessagePackagePtr>& packages);
    // The same for one record decoded and dispatched on the main thread.
    static void RecycleRecord(int id, RecordPtr record);

    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    static void RegisterCreatingDataType(int module, int sub) {
        if (module < 0 || sub < 0) return;
        SetCreator(CreatorKey(module, sub), [](int) -> RecordPtr {
            try {
                return std::make_shared<T>();
            } catch (const std::exception&) {
                return nullptr;
            }
        });
    }
    static RecordPtr CreateMessageData(int module, int sub);

    // The untyped tables behind the templates.
    static void SetBinding(int id, DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver,
                           std::shared_ptr<SpareRecords> spares = nullptr);
    static void RemoveBinding(int id);
    static void SetCreator(int key, std::function<RecordPtr(int key)> creator);
    static bool IsRegistered(int id);
    // Messages delivered to a handler since the process started (main thread).
    static std::uint64_t DispatchedCount();
    // module × 256 + sub, wrapping as 32-bit int arithmetic.
    static int CreatorKey(int module, int sub) {
        return static_cast<int>(static_cast<unsigned>(module) * 256u + static_cast<unsigned>(sub));
    }

    static void LogDecodeError(int id, const std::string& text);
    static void LogDeliverError(int id, const std::string& text);

    // What one identifier is bound to. Decode runs on the processing thread
    // under the table's shared lock; Deliver on the main thread, where a
    // binding removed or replaced during a dispatch lives until the
    // outermost dispatch returns.
    class MessageBinding {
    public:
        virtual ~MessageBinding() = default;
        virtual RecordPtr Decode(const FixedMemoryStream* stream) = 0;
        // `record` may be moved from during the call; it holds the record again afterwards.
        virtual void Deliver(RecordPtr& record) = 0;
        virtual SpareRecords* Spares() { return nullptr; }

        // False for an untyped binding made with an empty decoder or callback.
        bool decodes = true;
        bool delivers = true;
    };
    static void SetBinding(int id, std::unique_ptr<MessageBinding> binding);

private:
    // One record given back on this thread, held outside its binding's list: a
    // thread that decodes, dispatches and gives back its own records one at a
    // time passes no lock for them. Only this thread reaches it. It goes by the
    // type it was checked to be when given back, as the binding it came from may
    // be gone; two copies of one type's identity only miss each other.
    struct KeptSpare {
        const std::type_info* type = nullptr;
        RecordPtr record;
    };
    // Plain pointer, so that reaching it costs no thread-local guard; made on
    // the first give-back and freed at thread exit.
    static inline thread_local KeptSpare* keptSpare_ = nullptr;
    friend struct KeptSpareAccess;

    // The last spare in the binding's list, or none (the thread's kept one
    // is looked at by the caller first).
    static RecordPtr TakeSpareRecord(SpareRecords& spares);

    // A binding of one record type. Everything that does not need the type
    // (taking a spare, the decode's errors, the type check before delivery)
    // is compiled once, in the source file; each record type adds only
    // what names it: making one, decoding into one, the typed callback.
    class RecordBinding : public MessageBinding {
    public:
        struct RecordType {
            const std::type_info& type;
            const google::protobuf::Descriptor* (*descriptor)();
            RecordPtr (*make)();
            // False when the body is no valid encoding of the type.
            bool (*decode)(google::protobuf::Message& record, const void* data, std::size_t size);
        };

        RecordPtr Decode(const FixedMemoryStream* stream) final;
        void Deliver(RecordPtr& record) final;
        SpareRecords* Spares() final { return &spares_; }

    protected:
        RecordBinding(int bindingId, const RecordType& recordType)
            : id_(bindingId), recordType_(recordType), spares_(recordType.type) {}
        // Hands a record of the binding's type (or none) to the callback.
        virtual void Call(RecordPtr& record) = 0;

        int id_;

    private:
        RecordPtr TakeSpare();

        const RecordType& recordType_;
        SpareRecords spares_;
    };

    template <class T>
    class TypedBinding final : public RecordBinding {
    public:
        TypedBinding(int bindingId, MsgPBCallbackDelegate<T> bindingCallback)
            : RecordBinding(bindingId, kRecordType), callback_(std::move(bindingCallback)) {}

    private:
        static RecordPtr Make() { return std::make_shared<T>(); }
        static bool DecodeInto(google::protobuf::Message& record, const void* data, std::size_t size) {
            static const RecordCodec::RecordShape& shape = RecordCodec::ShapeOf(T::descriptor());
            return RecordCodec::DecodeGenerated(static_cast<T&>(record), shape, data, size);
        }
        static constexpr RecordType kRecordType{typeid(T), &T::descriptor, &Make, &DecodeInto};

        void Call(RecordPtr& record) override {
            // Moved, not copied, and given back however the callback leaves.
            struct Lent {
                RecordPtr& owner;
                std::shared_ptr<T> typed;
                ~Lent() { owner = std::move(typed); }
            } lent{record, std::static_pointer_cast<T>(std::move(record))};
            callback_(id_, lent.typed);
        }

        MsgPBCallbackDelegate<T> callback_;
    };
};

}  // namespace zt
