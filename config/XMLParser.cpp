/*
 * Turns XML tables into sorted maps in two stages: Load or LoadXML yields the root element, then
 * ToTextMap or ToIntMap walks its records. Where a key or a field name repeats, the first one
 * counts. The stages report bad records by throwing; the overloads that return bool catch this,
 * log it and leave the map empty.
 */
#include "config/XMLParser.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/LoggerHelper.h"
#include "platform/runtime/Number.h"

namespace zt {

namespace {

// Blank text has to return early, as substr would throw on a start of npos.
std::string Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

// Starts at 1 because child 0 holds the key. Stripping can make two names equal: of "hp_i" and
// "hp_f", both "hp", the earlier field stays.
void AddFields(const DevXmlElement& record, XMLParser::RecordMap& fields, bool stripMarks) {
    for (std::size_t i = 1; i < record.children.size(); ++i) {
        const auto& field = record.children[i];
        std::string name = stripMarks ? XMLParser::StripTypeMark(field.name) : field.name;
        fields.emplace(std::move(name), Trim(field.text));  // emplace keeps the first occurrence
    }
}

void LogFailure(const std::exception& error) { LoggerHelper::Instance()->Except(error); }

}  // namespace

// Cuts one mark at most, so "id_i" becomes "id" and "a_i_s" becomes "a_i". Names under three
// characters are left alone, or "_i" would end up empty.
std::string XMLParser::StripTypeMark(const std::string& fieldName) {
    static constexpr std::array<std::string_view, 6> marks{"_i", "_s", "_f", "_b", "_l", "_d"};
    if (fieldName.size() < 3) return fieldName;
    std::string_view tail(fieldName.data() + fieldName.size() - 2, 2);
    for (auto mark : marks)
        if (tail == mark) return fieldName.substr(0, fieldName.size() - 2);
    return fieldName;
}

std::optional<DevXmlElement> XMLParser::LoadXML(const std::string& text) {
    DevXmlDocument document;
    if (!document.Parse(text)) {
        LogFailure(std::runtime_error("XMLParser: " + document.error()));
        return std::nullopt;
    }
    return document.root();
}

std::optional<DevXmlElement> XMLParser::Load(const std::string& path) {
    DevXmlDocument document;
    // The quiet cases are recognised by the end of the error text, so the two endings below must
    // match the wording of DevXmlDocument; if they drift apart, a missing file gets logged.
    if (!document.Load(path)) {
        // A missing or empty file is simply no table; anything else is worth a log line.
        if (document.error().ends_with("cannot be opened") || document.error().ends_with("empty document")) return std::nullopt;
        LogFailure(std::runtime_error("XMLParser: " + document.error()));
        return std::nullopt;
    }
    return document.root();
}

// A record without children throws here, whereas ToIntMap passes over it.
XMLParser::TextMap XMLParser::ToTextMap(const DevXmlElement& root) {
    TextMap map;
    for (const auto& record : root.children) {
        if (record.children.empty())
            throw std::runtime_error("XMLParser: record <" + record.name + "> at line " + std::to_string(record.line) +
                                     " has no key");
        std::string key = Trim(record.children[0].text);
        if (map.contains(key)) continue;
        // map[key] creates the entry even if no fields follow, so a record with only a key is
        // still found.
        AddFields(record, map[key], false);
    }
    return map;
}

XMLParser::IntMap XMLParser::ToIntMap(const DevXmlElement& root) {
    IntMap map;
    for (const auto& record : root.children) {
        if (record.children.empty()) continue;
        std::int32_t key = 0;
        const std::string keyText = Trim(record.children[0].text);
        // One bad key gives up the whole table, not just its record.
        if (!runtime::Int32::TryParse(keyText, key))
            throw std::runtime_error("XMLParser: key \"" + keyText + "\" at line " + std::to_string(record.children[0].line) +
                                     " is not an integer");
        if (map.contains(key)) continue;
        AddFields(record, map[key], true);
    }
    return map;
}

// The folder is cut before the dot is looked for, so "cfg.d/hero" gives "hero"; only the last
// extension goes, so "cfg/hero.v2.xml" gives "hero.v2". name is set even when the read then
// throws.
XMLParser::TextMap XMLParser::LoadMap(const std::string& path, std::string& name) {
    auto slash = path.find_last_of("/\\");
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    auto root = Load(path);
    if (!root) throw std::runtime_error("XMLParser: no table in \"" + path + "\"");
    return ToTextMap(*root);
}

// A missing file counts as an error here and is logged, because the overload above throws for it.
bool XMLParser::LoadMap(const std::string& path, TextMap& map) {
    try {
        std::string name;
        map = LoadMap(path, name);
        return true;
    } catch (const std::exception& error) {
        LogFailure(error);
        map.clear();
        return false;
    }
}

bool XMLParser::LoadIntMap(const std::string& path, IntMap& map) {
    // Cleared up front because a missing file returns false below without passing through the
    // catch block.
    map.clear();
    try {
        auto root = Load(path);
        if (!root) return false;
        map = ToIntMap(*root);
        return true;
    } catch (const std::exception& error) {
        LogFailure(error);
        map.clear();
        return false;
    }
}

}  // namespace zt
