// The fixed memory stream the frame codec cuts in, and the byte helpers over
// buffers and streams, driven by a program of calls. The stream is checked
// against a plain model of a non-expandable memory stream; what the helpers
// write they read back.
#include <string>
#include <vector>

#include "core/BitHelper.h"
#include "fuzz/FuzzInput.h"
#include "net/FixedMemoryStream.h"
#include "net/MessageUtils.h"

namespace {

using zt::fuzz::FuzzInput;

// A non-expandable memory stream as the runtime had it.
struct Model {
    // The size of this vector is the fixed capacity; nothing resizes it after construction. Bytes
    // at or past length can hold leftovers from before a shrink.
    std::vector<std::uint8_t> bytes;
    int length = 0;
    int position = 0;

    // Returns false exactly where the real stream has to throw. Shrinking pulls the position back
    // to the new end, while growing exposes whatever bytes already lie there without clearing
    // them.
    bool SetLength(int value) {
        if (value < 0 || value > static_cast<int>(bytes.size())) return false;
        length = value;
        if (position > length) position = length;
        return true;
    }
    bool Write(const std::vector<std::uint8_t>& data) {
        // The position can lie past the capacity, so even a write of no bytes is refused there.
        // The test comes before any change, so a refused write leaves the model as it was.
        if (static_cast<long long>(position) + static_cast<long long>(data.size()) > static_cast<long long>(bytes.size()))
            return false;
        // A position past the length leaves a gap that must read as zero. With length 2 and
        // position 5, bytes 2 to 4 are cleared here; otherwise leftovers from a longer length
        // would show up in it.
        for (int i = length; i < position; ++i) bytes[static_cast<std::size_t>(i)] = 0;
        std::copy(data.begin(), data.end(), bytes.begin() + position);
        position += static_cast<int>(data.size());
        if (position > length) length = position;
        return true;
    }
    std::vector<std::uint8_t> Read(int count) {
        // The difference is negative when the position is past the length. The clamp turns that
        // into an empty read that leaves the position alone.
        const int n = std::max(0, std::min(count, length - position));
        if (n == 0) return {};
        std::vector<std::uint8_t> out(bytes.begin() + position, bytes.begin() + position + n);
        position += n;
        return out;
    }
};

// Compares just the first length bytes, because what lies beyond the length is not part of the
// stream's visible content. The storage is the buffer the stream itself writes to.
void Same(const zt::FixedMemoryStream& stream, const Model& model, const std::vector<std::uint8_t>& storage) {
    ZT_FUZZ_CHECK(stream.Length() == model.length);
    ZT_FUZZ_CHECK(stream.Position() == model.position);
    ZT_FUZZ_CHECK(stream.Remaining() == std::max(0, model.length - model.position));
    ZT_FUZZ_CHECK(std::equal(storage.begin(), storage.begin() + model.length, model.bytes.begin()));
}

// Runs the stream and the model through the same calls, at most 47 of them. A step must leave both
// in the same state, as the next one starts from there.
void StreamCalls(FuzzInput& in) {
    const int capacity = in.Byte();
    std::vector<std::uint8_t> storage(static_cast<std::size_t>(capacity));
    zt::FixedMemoryStream stream(storage.data(), capacity);
    Model model{std::vector<std::uint8_t>(static_cast<std::size_t>(capacity))};
    for (int steps = in.Byte() % 48; steps > 0 && !in.Empty(); --steps) {
        const std::uint8_t op = in.Byte();
        // Gives multiples of three from -384 to 381, so with a capacity of at most 255 the
        // arguments reach below zero as well as past the end.
        const int argument = static_cast<std::int8_t>(in.Byte()) * 3;
        switch (op % 6) {
            case 0: {
                bool thrown = false;
                try { stream.SetLength(argument); } catch (const std::exception&) { thrown = true; }
                // The model makes its own call inside the check, so the two stay in step only if
                // the check evaluates its expression exactly once.
                ZT_FUZZ_CHECK(thrown == !model.SetLength(argument));
                break;
            }
            case 1: {
                bool thrown = false;
                try { stream.SetPosition(argument); } catch (const std::exception&) { thrown = true; }
                ZT_FUZZ_CHECK(thrown == (argument < 0));
                // A position past the length, or even past the capacity, is accepted; it matters
                // to the reads and writes that follow.
                if (!thrown) model.position = argument;
                break;
            }
            case 2: {
                const auto data = in.Bytes(static_cast<std::size_t>(std::abs(argument) % 40));
                bool thrown = false;
                try { stream.Write(data.data(), static_cast<int>(data.size())); } catch (const std::exception&) { thrown = true; }
                ZT_FUZZ_CHECK(thrown == !model.Write(data));
                break;
            }
            case 3: {
                std::vector<std::uint8_t> out(static_cast<std::size_t>(std::abs(argument)));
                const int n = stream.Read(out.data(), std::abs(argument));
                out.resize(static_cast<std::size_t>(n));
                ZT_FUZZ_CHECK(out == model.Read(std::abs(argument)));
                break;
            }
            case 4: {
                const int byte = stream.ReadByte();
                const auto expected = model.Read(1);
                // The end is -1, which no byte can equal, since a byte widens to 0 to 255.
                ZT_FUZZ_CHECK(byte == (expected.empty() ? -1 : expected[0]));
                break;
            }
            default: {
                // The stream helpers: a value written at the position reads back from there.
                const auto value = in.Value<std::int32_t>();
                const int at = stream.Position();
                bool written = true;
                try { zt::MessageUtils::writeIntToStream(stream, value); } catch (const std::exception&) { written = false; }
                if (written) {
                    std::vector<std::uint8_t> bytes(4);
                    // The model receives the bytes the helper really stored, so it assumes nothing
                    // about their order. Reading the number back checks the encoding and also
                    // leaves the stream at the position plus four, where the model's write ends.
                    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = storage[static_cast<std::size_t>(at + i)];
                    ZT_FUZZ_CHECK(model.Write(bytes));
                    stream.SetPosition(at);
                    ZT_FUZZ_CHECK(zt::MessageUtils::readInt32FromStream(stream) == value);
                } else {
                        // The helper may have stored part of the number before it threw, so the
                        // length is only known not to have shrunk. Length, position and the whole
                        // storage are then put back from the model. The length goes first because
                        // setting it can move the position.
                        ZT_FUZZ_CHECK(stream.Length() >= model.length);
                    stream.SetLength(model.length);
                    stream.SetPosition(model.position);
                    std::copy(model.bytes.begin(), model.bytes.end(), storage.begin());
                }
                break;
            }
        }
        Same(stream, model, storage);
    }
    // Whatever is left read through the helpers; their end is an error, never a stray byte.
    try {
        // Nothing but an exception ends this loop, so a helper that returned a value at the end
        // would hang the target.
        for (;;) (void)zt::MessageUtils::readInt32FromNetwork(stream);
    } catch (const std::exception&) {
    }
}

// Works on a buffer of 0 to 15 bytes with offsets from -128 to 127, so many calls cannot fit. An
// exception is an accepted answer and just ends the step; the buffer carries over to the next one.
void BufferCalls(FuzzInput& in) {
    std::vector<std::uint8_t> buffer(in.Byte() % 16);
    for (int steps = in.Byte() % 32; steps > 0 && !in.Empty(); --steps) {
        const std::uint8_t op = in.Byte();
        const int offset = static_cast<std::int8_t>(in.Byte());
        const auto value = in.Value<std::uint32_t>();
        try {
            switch (op % 4) {
                case 0:
                    // A write returns the offset just past its value, so calls can be chained.
                    ZT_FUZZ_CHECK(zt::MessageUtils::writeIntToBuffer(buffer, static_cast<std::int32_t>(value), offset) == offset + 4);
                    ZT_FUZZ_CHECK(zt::MessageUtils::readInt32FromBuffer(buffer, offset) == static_cast<std::int32_t>(value));
                    break;
                case 1:
                    ZT_FUZZ_CHECK(zt::MessageUtils::writeUintToBuffer(buffer, value, offset) == offset + 4);
                    ZT_FUZZ_CHECK(zt::MessageUtils::readUint32FromBuffer(buffer, offset) == value);
                    break;
                case 2:
                    ZT_FUZZ_CHECK(zt::MessageUtils::writeShortToBuffer(buffer, static_cast<std::int16_t>(value), offset) == offset + 2);
                    ZT_FUZZ_CHECK(zt::MessageUtils::readShortFromBuffer(buffer, offset) == static_cast<std::int16_t>(value));
                    break;
                default: {
                    // The bit calls change this local copy, not the buffer. The bit number may be
                    // negative or far above 7, which has to come back as a result code.
                    auto byte = static_cast<std::uint8_t>(value);
                    const int bit = offset;
                    const int set = zt::BitHelper::BitSetN(byte, bit);
                    ZT_FUZZ_CHECK(set == zt::BitHelper::Success || set == zt::BitHelper::BitOutOfRange);
                    if (set == zt::BitHelper::Success) ZT_FUZZ_CHECK(zt::BitHelper::BitCheck(byte, bit));
                    if (zt::BitHelper::BitResetN(byte, bit) == zt::BitHelper::Success) ZT_FUZZ_CHECK(!zt::BitHelper::BitCheck(byte, bit));
                    (void)zt::BitHelper::BitCheck(static_cast<std::int64_t>(value), bit);
                    (void)zt::BitHelper::BitCheck(static_cast<std::int32_t>(value), bit);
                    break;
                }
            }
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

// The low bit of the first byte picks the program, and the remaining bytes belong to it.
ZT_FUZZ_TARGET(FixedMemoryStreamFuzz) {
    FuzzInput in(input);
    if (in.Bool()) StreamCalls(in);
    else BufferCalls(in);
}
