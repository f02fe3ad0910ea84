/*
 * Turns a framing record into a fixed 225-byte file image and back. Save encodes the record and
 * hands the bytes to the atomic writer; LoadFile reads them and passes them to Decode, which
 * checks the size, header, flags and whole numbers before it returns a record. Both directions
 * walk the same field list, with a Writer that collects values or a Reader that hands them out, so
 * their order cannot drift apart. Floats and flags are gathered in two separate runs, whatever
 * their order in the list.
 */
#include "combat/render/CameraTemProperty.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

#include "world/pathfinding/CellGridPicture.h"

namespace zt {

namespace {

// The one list of stored fields, in file order, for both directions.
template <class Record, class Visitor>
void VisitFields(Record& r, Visitor& v) {
    // The comma operator runs these calls strictly left to right, which fixes the file order.
    // Adding, removing or moving a field changes the layout, so kVersion must change with it, and
    // kFloatCount and kFlagCount must match the new totals.
    v(r.headCameraPos), v(r.headCameraRot), v(r.headCameraIsProjection), v(r.headCameraOrthoGraphicSize);
    v(r.halfCameraPos), v(r.halfCameraRot), v(r.halfCameraIsProjection), v(r.halfCameraOrthoGraphicSize);
    v(r.halfRenderOffsetX);
    v(r.fullCameraPos), v(r.fullCameraRot), v(r.fullCameraIsProjection), v(r.fullCameraProjFov);
    v(r.fullCameraOrthoGraphicSize), v(r.fullRenderWidth), v(r.fullRenderHeight);
    v(r.modelPosition), v(r.modelRotation), v(r.modelSize), v(r.isOpenShadow), v(r.shadowLightDir);
    v(r.isOpenLight), v(r.lightColor), v(r.lightDir), v(r.intensity), v(r.bounceIntensity), v(r.modelScale);
}

// Sorts values by overload into two runs. A vector adds three floats, a quaternion or colour four,
// and a bool one flag, which gives 51 floats and 5 flags for the whole list.
struct Writer {
    std::vector<float> floats;
    std::vector<std::uint8_t> flags;
    void operator()(float f) { floats.push_back(f); }
    // A float holds every whole number exactly up to 16777216, so a size such as 600 comes back
    // unchanged.
    void operator()(int i) { floats.push_back(static_cast<float>(i)); }
    void operator()(bool b) { flags.push_back(b ? 1 : 0); }
    void operator()(const engine::Vector3& v) { floats.insert(floats.end(), {v.x, v.y, v.z}); }
    void operator()(const engine::Quaternion& q) { floats.insert(floats.end(), {q.x, q.y, q.z, q.w}); }
    void operator()(const engine::Color& c) { floats.insert(floats.end(), {c.r, c.g, c.b, c.a}); }
};

// Walks both arrays by bare pointer with no bounds check. It relies on Decode supplying exactly
// kFloatCount floats and kFlagCount flags, and on VisitFields asking for no more.
struct Reader {
    const float* floats;
    const std::uint8_t* flags;
    bool wholeNumbers = true;
    float Next() { return *floats++; }
    void operator()(float& f) { f = Next(); }
    // Sizes were written from ints: anything an int cannot hold (NaN, huge,
    // fractional) did not come from us, and converting it is undefined.
    void operator()(int& i) {
        // Compared as double because 2147483648 is exact there. NaN fails both range tests, and
        // 600.5 fails the last one since trunc gives 600; either clears wholeNumbers, and Decode
        // then refuses the record.
        const double value = Next();
        if (value >= -2147483648.0 && value < 2147483648.0 && value == std::trunc(value))
            i = static_cast<int>(value);
        else
            wholeNumbers = false;
    }
    void operator()(bool& b) { b = *flags++ != 0; }
    void operator()(engine::Vector3& v) { v.x = Next(), v.y = Next(), v.z = Next(); }
    void operator()(engine::Quaternion& q) { q.x = Next(), q.y = Next(), q.z = Next(), q.w = Next(); }
    void operator()(engine::Color& c) { c.r = Next(), c.g = Next(), c.b = Next(), c.a = Next(); }
};

// Lowest byte first whatever the machine's own order: 51 is written as the bytes 51, 0, 0, 0.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bits. The caller must make sure four bytes exist from at.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

// The header takes 16 bytes: magic, version and the two counts. The 51 floats fill bytes 16 to 219
// and the 5 flags bytes 220 to 224.
std::string CameraTemProperty::Encode() const {
    Writer writer;
    VisitFields(*this, writer);
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(writer.floats.size()));
    PutU32(out, static_cast<std::uint32_t>(writer.flags.size()));
    for (float f : writer.floats) PutU32(out, std::bit_cast<std::uint32_t>(f));
    for (std::uint8_t flag : writer.flags) out.push_back(static_cast<char>(flag));
    return out;
}

std::optional<CameraTemProperty> CameraTemProperty::Decode(std::string_view bytes) {
    // The exact size test comes first, so the fixed offsets read below all lie inside the input.
    if (bytes.size() != kFileSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    if (GetU32(bytes, 4) != kVersion || GetU32(bytes, 8) != kFloatCount || GetU32(bytes, 12) != kFlagCount)
        return std::nullopt;
    std::vector<float> floats(kFloatCount);
    for (std::uint32_t i = 0; i < kFloatCount; ++i) floats[i] = std::bit_cast<float>(GetU32(bytes, 16 + 4 * i));
    std::vector<std::uint8_t> flags(kFlagCount);
    for (std::uint32_t i = 0; i < kFlagCount; ++i) {
        flags[i] = static_cast<std::uint8_t>(bytes[16 + 4 * kFloatCount + i]);
        // Encode writes only 0 or 1, so another value marks a foreign file.
        if (flags[i] > 1) return std::nullopt;
    }
    CameraTemProperty record;
    Reader reader{floats.data(), flags.data()};
    VisitFields(record, reader);
    if (!reader.wholeNumbers) return std::nullopt;
    return record;
}

bool CameraTemProperty::Save(const std::string& path) const {
    const std::string bytes = Encode();
    return WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool CameraTemProperty::LoadFile(const std::string& path, CameraTemProperty& record) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One byte more than a record tells a longer file from a whole one.
    std::string bytes(kFileSize + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A whole file is one byte shorter than the request, so the read ends in a failed stream state
    // even on success. The count of bytes received is what decides, and Decode refuses a short or
    // long one.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::optional<CameraTemProperty> decoded = Decode(bytes);
    if (!decoded) return false;
    record = *decoded;
    return true;
}

}  // namespace zt
