// The secondary transports' memory streams, all four: byte-level and
// bit-packed, each in the pooled client's and the T3 client's form. Fields
// are read from the input as a peer would send them; fields written from the
// input must read back the same, from the writing stream turned round and
// from a stream of exactly the bytes written.
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "net/secondary/BitMemStream.h"
#include "net/secondary/t3/BitMemStream.h"

namespace {

using zt::fuzz::FuzzInput;
using zt::secondary::Bytes;

enum Op : std::uint8_t {
    Bool, I8, U8, I16, U16, I32, U32, I64, U64, F32, F64, Text, Bit, MemText, Unicode, Bits, OpCount
};

struct Field {
    Op op;
    int nbits = 0;
    std::uint64_t number = 0;
    std::string text;
    std::u16string units;
};

template <class S>
constexpr bool IsBitStream = std::is_same_v<S, zt::BitMemStream> || std::is_same_v<S, zt::T3::BitMemStream>;

template <class T>
void Number(zt::secondary::IStream& stream, std::uint64_t& number) {
    T value{};
    std::memcpy(&value, &number, sizeof(T));
    stream.Serial(value);
    number = 0;
    std::memcpy(&number, &value, sizeof(T));
}

// Writes or reads one field, as the stream's direction says.
template <class S>
void Serial(S& stream, Field& field) {
    switch (field.op) {
        case Bool: {
            bool value = field.number != 0;
            stream.Serial(value);
            field.number = value;
            break;
        }
        case I8: Number<std::int8_t>(stream, field.number); break;
        case U8: Number<std::uint8_t>(stream, field.number); break;
        case I16: Number<std::int16_t>(stream, field.number); break;
        case U16: Number<std::uint16_t>(stream, field.number); break;
        case I32: Number<std::int32_t>(stream, field.number); break;
        case U32: Number<std::uint32_t>(stream, field.number); break;
        case I64: Number<std::int64_t>(stream, field.number); break;
        case U64: Number<std::uint64_t>(stream, field.number); break;
        case F32: Number<float>(stream, field.number); break;
        case F64: Number<double>(stream, field.number); break;
        case Text: stream.Serial(field.text); break;
        case Bit: {
            bool value = field.number != 0;
            stream.SerialBit(value);
            field.number = value;
            break;
        }
        case MemText:
            if (stream.IsReading()) field.text.clear();
            stream.SerialMemStream(field.text);
            break;
        case Unicode: stream.SerialUnicodeString(field.units); break;
        case Bits:
            if constexpr (IsBitStream<S>) {
                auto value = static_cast<std::uint32_t>(field.number);
                stream.Serial(value, field.nbits);
                field.number = value;
            }
            break;
        default: break;
    }
}

// What a field holds once written and read back.
template <class S>
Field Normalized(Field field) {
    if (field.op != Text && field.op != MemText) field.text.clear();
    if (field.op != Unicode) field.units.clear();
    if (field.op == Text || field.op == MemText || field.op == Unicode) field.number = 0;
    if (field.op == Bool || field.op == Bit) field.number = field.number != 0;
    if (field.op == Bits && !IsBitStream<S>) field.number = 0;
    if (field.op == Bits) {
        const int kept = std::is_same_v<S, zt::T3::BitMemStream> ? (field.nbits + 7) / 8 * 8 : field.nbits;
        if (kept < 32) field.number &= (std::uint64_t{1} << kept) - 1;
    }
    return field;
}

bool Same(const Field& a, const Field& b) {
    return a.op == b.op && a.number == b.number && a.text == b.text && a.units == b.units;
}

template <class S>
std::vector<Field> Program(FuzzInput& in) {
    std::vector<Field> fields(in.Byte() % 24);
    for (Field& field : fields) {
        field.op = static_cast<Op>(in.Byte() % OpCount);
        // The T3 bit stream's text field takes the rest of the data: last only.
        if (field.op == MemText && std::is_same_v<S, zt::T3::BitMemStream>) field.op = Text;
        field.nbits = 1 + in.Byte() % 32;
        field.number = in.Value<std::uint64_t>();
        field.text = in.Text(in.Byte() % 140);
        for (std::size_t i = in.Byte() % 12; i > 0; --i) field.units.push_back(in.Value<char16_t>());
    }
    return fields;
}

// The bytes a writing stream produced, behind its header.
template <class S>
Bytes Written(S& stream) {
    const auto end = std::min<std::size_t>(stream.Buffer().size(), 4 + static_cast<std::size_t>(stream.Length()));
    return Bytes(stream.Buffer().begin() + 4, stream.Buffer().begin() + static_cast<std::ptrdiff_t>(end));
}

template <class S>
S ReaderOf(const Bytes& bytes) {
    if constexpr (IsBitStream<S>) return S(bytes, static_cast<std::int32_t>(bytes.size()));
    else return S(Bytes(bytes));
}

// Reads the fields' kinds from the stream; stops at the first failure.
template <class S>
std::vector<Field> ReadBack(S& stream, const std::vector<Field>& kinds) {
    std::vector<Field> read;
    try {
        for (const Field& kind : kinds) {
            Field field;
            field.op = kind.op;
            field.nbits = kind.nbits;
            Serial(stream, field);
            read.push_back(std::move(field));
        }
    } catch (const std::exception&) {
    }
    return read;
}

template <class S>
void RoundTrip(FuzzInput& in) {
    std::vector<Field> fields = Program<S>(in);
    S writer(1 << 16, false);
    try {
        for (Field& field : fields) Serial(writer, field);
    } catch (const std::exception&) {
        return;  // cannot happen within the writer's size; a fault shows elsewhere
    }
    std::vector<Field> expected;
    for (const Field& field : fields) expected.push_back(Normalized<S>(field));
    const Bytes bytes = Written(writer);

    writer.Invert();
    const auto turned = ReadBack(writer, fields);
    ZT_FUZZ_CHECK(turned.size() == expected.size());
    for (std::size_t i = 0; i < turned.size(); ++i) ZT_FUZZ_CHECK(Same(turned[i], expected[i]));

    S exact = ReaderOf<S>(bytes);
    const auto reread = ReadBack(exact, fields);
    ZT_FUZZ_CHECK(reread.size() == expected.size());
    for (std::size_t i = 0; i < reread.size(); ++i) ZT_FUZZ_CHECK(Same(reread[i], expected[i]));
}

// A peer's bytes read as the fields of the program: any outcome but a crash.
template <class S>
void Parse(FuzzInput& in) {
    const std::vector<Field> kinds = Program<S>(in);
    S stream = ReaderOf<S>(in.Rest());
    (void)ReadBack(stream, kinds);
}

}  // namespace

ZT_FUZZ_TARGET(MemStreamFuzz) {
    FuzzInput in(input);
    switch (in.Byte() % 8) {
        case 0: RoundTrip<zt::MemStream>(in); break;
        case 1: RoundTrip<zt::BitMemStream>(in); break;
        case 2: RoundTrip<zt::T3::MemStream>(in); break;
        case 3: RoundTrip<zt::T3::BitMemStream>(in); break;
        case 4: Parse<zt::MemStream>(in); break;
        case 5: Parse<zt::BitMemStream>(in); break;
        case 6: Parse<zt::T3::MemStream>(in); break;
        default: Parse<zt::T3::BitMemStream>(in); break;
    }
}
