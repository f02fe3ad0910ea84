#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/DevXmlDocument.h"

namespace zt {

// Reads small hand-written XML tables: each child of the root is a record
// whose first child holds the key and whose further children are its fields.
class XMLParser {
public:
    using RecordMap = std::map<std::string, std::string>;
    using TextMap = std::map<std::string, RecordMap>;
    using IntMap = std::map<std::int32_t, RecordMap>;

    // Nothing for a missing or empty file.
    static std::optional<DevXmlElement> Load(const std::string& path);
    // Nothing on a parse error, which goes to the file logger.
    static std::optional<DevXmlElement> LoadXML(const std::string& text);

    // name = file name of path without folder and extension; throws on a failed read.
    static TextMap LoadMap(const std::string& path, std::string& name);
    static bool LoadMap(const std::string& path, TextMap& map);
    static bool LoadIntMap(const std::string& path, IntMap& map);

    // Type marks of the table format cut from field names of integer tables.
    static std::string StripTypeMark(const std::string& fieldName);

private:
    static TextMap ToTextMap(const DevXmlElement& root);
    static IntMap ToIntMap(const DevXmlElement& root);
};

}  // namespace zt
