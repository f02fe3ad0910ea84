#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

// Entries of the development layout's group settings file. An absent
// attribute reads as no value.
struct XmlData {
    std::optional<std::string> comments;
    std::optional<std::string> path;
    std::optional<std::string> typeName;
    std::optional<std::string> codePath;
};

struct XmlGroupSettings {
    std::optional<std::string> comments;
    std::optional<std::string> group;
    std::vector<XmlData> xmlFiles;
};

struct XmlSheetFile {
    std::optional<std::string> filePath;
    std::optional<std::string> typeName;
    std::optional<std::string> codePath;
};

struct XmlSheetData {
    std::optional<std::string> comments;
    std::optional<std::string> sheetName;
    std::vector<XmlSheetFile> files;
};

struct XmlSheetGroupSettings {
    std::optional<std::string> comments;
    std::optional<std::string> group;
    std::vector<XmlSheetData> sheetFiles;
};

struct GameConfigGroupsSettings {
    std::vector<XmlGroupSettings> xmlGroups;
    std::vector<XmlSheetGroupSettings> xmlSheetGroups;
};

// Reads the group settings file once and finds groups in it by name.
class ConfigPathUtility {
public:
    // Relative to the working directory, as every path in the file is.
    static constexpr const char* DefaultSettingsPath = "ConfigData/ConfigGroups.xml";
    // Prefix of the group names in the file; the readers strip it again.
    static constexpr const char* GroupPrefix = "group:";

    // Loads unless already loaded; any failure leaves the settings absent without a message.
    static void LoadFromDetailConfig();
    static const XmlGroupSettings* GetXmlGroupSettingsByName(const std::string& name);
    static const XmlSheetGroupSettings* GetXmlSheetGroupSettingsByName(const std::string& name);

    // Reads a settings document; nothing when it is malformed or its root is not ConfigGroups.
    static std::optional<GameConfigGroupsSettings> ReadSettings(const std::string& path);

    static const std::string& settingsPath();
    static void SetSettingsPath(std::string path);
    static const GameConfigGroupsSettings* settings();
};

}  // namespace zt
