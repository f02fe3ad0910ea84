/*
 * Defines units of data that size, pack and unpack themselves through a stream, and one kind that
 * carries a whole message. Set loads a message, Pack writes it behind its byte count, and Unpack
 * reads the two back in the same order. Actions are held by unique_ptr and can be reset for reuse
 * from a pool.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/secondary/T3SafeQueue.h"
#include "net/secondary/t3/BitMemStream.h"

namespace zt::T3 {

// Each operation has a neutral default, so a derived kind overrides just what its data needs.
class Action {
public:
    explicit Action(uint8_t code) : Code(code) {}
    virtual ~Action() = default;
    virtual int32_t Size() const { return 0; }
    virtual bool IsContinuous() const { return false; }
    virtual void Reset() {}
    virtual void Serial(IStream&) {}
    virtual void Pack(IStream&) {}
    virtual void Unpack(IStream&) {}

    uint8_t Code;
    uint8_t Slot = 255;
    int32_t Priority = 1;
};

// One whole message carried as an action.
class ActionGeneric : public Action {
public:
    ActionGeneric() : Action(1) {}
    static std::unique_ptr<ActionGeneric> create() { return std::make_unique<ActionGeneric>(); }

    // In bits: eight for each message byte plus 32 for the count, so a 10-byte message gives 112.
    int32_t Size() const override { return length * 8 + 32; }
    void Set(BitMemStream& src) {
        length = src.Length();
        message.Reset();
        message.SetInOut(true);
        message.LoadBytes(src.Buffer(), BitMemStream::HeaderSize, length);
    }
    BitMemStream& Get() {
        message.SetInOut(true);
        message.Clear();
        return message;
    }
    void Pack(IStream& s) override { s.SerialBufferWithSize(message.Buffer(), BitMemStream::HeaderSize, static_cast<uint32_t>(length)); }
    void Unpack(IStream& s) override {
        message.Clear();
        message.SetInOut(true);
        uint32_t count = 0;
        // The count comes first because the buffer must be sized before the bytes can be read into
        // it.
        s.Serial(count);
        auto& buffer = message.BufferToFill(static_cast<int32_t>(count));
        s.SerialBuffer(buffer, BitMemStream::HeaderSize, static_cast<int32_t>(count));
        message.Invert();
    }
    void Reset() override {
        flag = 0;
        message.Reset();
    }

    uint8_t flag = 0;
    BitMemStream message{false};
    int32_t length = 0;
};

using SafeQueue_ActionGeneric = SafeQueue<std::unique_ptr<ActionGeneric>>;
using SheetSafeQueue = SafeQueue<std::unique_ptr<MemStream>>;

}  // namespace zt::T3
