#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigPathUtility.h"
#include "config/DevXmlDocument.h"
#include "config/RecordXmlForm.h"
#include "testing/ConfigContainerWriter.h"

// Header-only on purpose: it calls into zt_game, which zt_testing does not link.
namespace zt::testing {

// Writes a data set in the development layout (one XML file per object, XML
// files of rows per sheet, the group settings file) and compiles it into
// the two binary containers, so configuration can be authored as XML.
class DevLayoutBuilder {
public:
    explicit DevLayoutBuilder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    // One configuration object; its name is the file name.
    DevLayoutBuilder& Object(const std::string& name, const std::string& typeName, const std::string& xml) {
        auto path = folder_ / "objects" / (name + ".xml");
        Write(path, xml);
        objects_.push_back({path.string(), typeName});
        return *this;
    }
    // Starts a sheet, or goes on with the one of that name; its files follow.
    // One sheet a name: files given for it in two places are numbered on,
    // not written over each other.
    DevLayoutBuilder& Sheet(const std::string& sheetName) {
        for (current_ = 0; current_ < sheets_.size(); ++current_)
            if (sheets_[current_].name == sheetName) return *this;
        sheets_.push_back({sheetName, {}});
        return *this;
    }
    // A file of rows (children of its root element) of the sheet named last.
    DevLayoutBuilder& SheetFile(const std::string& typeName, const std::string& xml) {
        if (sheets_.empty()) throw std::logic_error("SheetFile before Sheet");
        auto& sheet = sheets_[current_];
        auto path = folder_ / "sheets" / (sheet.name + "_" + std::to_string(sheet.files.size()) + ".xml");
        Write(path, xml);
        sheet.files.push_back({path.string(), typeName});
        return *this;
    }

    // The group settings file naming every file written; returns its path.
    std::filesystem::path WriteSettings(const std::string& objectGroup, const std::string& sheetGroup) const {
        std::string xml = "<ConfigGroups>\n  <XmlGroup group=\"" + std::string(ConfigPathUtility::GroupPrefix) + objectGroup + "\">\n";
        for (const auto& o : objects_) xml += "    <XmlFile path=\"" + o.path + "\" type_name=\"" + o.typeName + "\"/>\n";
        xml += "  </XmlGroup>\n  <XmlSheetGroup group=\"" + std::string(ConfigPathUtility::GroupPrefix) + sheetGroup + "\">\n";
        for (const auto& s : sheets_) {
            xml += "    <Sheet sheet_name=\"" + s.name + "\">\n";
            for (const auto& f : s.files) xml += "      <SheetFile file_path=\"" + f.path + "\" type_name=\"" + f.typeName + "\"/>\n";
            xml += "    </Sheet>\n";
        }
        xml += "  </XmlSheetGroup>\n</ConfigGroups>\n";
        auto path = folder_ / "ConfigGroups.xml";
        Write(path, xml);
        return path;
    }

    // Compiles the data set named by a settings file into the two containers;
    // throws on any file that does not read.
    static void Compile(const std::filesystem::path& settingsPath, const std::string& objectGroup,
                        const std::string& sheetGroup, const std::filesystem::path& objectContainer,
                        const std::filesystem::path& sheetContainer) {
        auto settings = ConfigPathUtility::ReadSettings(settingsPath.string());
        if (!settings) throw std::runtime_error("unreadable settings " + settingsPath.string());
        const std::string prefix = ConfigPathUtility::GroupPrefix;
        ObjectContainerBuilder objects(objectGroup);
        for (const auto& group : settings->xmlGroups) {
            if (group.group != prefix + objectGroup) continue;
            for (const auto& file : group.xmlFiles) {
                DevXmlDocument doc = Load(file.path.value_or(""));
                auto name = std::filesystem::path(*file.path).stem().string();
                objects.Add(name, file.typeName.value_or(""), Encode(doc.root(), file.typeName.value_or(""), *file.path));
            }
        }
        SheetContainerBuilder sheets(sheetGroup);
        for (const auto& group : settings->xmlSheetGroups) {
            if (group.group != prefix + sheetGroup) continue;
            for (const auto& sheet : group.sheetFiles) {
                bool started = false;
                for (const auto& file : sheet.files) {
                    DevXmlDocument doc = Load(file.filePath.value_or(""));
                    for (const auto& row : doc.root().children) {
                        const std::string type = file.typeName.value_or("");
                        std::string bytes = Encode(row, type, *file.filePath);
                        const std::string* key = row.Attribute("id");
                        std::string keyText = key ? *key : std::string();
                        if (!key)
                            for (const auto& c : row.children)
                                if (c.name == "id") keyText = c.text;
                        std::int32_t id = 0;
                        const bool numeric = !keyText.empty() && keyText.find_first_not_of("-0123456789") == std::string::npos;
                        if (!started) {
                            numeric ? sheets.IdSheet(sheet.sheetName.value_or("")) : sheets.KeySheet(sheet.sheetName.value_or(""));
                            started = true;
                        }
                        if (numeric) {
                            id = std::stoi(keyText);
                            sheets.Row(id, type, bytes);
                        } else {
                            sheets.Row(keyText, type, bytes);
                        }
                    }
                }
            }
        }
        objects.Build().WriteTo(objectContainer);
        sheets.Build().WriteTo(sheetContainer);
    }

private:
    struct File {
        std::string path, typeName;
    };
    struct SheetFiles {
        std::string name;
        std::vector<File> files;
    };

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static DevXmlDocument Load(const std::string& path) {
        DevXmlDocument doc;
        if (!doc.Load(path)) throw std::runtime_error(doc.error());
        return doc;
    }
    static std::string Encode(const DevXmlElement& e, const std::string& type, const std::string& path) {
        std::string error;
        auto bytes = RecordXmlForm::EncodeRow(e, type, error);
        if (!bytes) throw std::runtime_error(path + ": " + error);
        return *bytes;
    }

    std::filesystem::path folder_;
    std::vector<File> objects_;
    std::vector<SheetFiles> sheets_;
    std::size_t current_ = 0;
};

}  // namespace zt::testing
