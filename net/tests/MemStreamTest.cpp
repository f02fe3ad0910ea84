/*
 * Checks two families of message streams, one packing fields bit by bit and one aligning them to
 * whole bytes, together with the plain memory streams and the bit set they work with. The same
 * Serial call writes or reads depending on how the stream was built, so reads must repeat the
 * order and widths of the writes. A stream built for writing reserves four header bytes ahead of
 * the body; tests cut the body out of its buffer and give it to a reading stream. The rest pins
 * down limits: which oversized input throws, which is logged, and which leaves the value alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "core/LoggerHelper.h"
#include "net/secondary/BitMemStream.h"
#include "net/secondary/t3/BitMemStream.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/records/position.pb.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies count bytes starting at from; the range must lie inside the buffer, as nothing here
// checks it. Starting at 4 skips the header of a written stream.
Bytes Slice(const Bytes& buffer, size_t from, size_t count) { return Bytes(buffer.begin() + from, buffer.begin() + from + count); }

TEST(BitPackedStreamTest, FieldsArePackedMostSignificantBitFirst) {
    zt::BitMemStream out(false);
    // Length counts the body only, so the reserved header does not show.
    EXPECT_EQ(out.Length(), 0);
    uint32_t word = 0x12345678;
    out.Serial(word);
    EXPECT_EQ(out.Length(), 4);
    bool flag = true;
    out.Serial(flag);
    // One extra bit already counts as a whole byte: 33 bits give a length of 5.
    EXPECT_EQ(out.Length(), 5);
    uint8_t ff = 0xFF;
    out.Serial(ff);
    // The flag takes the top bit of the fifth byte, so 0xFF is shifted by one: seven of its bits
    // follow the flag, giving 0xFF, and the last one opens the next byte, giving 0x80. That makes
    // 32 + 1 + 8 = 41 bits.
    EXPECT_EQ(Slice(out.Buffer(), 4, 6), (Bytes{0x12, 0x34, 0x56, 0x78, 0xFF, 0x80}));
    EXPECT_EQ(out.GetPosInBit(), 41);

    out.FixMsg();
    // FixMsg fills the header with the body length, most significant byte first and without
    // counting the header's own 4 bytes.
    EXPECT_EQ(Slice(out.Buffer(), 0, 4), (Bytes{0x00, 0x00, 0x00, 0x06}));

    zt::BitMemStream in(Slice(out.Buffer(), 4, 6), 6);
    uint32_t w = 0;
    bool f = false;
    uint8_t b = 0;
    in.Serial(w);
    in.Serial(f);
    in.Serial(b);
    EXPECT_EQ(w, 0x12345678u);
    EXPECT_TRUE(f);
    EXPECT_EQ(b, 0xFF);
    // Past the loaded data: the value is left alone and nothing is consumed.
    uint32_t untouched = 77;
    // Of the 48 loaded bits 41 are consumed, so 7 remain and a 16-bit read cannot be met. Unlike a
    // text with too long a length, this does not throw.
    in.Serial(untouched, 16);
    EXPECT_EQ(untouched, 77u);
}

TEST(BitPackedStreamTest, ValuesRoundTrip) {
    zt::BitMemStream out(false);
    int16_t s = -2;
    int64_t l = -1234567890123;
    float f = 1.5f;
    double d = -0.25;
    std::string text = "héllo";
    std::u16string units = u"ab\u4e2d";
    // Exactly 37 one bits, the width serialized below, so a lost or shifted bit would change the
    // value.
    uint64_t wide = 0x1FFFFFFFFFull;
    out.Serial(s);
    out.Serial(d);
    out.Serial(l);
    out.Serial(f);
    out.Serial(text);
    out.SerialUnicodeString(units);
    out.Serial(wide, 37);
    int32_t used = out.Length();

    zt::BitMemStream in(Slice(out.Buffer(), 4, static_cast<size_t>(used)), used);
    int16_t s2 = 0;
    int64_t l2 = 0;
    float f2 = 0;
    double d2 = 0;
    std::string text2;
    std::u16string units2;
    uint64_t wide2 = 0;
    // The stream holds no field types or names; reading in another order than the writes would
    // decode the wrong bits.
    in.Serial(s2);
    in.Serial(d2);
    in.Serial(l2);
    in.Serial(f2);
    in.Serial(text2);
    in.SerialUnicodeString(units2);
    in.Serial(wide2, 37);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(l2, l);
    EXPECT_EQ(f2, f);
    EXPECT_EQ(text2, text);
    EXPECT_EQ(units2, units);
    EXPECT_EQ(wide2, wide);
    EXPECT_EQ(d2, d);
}

// What the file logger has written so far in this test's data root.
std::string FileLog() {
    // If the file cannot be opened the result is an empty string, not an error.
    std::ifstream in(zt::LoggerHelper::Instance()->logWriter()->logFilePath());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One field of a round trip: a bool, a 5-bit field or a double.
using Field = std::variant<bool, uint32_t, double>;

// Serves both directions, as Serial takes its value by reference. The alternative held by each
// variant decides which overload and width is used, so on reading the fields must already hold the
// right types.
template <class Stream>
void SerialFields(Stream& stream, std::vector<Field>& fields) {
    for (Field& field : fields) {
        if (auto* b = std::get_if<bool>(&field)) stream.Serial(*b);
        if (auto* bits = std::get_if<uint32_t>(&field)) stream.Serial(*bits, 5);
        if (auto* d = std::get_if<double>(&field)) stream.Serial(*d);
    }
}

// The one-bit and five-bit fields make the doubles start away from byte boundaries, and the fields
// after them show whether the position was kept.
TEST(BitPackedStreamTest, DoublesKeepTheBitPositionOfTheFieldsAroundThem) {
    const std::vector<std::vector<Field>> sequences = {
        {true, -0.25},
        {true, 1e300, false, 3.5},
        {uint32_t{21}, 2.0 / 3.0, uint32_t{9}},
        {-7.125, true, uint32_t{31}, -0.0, true},
        {false, true, true, 123456.789, 42.0, false},
    };
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<Field> written = sequences[i];
        zt::BitMemStream out(false);
        SerialFields(out, written);
        const int32_t used = out.Length();

        std::vector<Field> read = sequences[i];
        // Zeroes each value but keeps its type, which SerialFields needs to choose the read; the
        // comparison then cannot pass on the copied values.
        for (Field& field : read) std::visit([](auto& value) { value = {}; }, field);
        zt::BitMemStream in(Slice(out.Buffer(), 4, static_cast<size_t>(used)), used);
        SerialFields(in, read);
        EXPECT_EQ(read, sequences[i]);
        // The reader must end on the same bit as the writer, even if all the values match.
        EXPECT_EQ(in.GetPosInBit(), out.GetPosInBit());
    }
}

TEST(MemStreamTest, AnEmptyTextEndingTheDataReadsBack) {
    // Four zero bytes are a text length of 0 with nothing behind it, so the read position ends
    // exactly at the end of the data. That must count as valid, not as out of range.
    zt::MemStream bitFamily(Bytes{0, 0, 0, 0});
    zt::T3::MemStream byteFamily(Bytes{0, 0, 0, 0});
    for (zt::secondary::IStream* stream : {static_cast<zt::secondary::IStream*>(&bitFamily),
                                           static_cast<zt::secondary::IStream*>(&byteFamily)}) {
        // The old content shows that an empty text replaces the target rather than leaving it
        // alone.
        std::string text = "stale";
        EXPECT_NO_THROW(stream->Serial(text));
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(bitFamily.GetPos(), 4);
    EXPECT_EQ(byteFamily.GetPos(), 4);
}

TEST(BitPackedStreamTest, AMemoryStreamLengthBeyondTheDataIsRefusedBeforeAnythingIsRead) {
    struct Case {
        const char* what;
        Bytes data;
    };
    // The first bit picks the form: 1 is followed by a 7-bit length, 0 by a 23-bit one. So 0xE4 is
    // 1 and 1100100, a length of 100, while 0x7FFFFF is 0 and 23 one bits.
    const Case cases[] = {
        {"long form, 2^23-1 bytes announced in 4", {0x7F, 0xFF, 0xFF, 0x00}},
        {"short form, 100 bytes announced in 3", {0xE4, 'a', 'b'}},
        {"long form, one byte more than follows", {0x00, 0x00, 0x05, 'a', 'b', 'c', 'd'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zt::BitMemStream in(c.data, static_cast<int32_t>(c.data.size()));
        std::string stream;
        EXPECT_THROW(in.SerialMemStream(stream), runtime::IndexOutOfRangeException);
        EXPECT_TRUE(stream.empty());
    }
    // Exactly what follows is accepted.
    zt::BitMemStream exact(Bytes{0x00, 0x00, 0x04, 'a', 'b', 'c', 'd'}, 7);
    std::string stream;
    exact.SerialMemStream(stream);
    EXPECT_EQ(stream, "abcd");
}

TEST(StreamWriteFailureTest, TextsAndRecordsThatDoNotFitAreLoggedAndEndTheOperation) {
    zt::testing::NetLogCapture logs;
    std::u16string text = u"abcdef";

    // The capacity includes the 4-byte header, so 12 leaves 8 bytes, too few for the six
    // characters and their length.
    zt::BitMemStream bitPacked(12, false);
    EXPECT_NO_THROW(bitPacked.SerialUnicodeString(text));
    EXPECT_NE(FileLog().find("[Exception]"), std::string::npos) << "the bit-packed streams log through the file logger";

    zt::T3::BitMemStream byteAligned(12, false);
    EXPECT_NO_THROW(byteAligned.SerialUnicodeString(text));
    // Exactly one captured error after two failed writes: the byte-aligned stream reports here,
    // the bit-packed one only to the file.
    ASSERT_EQ(logs.Errors().size(), 1u);

    zt::pb::PBPositionData record;
    record.set_scene_id(300);
    record.set_service_id(1);
    // The earlier text failure has already put an exception in the file, so only growth of the log
    // proves that the record failure was logged as well.
    const std::size_t fileLogBefore = FileLog().size();
    // Two bytes remain after the header, while two set fields need at least four, a tag and a
    // value each.
    zt::BitMemStream tooSmall(6, false);
    EXPECT_FALSE(tooSmall.WirtePB(record));
    EXPECT_GT(FileLog().size(), fileLogBefore);
    zt::T3::BitMemStream tooSmallT3(6, false);
    EXPECT_FALSE(tooSmallT3.WirtePB(record));
    EXPECT_EQ(logs.Errors().size(), 2u);
}

TEST(BitPackedStreamTest, MemoryStreamUsesTheShortFormUpTo126Bytes) {
    struct Case {
        size_t size;
        int32_t headerBits;
    };
    // 126 is the last length in the short form and 127 already takes the long one, although 7 bits
    // could hold it. The totals are 8 + 126 * 8 = 1016 bits and 24 + 127 * 8 = 1040 bits.
    for (Case c : {Case{126, 8}, Case{127, 24}}) {
        SCOPED_TRACE(c.size);
        zt::BitMemStream out(false);
        std::string payload(c.size, 'x');
        out.SerialMemStream(payload);
        EXPECT_EQ(out.GetPosInBit(), c.headerBits + static_cast<int32_t>(c.size) * 8);
        // Byte 4 is the first after the header, and its top bit is the form flag.
        EXPECT_EQ(out.Buffer()[4] >> 7, c.size <= 126 ? 1 : 0);

        int32_t used = out.Length();
        zt::BitMemStream in(Slice(out.Buffer(), 4, static_cast<size_t>(used)), used);
        std::string back;
        in.SerialMemStream(back);
        EXPECT_EQ(back, payload);
    }
}

TEST(BitPackedStreamTest, LimitsAreEnforcedNotOverrun) {
    // Capacity 6 less the header leaves room for one 16-bit value. The second throws to the
    // caller, unlike texts and records, whose failed writes are logged.
    zt::BitMemStream small(6, false);
    uint16_t fits = 1;
    small.Serial(fits);
    EXPECT_THROW(small.Serial(fits), runtime::IndexOutOfRangeException);

    // A string that announces more bytes than there are.
    zt::BitMemStream liar(Bytes{0x00, 0x00, 0x00, 0x09, 'a', 'b'}, 6);
    std::string text;
    EXPECT_THROW(liar.Serial(text), runtime::IndexOutOfRangeException);

    std::vector<int32_t> tooShort(1);
    // The data announces two elements, but the vector holds one; the target is not grown to fit.
    zt::MemStream counts(Bytes{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_THROW(counts.SerialCont(tooShort), runtime::IndexOutOfRangeException);

    // A frame length from the other side larger than the buffer.
    zt::BitMemStream target(16, true);
    // The length 4 is passed explicitly because the literal contains zero bytes, which would
    // otherwise end it. The header announces 256 bytes and all of them follow, so only the
    // capacity of 16 can cause the refusal.
    std::istringstream frame(std::string("\x00\x00\x01\x00", 4) + std::string(256, 'z'));
    EXPECT_THROW(target.ReadFrom(frame), runtime::IndexOutOfRangeException);
}

TEST(MemStreamTest, AdoptedDataIsReadFromByteZeroLittleEndian) {
    // No header is skipped for adopted data, and the boolean byte 2 reads as true.
    zt::MemStream in(Bytes{0x78, 0x56, 0x34, 0x12, 0x02});
    int32_t v = 0;
    bool b = false;
    in.Serial(v);
    in.Serial(b);
    EXPECT_EQ(v, 0x12345678);
    EXPECT_TRUE(b);
    EXPECT_EQ(in.GetPos(), 5);
}

TEST(ByteAlignedStreamTest, FieldsAreWholeBytesAndBooleansKeepAByte) {
    zt::T3::BitMemStream out(false);
    uint16_t seq = 0x0102;
    bool flag = true;
    int32_t id = 513;
    out.Serial(id);
    out.Serial(flag);
    out.Serial(seq);
    EXPECT_EQ(out.Length(), 7);
    // 513 is 0x0201, stored low byte first as 01 02 00 00; then one byte for the flag, and 0x0102
    // as 02 01.
    EXPECT_EQ(Slice(out.Buffer(), 4, 7), (Bytes{0x01, 0x02, 0x00, 0x00, 0x01, 0x02, 0x01}));
    out.FixMsg();
    // In this family the header is little-endian and counts itself: 7 body bytes + 4 = 11, or
    // 0x0B.
    EXPECT_EQ(Slice(out.Buffer(), 0, 4), (Bytes{0x0B, 0x00, 0x00, 0x00}));

    zt::T3::BitMemStream in(Slice(out.Buffer(), 4, 7), 7);
    int32_t id2 = 0;
    bool flag2 = false;
    uint16_t seq2 = 0;
    in.Serial(id2);
    in.Serial(flag2);
    in.Serial(seq2);
    EXPECT_EQ(id2, 513);
    EXPECT_TRUE(flag2);
    EXPECT_EQ(seq2, 0x0102);
}

TEST(ByteAlignedStreamTest, TextAndRawFormsStartAfterTheHeader) {
    zt::T3::BitMemStream out(false);
    // The raw form writes no length, so both outputs are just the three bytes behind the header.
    out.SerialMemoryStream("abc");
    EXPECT_EQ(out.WirteToString(), "abc");
    EXPECT_EQ(out.WirteToByteArray(), (Bytes{'a', 'b', 'c'}));

    zt::T3::BitMemStream in(Bytes{1, 2, 0, 0, 'r', 'e', 'c'}, 7);
    int32_t id = 0;
    in.Serial(id);
    std::string rest;
    // Takes whatever is left after the identifier, with no length in front, unlike the bit-packed
    // SerialMemStream.
    in.SerialMemStream(rest);
    EXPECT_EQ(id, 0x201);
    EXPECT_EQ(rest, "rec");
}

TEST(BitSetTest, SharingEmptinessAndWordReads) {
    zt::BitSet empty;
    // A set of no bits is neither all set nor all cleared, so callers cannot take one as the
    // negation of the other.
    EXPECT_FALSE(empty.AllSet());
    EXPECT_FALSE(empty.AllCleared());

    zt::BitSet a(40);
    // Copying shares the bits instead of duplicating them, so a change through either set shows in
    // both.
    zt::BitSet shared(a);
    shared.Set(3);
    EXPECT_TRUE(a.Get(3));
    EXPECT_TRUE(a.Equals(shared));
    EXPECT_THROW(a.Get(40), runtime::IndexOutOfRangeException);
    a.set(-1, true);  // ignored

    zt::BitMemStream out(false);
    // 32 + 8 bits fill the 40-bit set exactly; the expected string is the two values in binary, in
    // the order they were written.
    uint32_t low = 0x80000001, high = 0xA5;
    out.Serial(low);
    out.Serial(high, 8);
    int32_t used = out.Length();
    zt::BitMemStream in(Slice(out.Buffer(), 4, static_cast<size_t>(used)), used);
    zt::BitSet read(40);
    in.ReadBits(read);
    EXPECT_EQ(read.BitsToString(), "1000000000000000000000000000000110100101");

    zt::BitSet other(40);
    // Both operands must have the same number of bits.
    EXPECT_THROW(other & zt::BitSet(8), runtime::ArgumentException);
    other.SetAll();
    EXPECT_TRUE((other & read) == read);
    // Growing from 40 to 42 bits keeps the old ones, as bit 0 shows, and gives the added ones the
    // value passed.
    read.ResizeNoReset(42, true);
    EXPECT_TRUE(read.Get(41));
    EXPECT_TRUE(read.Get(0));
}

}  // namespace
