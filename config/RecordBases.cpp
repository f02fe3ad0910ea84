#include "config/RecordBases.h"

#include <array>
#include <bit>
#include <cstring>

#include "config/DatabaseStreamReader.h"

namespace zt {

namespace {

bool ReadVarint(std::string_view& in, std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (in.empty()) return false;
        auto byte = static_cast<std::uint8_t>(in.front());
        in.remove_prefix(1);
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;  // more than ten bytes
}

std::uint32_t Fixed32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);  // little-endian host, as the build requires
    return v;
}

constexpr std::array<const char*, 32> SheetTypeNames = {
    "eST_None", "eST_ConfTaskInfos", "eST_ConfTaskList", "eST_ConfTaskTalks", "eST_ConfAnimationFxSet",
    "eST_ConfSkill", "eST_ConfSkillEffect", "eST_ConfSkillLogic", "eST_ConfSkillUI", "eST_ConfSkillSpecial",
    "eST_ConfBuff", "eST_ConfSkillTalent", "eST_ConfSkillOfuda", "eST_ConfFSMInfo", "eST_ConfCharacterSheet",
    "eST_ConfPlayerTemplete", "eST_ConfModelInfo", "eST_ConfTrumpSheet", "eST_ConfMountSheet", "eST_ConfMap",
    "eST_PBTplPackPropsInfo", "eST_ConfPropertyList", "eST_ConfEquipRank", "eST_ConfEquipLevel", "eST_ConfPortal",
    "eST_ConfFashion", "eST_Scene", "eST_PBSceneResource", "eST_ConfMessageCode", "eST_ConfPanelInfo",
    "eST_ConfLang", "eST_Count"};

}  // namespace

static_assert(std::endian::native == std::endian::little);

bool RecordClass::IsA(const RecordClass& other) const {
    for (const RecordClass* c = this; c; c = c->parent)
        if (c == &other) return true;
    return false;
}

bool WireField::ReadInt32(std::int32_t& out) const {
    if (wireType != 0) return false;
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(varint));
    return true;
}
bool WireField::ReadUInt32(std::uint32_t& out) const {
    if (wireType != 0) return false;
    out = static_cast<std::uint32_t>(varint);
    return true;
}
bool WireField::ReadInt64(std::int64_t& out) const {
    if (wireType != 0) return false;
    out = static_cast<std::int64_t>(varint);
    return true;
}
bool WireField::ReadBool(bool& out) const {
    if (wireType != 0) return false;
    out = varint != 0;
    return true;
}
bool WireField::ReadFloat(float& out) const {
    if (wireType != 5) return false;
    std::memcpy(&out, &fixed32, 4);
    return true;
}
bool WireField::ReadDouble(double& out) const {
    if (wireType != 1) return false;
    std::memcpy(&out, &fixed64, 8);
    return true;
}
bool WireField::ReadString(std::string& out) const {
    if (wireType != 2) return false;
    out.assign(bytes);
    return true;
}
bool WireField::AppendFloats(std::vector<float>& out) const {
    float v;
    if (ReadFloat(v)) {
        out.push_back(v);
        return true;
    }
    if (wireType != 2) return false;
    if (bytes.size() % 4 != 0) throw ConfigFormatException("Packed float list of " + std::to_string(bytes.size()) + " bytes");
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t bits = Fixed32(bytes.data() + i);
        std::memcpy(&v, &bits, 4);
        out.push_back(v);
    }
    return true;
}
bool WireField::AppendInt32s(std::vector<std::int32_t>& out) const {
    std::int32_t v;
    if (ReadInt32(v)) {
        out.push_back(v);
        return true;
    }
    if (wireType != 2) return false;
    std::string_view in = bytes;
    while (!in.empty()) {
        std::uint64_t raw;
        if (!ReadVarint(in, raw)) throw ConfigFormatException("Broken packed int32 list");
        out.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
    }
    return true;
}
bool WireField::AppendString(std::vector<std::string>& out) const {
    if (wireType != 2) return false;
    out.emplace_back(bytes);
    return true;
}

const RecordClass& ConfRecord::StaticClass() {
    static const RecordClass type{"ConfRecord", nullptr, nullptr, nullptr};
    return type;
}

void ConfRecord::MergeFromBytes(std::string_view in) {
    while (!in.empty()) {
        std::uint64_t tag;
        if (!ReadVarint(in, tag) || tag > 0xFFFFFFFFu || (tag >> 3) == 0)
            throw ConfigFormatException("Broken field tag in a record message");
        WireField field;
        field.number = static_cast<std::uint32_t>(tag >> 3);
        field.wireType = static_cast<int>(tag & 7);
        switch (field.wireType) {
        case 0:
            if (!ReadVarint(in, field.varint)) throw ConfigFormatException("Broken varint in a record message");
            break;
        case 1:
            if (in.size() < 8) throw ConfigFormatException("Record message ends inside a fixed64 field");
            std::memcpy(&field.fixed64, in.data(), 8);
            in.remove_prefix(8);
            break;
        case 2: {
            std::uint64_t length;
            if (!ReadVarint(in, length) || length > in.size())
                throw ConfigFormatException("Length-delimited field runs past the end of its record message");
            field.bytes = in.substr(0, static_cast<std::size_t>(length));
            in.remove_prefix(static_cast<std::size_t>(length));
            break;
        }
        case 5:
            if (in.size() < 4) throw ConfigFormatException("Record message ends inside a fixed32 field");
            field.fixed32 = Fixed32(in.data());
            in.remove_prefix(4);
            break;
        default:
            throw ConfigFormatException("Unsupported wire type " + std::to_string(field.wireType) + " in a record message");
        }
        MergeField(field);  // a field that no level takes is skipped
    }
}

bool ConfRecord::MergeField(const WireField&) { return false; }

void ConfRecord::AppendFields(std::string&) const {}

void ConfRecord::AppendField(std::string& out, std::string_view name, std::string_view value) {
    if (!out.empty()) out += ", ";
    out += name;
    out += '=';
    out += value;
}

std::string ConfRecord::ToString() const {
    std::string fields;
    AppendFields(fields);
    return std::string(GetClass().name) + "{" + fields + "}";
}

std::string eSheetTypeName(std::int32_t value) {
    if (value >= 0 && value < static_cast<std::int32_t>(SheetTypeNames.size())) return SheetTypeNames[value];
    return std::to_string(value);
}

ZT_CONF_RECORD_CLASS(PBEntityXml, "PBEntityXml")

bool PBEntityXml::MergeField(const WireField& field) {
    if (field.number == 1) return field.ReadString(name_);
    return Super::MergeField(field);
}

void PBEntityXml::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
}

ZT_CONF_RECORD_CLASS(PBIEntitySheet, "PBIEntitySheet")

bool PBIEntitySheet::MergeField(const WireField& field) {
    switch (field.number) {
    case 1: return field.ReadInt32(id_);
    case 2: return field.ReadInt32(sheetType_);
    default: return Super::MergeField(field);
    }
}

void PBIEntitySheet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "sheetType", eSheetTypeName(sheetType_));
}

ZT_CONF_RECORD_CLASS(PBSEntitySheet, "PBSEntitySheet")

bool PBSEntitySheet::MergeField(const WireField& field) {
    switch (field.number) {
    case 1: return field.ReadString(id_);
    case 2: return field.ReadInt32(sheetType_);
    default: return Super::MergeField(field);
    }
}

void PBSEntitySheet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", id_);
    AppendField(out, "sheetType", eSheetTypeName(sheetType_));
}

}  // namespace zt
