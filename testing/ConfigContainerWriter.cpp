/*
 * Builds two kinds of binary configuration container in memory, plus the protobuf-encoded row
 * messages that go into them. All container integers are little-endian. Both builders write their
 * header and entry lists first, with zeros where row offsets belong, then the type table, then the
 * rows, and fill in each zero once the row's position is known. Offsets count from the first byte
 * of the container. Builders only collect entries until Build, which is const and so can be called
 * again after more rows are added.
 */
#include "testing/ConfigContainerWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

namespace zt::testing {

namespace {

// Growing little-endian buffer. size() is also the offset of the next byte written, so a caller
// that reads it just before writing a placeholder holds the position to hand to PatchI32 later.
class ByteSink {
public:
    std::vector<std::uint8_t> bytes;
    std::size_t size() const { return bytes.size(); }
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void I32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void Raw(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    void Str16(std::string_view s) {
        U16(static_cast<std::uint16_t>(s.size()));
        Raw(s);
    }
    void Str8(std::string_view s) {
        // The length prefix is a single byte, so longer text cannot be represented. The check
        // comes before any write, and it limits both sheet keys and type names.
        if (s.size() > 255) throw std::invalid_argument("u8 text longer than 255 bytes");
        U8(static_cast<std::uint8_t>(s.size()));
        Raw(s);
    }
    // Overwrites four bytes that must already exist. The index is unchecked, so `at` has to come
    // from a placeholder written earlier with I32(0).
    void PatchI32(std::size_t at, std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
};

// Type names indexed in first-appearance order.
class TypeTable {
public:
    // Returns the existing index for a known name, otherwise appends it. Names A, B, A give
    // indexes 0, 1, 0, and the table holds two names.
    std::uint16_t IndexOf(const std::string& name) {
        auto it = index_.find(name);
        if (it != index_.end()) return it->second;
        auto i = static_cast<std::uint16_t>(names_.size());
        names_.push_back(name);
        index_.emplace(name, i);
        return i;
    }
    void WriteTo(ByteSink& out) const {
        out.U16(static_cast<std::uint16_t>(names_.size()));
        for (const auto& n : names_) out.Str8(n);
    }

private:
    std::vector<std::string> names_;
    std::map<std::string, std::uint16_t> index_;
};

// Row layout is a u16 type index, an i32 message length, then the message bytes. The returned
// offset points at the type index, not at the message, which starts 6 bytes later. A 5-byte
// message written at 40 makes the next row start at 51.
std::int32_t WriteRow(ByteSink& out, std::uint16_t typeIndex, const std::string& message) {
    auto at = static_cast<std::int32_t>(out.size());
    out.U16(typeIndex);
    out.I32(static_cast<std::int32_t>(message.size()));
    out.Raw(message);
    return at;
}

}  // namespace

// Emits seven bits per byte, lowest group first, with the high bit set on each byte but the last.
// 300 becomes 0xAC 0x02, and 0 still takes one byte.
void RowMessage::RawVarint(std::uint64_t value) {
    while (value >= 0x80) {
        bytes_.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<char>(value));
}

// The key packs the field number above three wire type bits. Field 11 with type 2 gives 11 * 8 + 2
// = 90, one byte; from field 16 on the key needs two bytes.
void RowMessage::Tag(std::uint32_t field, int wireType) { RawVarint(std::uint64_t{field} << 3 | static_cast<unsigned>(wireType)); }

RowMessage& RowMessage::Varint(std::uint32_t field, std::uint64_t value) {
    Tag(field, 0);
    RawVarint(value);
    return *this;
}

// The value is sign-extended to 64 bits, so -1 is written as nine 0xFF bytes followed by 0x01.
RowMessage& RowMessage::Int32(std::uint32_t field, std::int32_t value) {
    return Varint(field, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

// Wire type 5 is a fixed 32-bit value. The bytes are copied in host order, which matches the wire
// format on little-endian machines.
RowMessage& RowMessage::Float(std::uint32_t field, float value) {
    Tag(field, 5);
    char raw[4];
    std::memcpy(raw, &value, 4);
    bytes_.append(raw, 4);
    return *this;
}

RowMessage& RowMessage::Double(std::uint32_t field, double value) {
    Tag(field, 1);
    char raw[8];
    std::memcpy(raw, &value, 8);
    bytes_.append(raw, 8);
    return *this;
}

// Wire type 2 is key, length, bytes. Nested messages and packed floats have the same shape and go
// through here too. An empty value is still written, as a key and a zero length.
RowMessage& RowMessage::String(std::uint32_t field, std::string_view value) {
    Tag(field, 2);
    RawVarint(value.size());
    bytes_.append(value);
    return *this;
}

RowMessage& RowMessage::PackedFloats(std::uint32_t field, const std::vector<float>& values) {
    std::string packed(values.size() * 4, '\0');
    // data() of an empty vector may be null, which memcpy must not be given even for zero bytes.
    if (!values.empty()) std::memcpy(packed.data(), values.data(), packed.size());
    return String(field, packed);
}

void ContainerBytes::WriteTo(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers opening and writing, because a stream that failed to open stays failed and
    // ignores the write.
    if (!out) throw std::runtime_error("could not write " + path.string());
}

// at() throws std::out_of_range past the end instead of growing the buffer. If only the second
// byte is outside, the first has already been changed.
void ContainerBytes::PutU16(std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void ContainerBytes::PutI32(std::size_t at, std::int32_t value) {
    auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

ObjectContainerBuilder& ObjectContainerBuilder::Add(std::string name, std::string typeName, std::string message) {
    entries_.push_back({std::move(name), std::move(typeName), std::move(message)});
    return *this;
}

ContainerBytes ObjectContainerBuilder::Build() const {
    ByteSink out;
    TypeTable types;
    std::vector<std::uint16_t> typeIndexes;
    // Types are indexed before anything is written, since the table precedes the rows and must be
    // complete by then.
    for (const auto& e : entries_) typeIndexes.push_back(types.IndexOf(e.typeName));
    out.Str16(groupName_);
    out.U16(static_cast<std::uint16_t>(entries_.size()));
    std::vector<std::size_t> offsetSlots;
    for (const auto& e : entries_) {
        out.Str16(e.name);
        offsetSlots.push_back(out.size());
        out.I32(0);
    }
    types.WriteTo(out);
    ContainerBytes result;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::int32_t at = WriteRow(out, typeIndexes[i], entries_[i].message);
        out.PatchI32(offsetSlots[i], at);
        result.rowOffsets.push_back(at);
    }
    result.bytes = std::move(out.bytes);
    return result;
}

SheetContainerBuilder& SheetContainerBuilder::IdSheet(std::string name) {
    sheets_.push_back({std::move(name), false, true, {}});
    return *this;
}

SheetContainerBuilder& SheetContainerBuilder::KeySheet(std::string name) {
    sheets_.push_back({std::move(name), true, true, {}});
    return *this;
}

SheetContainerBuilder& SheetContainerBuilder::Row(std::int32_t id, std::string typeName, std::string message) {
    // The check runs before rowCount_ is raised, so a rejected row uses up no index and rowIndex
    // stays a gapless 0 to rowCount_ - 1.
    if (sheets_.empty() || sheets_.back().keyed) throw std::logic_error("an id row needs an id sheet");
    sheets_.back().entries.push_back({id, {}, std::move(typeName), std::move(message), rowCount_++});
    return *this;
}

SheetContainerBuilder& SheetContainerBuilder::Row(std::string key, std::string typeName, std::string message) {
    if (sheets_.empty() || !sheets_.back().keyed) throw std::logic_error("a key row needs a key sheet");
    sheets_.back().entries.push_back({0, std::move(key), std::move(typeName), std::move(message), rowCount_++});
    return *this;
}

SheetContainerBuilder& SheetContainerBuilder::Unsorted() {
    if (!sheets_.empty()) sheets_.back().sorted = false;
    return *this;
}

// Works with two orders at once: the sorted copy decides how entries are listed, while sheets_
// keeps the added order for type indexes and row bytes. rowIndex joins them. With ids 9 then 2
// added, entry 2 is listed first, yet row 9 is stored first and is rowOffsets[0].
ContainerBytes SheetContainerBuilder::Build() const {
    std::vector<Sheet> sheets = sheets_;
    for (auto& s : sheets) {
        if (!s.sorted) continue;
        std::stable_sort(s.entries.begin(), s.entries.end(), [&](const Entry& a, const Entry& b) {
            return s.keyed ? a.key < b.key : a.id < b.id;
        });
    }
    TypeTable types;
    std::vector<std::uint16_t> typeOfRow(rowCount_);
    for (const auto& s : sheets_)
        for (const auto& e : s.entries) typeOfRow[e.rowIndex] = types.IndexOf(e.typeName);

    ByteSink out;
    out.Str16(groupName_);
    out.U16(static_cast<std::uint16_t>(sheets.size()));
    std::size_t sheetSlots = out.size();
    for (std::size_t i = 0; i < sheets.size(); ++i) out.I32(0);
    std::vector<std::size_t> rowSlots(rowCount_);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Sheet& s = sheets[i];
        out.PatchI32(sheetSlots + 4 * i, static_cast<std::int32_t>(out.size()));
        out.Str16(s.name);
        // The top bit of the row count marks a keyed sheet: three keyed rows give 0x80000003,
        // three id rows give 3.
        out.I32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s.entries.size()) | (s.keyed ? 0x80000000u : 0u)));
        for (const auto& e : s.entries) {
            if (s.keyed)
                out.Str8(e.key);
            else
                out.I32(e.id);
            // Stored by rowIndex rather than by list position, so the row loop below can find the
            // slot of an entry that sorting has moved.
            rowSlots[e.rowIndex] = out.size();
            out.I32(0);
        }
    }
    types.WriteTo(out);
    ContainerBytes result;
    result.rowOffsets.resize(rowCount_);
    for (const auto& s : sheets_)
        for (const auto& e : s.entries) {
            std::int32_t at = WriteRow(out, typeOfRow[e.rowIndex], e.message);
            out.PatchI32(rowSlots[e.rowIndex], at);
            result.rowOffsets[e.rowIndex] = at;
        }
    result.bytes = std::move(out.bytes);
    return result;
}

}  // namespace zt::testing
