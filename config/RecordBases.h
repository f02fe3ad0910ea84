#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class ConfRecord;

// What the runtime knows of one record class: its registry name, its nearest
// record base (the class test walks these links) and how to make an empty one.
struct RecordClass {
    using Factory = std::unique_ptr<ConfRecord> (*)();
    using FieldClasses = std::vector<const RecordClass*> (*)();

    const char* name;
    const RecordClass* parent;
    Factory create;
    // Record classes held by the record's own fields, directly or as list elements.
    FieldClasses fieldClasses;

    // True when this class is `other` or derives from it.
    bool IsA(const RecordClass& other) const;
};

// One field of a flat Protocol Buffers message as it arrived.
struct WireField {
    std::uint32_t number = 0;
    int wireType = 0;  // 0 varint, 1 fixed64, 2 length-delimited, 5 fixed32
    std::uint64_t varint = 0;
    std::uint32_t fixed32 = 0;
    std::uint64_t fixed64 = 0;
    std::string_view bytes;

    // Each reader takes the field only when its wire type fits the declared
    // type; a mismatch leaves the field unknown, as protobuf does.
    bool ReadInt32(std::int32_t& out) const;
    bool ReadUInt32(std::uint32_t& out) const;
    bool ReadInt64(std::int64_t& out) const;
    bool ReadBool(bool& out) const;
    bool ReadFloat(float& out) const;
    bool ReadDouble(double& out) const;
    bool ReadString(std::string& out) const;
    // Repeated scalars, plain or packed; throws on a broken packed run.
    bool AppendFloats(std::vector<float>& out) const;
    bool AppendInt32s(std::vector<std::int32_t>& out) const;
    bool AppendString(std::vector<std::string>& out) const;
    template <class R>
    bool ReadMessage(std::optional<R>& out) const {
        if (wireType != 2) return false;
        if (!out) out.emplace();
        out->MergeFromBytes(bytes);  // a repeated singular message merges, as protobuf does
        return true;
    }
    template <class R>
    bool AppendMessage(std::vector<R>& out) const {
        if (wireType != 2) return false;
        out.emplace_back().MergeFromBytes(bytes);
        return true;
    }
};

// Root of every configuration record class. A record is decoded from one flat
// message: every level of the class chain takes its own tags (MergeField
// asks the nearest class first, then its base), fields of no level are skipped.
class ConfRecord {
public:
    virtual ~ConfRecord() = default;
    static const RecordClass& StaticClass();
    virtual const RecordClass& GetClass() const { return StaticClass(); }
    bool IsA(const RecordClass& type) const { return GetClass().IsA(type); }

    // Present fields replace, lists append; throws ConfigFormatException on broken bytes.
    void MergeFromBytes(std::string_view bytes);
    // Log form: Class{field=value, ...}, base fields first.
    std::string ToString() const;
    // Joins list elements for the log form.
    template <class List, class Fn>
    static std::string list2string(const List& list, Fn&& format) {
        std::string text = "[";
        bool first = true;
        for (const auto& item : list) {
            if (!first) text += ", ";
            first = false;
            text += format(item);
        }
        return text + "]";
    }

protected:
    // Takes one field of the flat message; false leaves it unknown.
    virtual bool MergeField(const WireField& field);
    virtual void AppendFields(std::string& out) const;
    static void AppendField(std::string& out, std::string_view name, std::string_view value);
};

// Declares the class-test hooks of a record class; Base is its nearest record base.
#define ZT_CONF_RECORD(Class, Base)                                              \
public:                                                                          \
    using Super = Base;                                                          \
    static const ::zt::RecordClass& StaticClass();                               \
    const ::zt::RecordClass& GetClass() const override { return StaticClass(); } \
                                                                                 \
private:

// Defines them in the record's source; the trailing arguments are the record
// classes its fields hold.
#define ZT_CONF_RECORD_CLASS(Class, Name, ...)                                                    \
    const ::zt::RecordClass& Class::StaticClass() {                                               \
        static const ::zt::RecordClass type{                                                      \
            Name, &Super::StaticClass(),                                                          \
            []() -> std::unique_ptr<::zt::ConfRecord> { return std::make_unique<Class>(); },      \
            []() { return std::vector<const ::zt::RecordClass*>{__VA_ARGS__}; }};                 \
        return type;                                                                              \
    }

// Kind of a sheet row; stored as int32 so that any stored value survives.
enum eSheetType : std::int32_t {
    eST_None = 0,
    eST_ConfTaskInfos = 1,
    eST_ConfTaskList = 2,
    eST_ConfTaskTalks = 3,
    eST_ConfAnimationFxSet = 4,
    eST_ConfSkill = 5,
    eST_ConfSkillEffect = 6,
    eST_ConfSkillLogic = 7,
    eST_ConfSkillUI = 8,
    eST_ConfSkillSpecial = 9,
    eST_ConfBuff = 10,
    eST_ConfSkillTalent = 11,
    eST_ConfSkillOfuda = 12,
    eST_ConfFSMInfo = 13,
    eST_ConfCharacterSheet = 14,
    eST_ConfPlayerTemplete = 15,
    eST_ConfModelInfo = 16,
    eST_ConfTrumpSheet = 17,
    eST_ConfMountSheet = 18,
    eST_ConfMap = 19,
    eST_PBTplPackPropsInfo = 20,
    eST_ConfPropertyList = 21,
    eST_ConfEquipRank = 22,
    eST_ConfEquipLevel = 23,
    eST_ConfPortal = 24,
    eST_ConfFashion = 25,
    eST_Scene = 26,
    eST_PBSceneResource = 27,
    eST_ConfMessageCode = 28,
    eST_ConfPanelInfo = 29,
    eST_ConfLang = 30,
    eST_Count = 31,
};
// Member name of a stored value, or the number itself for a value without a member.
std::string eSheetTypeName(std::int32_t value);

// Base of single configuration objects, found by name.
class PBEntityXml : public ConfRecord {
    ZT_CONF_RECORD(PBEntityXml, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string value) { name_ = std::move(value); }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
};

// Base of sheet rows found by integer id.
class PBIEntitySheet : public ConfRecord {
    ZT_CONF_RECORD(PBIEntitySheet, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t value) { id_ = value; }
    std::int32_t sheettype() const { return sheetType_; }
    void set_sheettype(std::int32_t value) { sheetType_ = value; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t sheetType_ = 0;
};

// Base of sheet rows found by text key.
class PBSEntitySheet : public ConfRecord {
    ZT_CONF_RECORD(PBSEntitySheet, ConfRecord)
public:
    const std::string& id() const { return id_; }
    void set_id(std::string value) { id_ = std::move(value); }
    std::int32_t sheettype() const { return sheetType_; }
    void set_sheettype(std::int32_t value) { sheetType_ = value; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string id_;
    std::int32_t sheetType_ = 0;
};

}  // namespace zt
