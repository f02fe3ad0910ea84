#include "config/DevLayoutReader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "config/DevXmlDocument.h"
#include "config/RecordXmlForm.h"
#include "config/records/cfg_options.pb.h"
#include <google/protobuf/descriptor.h>
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"

namespace zt {

namespace {

class Sink {
public:
    std::vector<std::uint8_t> bytes;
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
        if (s.size() > 0xFFFF) throw std::length_error("name longer than 65535 bytes");
        U16(static_cast<std::uint16_t>(s.size()));
        Raw(s);
    }
    void Str8(std::string_view s) {
        if (s.size() > 255) throw std::length_error("text longer than 255 bytes: " + std::string(s.substr(0, 32)));
        U8(static_cast<std::uint8_t>(s.size()));
        Raw(s);
    }
    void Patch(std::size_t at, std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    std::int32_t Row(std::uint16_t type, const std::string& message) {
        auto at = static_cast<std::int32_t>(bytes.size());
        U16(type);
        I32(static_cast<std::int32_t>(message.size()));
        Raw(message);
        return at;
    }
};

class Types {
public:
    std::uint16_t IndexOf(const std::string& name) {
        auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end()) return static_cast<std::uint16_t>(it - names.begin());
        names.push_back(name);
        return static_cast<std::uint16_t>(names.size() - 1);
    }
    void WriteTo(Sink& out) const {
        out.U16(static_cast<std::uint16_t>(names.size()));
        for (const auto& n : names) out.Str8(n);
    }
    std::vector<std::string> names;
};

struct Row {
    std::int32_t id = 0;
    std::string key;
    std::uint16_t type = 0;
    std::string message;
};

// The key member is the row's field with tag 1 (the id of the sheet bases).
std::optional<std::string> KeyText(const DevXmlElement& row) {
    if (const auto* v = row.Attribute("id")) return *v;
    for (const auto& c : row.children)
        if (c.name == "id") return c.text;
    return std::nullopt;
}

bool StringKeyed(const std::string& typeName) {
    const auto* d = RecordXmlForm::FindSchema(typeName);
    if (!d) throw std::invalid_argument("unknown row type");
    const auto* key = d->FindFieldByNumber(1);
    // Own field 1 or, for rows, the base's id: walk to the base declaring it.
    for (int guard = 0; !key && guard < 16; ++guard) {
        const std::string& base = d->options().GetExtension(cfg::base);
        if (base.empty()) break;
        d = RecordXmlForm::FindSchema(base);
        if (!d) break;
        key = d->FindFieldByNumber(1);
    }
    if (!key) throw std::invalid_argument("row type without a key member");
    return key->type() == google::protobuf::FieldDescriptor::TYPE_STRING;
}

}  // namespace

std::string DevLayoutReader::GroupName(const std::optional<std::string>& group) {
    std::string name = group.value_or("");
    const std::string prefix = ConfigPathUtility::GroupPrefix;
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

std::optional<std::vector<std::uint8_t>> DevLayoutReader::ReadXmlGroup(const XmlGroupSettings* settings) {
    if (!settings) return std::nullopt;
    Types types;
    std::vector<std::pair<std::string, Row>> objects;
    std::set<std::string> names;
    for (const auto& file : settings->xmlFiles) {
        const std::string path = file.path.value_or("");
        const std::string name = std::filesystem::path(path).stem().string();
        if (!names.insert(name).second) {
            engine::Debug::LogError("DevLayoutReader: configuration object \"" + name + "\" is listed twice; " + path + " is skipped");
            continue;
        }
        DevXmlDocument doc;
        std::string error;
        std::optional<std::string> bytes;
        if (doc.Load(path)) bytes = RecordXmlForm::EncodeRow(doc.root(), file.typeName.value_or(""), error);
        else error = doc.error();
        if (!bytes) {
            engine::Debug::LogError("DevLayoutReader: object file " + path + " could not be read: " + error);
            continue;
        }
        objects.push_back({name, Row{0, {}, types.IndexOf(file.typeName.value_or("")), std::move(*bytes)}});
    }
    Sink out;
    out.Str16(GroupName(settings->group));
    out.U16(static_cast<std::uint16_t>(objects.size()));
    std::vector<std::size_t> slots;
    for (const auto& [name, row] : objects) {
        out.Str16(name);
        slots.push_back(out.bytes.size());
        out.I32(0);
    }
    types.WriteTo(out);
    for (std::size_t i = 0; i < objects.size(); ++i) out.Patch(slots[i], out.Row(objects[i].second.type, objects[i].second.message));
    return std::move(out.bytes);
}

std::optional<std::vector<std::uint8_t>> DevLayoutReader::ReadSheetGroup(const XmlSheetGroupSettings* settings) {
    if (!settings) return std::nullopt;
    struct Sheet {
        std::string name;
        bool keyed = false;
        std::vector<Row> rows;
    };
    Types types;
    std::vector<Sheet> sheets;
    std::set<std::string> names;
    for (const auto& data : settings->sheetFiles) {
        const std::string sheetName = data.sheetName.value_or("");
        if (!names.insert(sheetName).second) {
            engine::Debug::LogError("DevLayoutReader: sheet \"" + sheetName + "\" is listed twice; the later one is skipped");
            continue;
        }
        Sheet sheet{sheetName, false, {}};
        std::optional<bool> keyed;
        for (const auto& file : data.files) {
            const std::string path = file.filePath.value_or("");
            const std::string type = file.typeName.value_or("");
            bool fileKeyed = false;
            try {
                fileKeyed = StringKeyed(type);
            } catch (const std::exception&) {
                continue;  // a file of an unknown row type is left out
            }
            if (keyed && *keyed != fileKeyed) continue;  // the first file decides the key kind
            keyed = fileKeyed;
            DevXmlDocument doc;
            if (!doc.Load(path)) {
                engine::Debug::LogError("DevLayoutReader: sheet file " + path + " could not be read: " + doc.error());
                continue;
            }
            for (const auto& element : doc.root().children) {
                std::string error;
                auto bytes = RecordXmlForm::EncodeRow(element, type, error);
                auto key = KeyText(element);
                std::int32_t id = 0;
                if (bytes && !fileKeyed && !runtime::Int32::TryParse(key.value_or(""), id)) {
                    error = "line " + std::to_string(element.line) + ": id \"" + key.value_or("") + "\" is not an integer";
                    bytes.reset();
                }
                if (bytes && fileKeyed && key.value_or("").size() > 255) {
                    error = "line " + std::to_string(element.line) + ": key longer than 255 bytes";
                    bytes.reset();
                }
                if (!bytes) {
                    engine::Debug::LogError("DevLayoutReader: row <" + element.name + "> of " + type + " in " + path + " is broken (" +
                                            error + "); the rest of the file is dropped");
                    break;
                }
                sheet.rows.push_back({id, fileKeyed ? key.value_or("") : std::string(), types.IndexOf(type), std::move(*bytes)});
            }
        }
        sheet.keyed = keyed.value_or(false);
        // Stable, so the rows of one key keep file order, files in list order.
        std::stable_sort(sheet.rows.begin(), sheet.rows.end(), [&](const Row& a, const Row& b) {
            return sheet.keyed ? a.key < b.key : a.id < b.id;
        });
        sheets.push_back(std::move(sheet));
    }
    Sink out;
    out.Str16(GroupName(settings->group));
    out.U16(static_cast<std::uint16_t>(sheets.size()));
    const std::size_t sheetSlots = out.bytes.size();
    for (std::size_t i = 0; i < sheets.size(); ++i) out.I32(0);
    std::vector<std::vector<std::size_t>> rowSlots(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        out.Patch(sheetSlots + 4 * i, static_cast<std::int32_t>(out.bytes.size()));
        out.Str16(sheets[i].name);
        out.I32(static_cast<std::int32_t>(static_cast<std::uint32_t>(sheets[i].rows.size()) | (sheets[i].keyed ? 0x80000000u : 0u)));
        for (const auto& row : sheets[i].rows) {
            sheets[i].keyed ? out.Str8(row.key) : out.I32(row.id);
            rowSlots[i].push_back(out.bytes.size());
            out.I32(0);
        }
    }
    types.WriteTo(out);
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (std::size_t r = 0; r < sheets[i].rows.size(); ++r)
            out.Patch(rowSlots[i][r], out.Row(sheets[i].rows[r].type, sheets[i].rows[r].message));
    return std::move(out.bytes);
}

}  // namespace zt
