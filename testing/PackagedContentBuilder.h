#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

// Writes the packaged (streaming) folder the start-up update installs from:
// bundles with the packaged list (checksum and size computed), the version
// record, the two configuration files and the script list with its files.
//   PackagedContentBuilder pack(engine::Application::streamingAssetsPath());
//   pack.AddBundle("ui/a.bundle", "A").ResVersion(1, 0, 0, 3).Write();
class PackagedContentBuilder {
public:
    explicit PackagedContentBuilder(std::filesystem::path streamingFolder);

    PackagedContentBuilder& AddBundle(const std::string& name, const std::string& bytes);
    // An entry of the packaged list whose file the package lacks.
    PackagedContentBuilder& ListMissing(const std::string& name, int32_t size = 1);
    PackagedContentBuilder& ResVersion(int major, int minor, int patch, int build);
    // Both configuration files, with these contents.
    PackagedContentBuilder& ConfigFiles(const std::string& objects, const std::string& sheets);
    // The script list's lines and the files they name ("path|md5").
    PackagedContentBuilder& AddScript(const std::string& relativePath, const std::string& text);
    PackagedContentBuilder& ScriptListLine(const std::string& line);
    // The packaged list is left out (the package is a mini client).
    PackagedContentBuilder& WithoutList();

    void Write() const;
    static std::string ResVersionXml(int major, int minor, int patch, int build);
    std::string resVersionXml() const { return ResVersionXml(version_[0], version_[1], version_[2], version_[3]); }

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        int32_t size = 0;
    };
    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::string>> bundles_;
    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, std::string>> scripts_;
    std::vector<std::string> scriptLines_;
    std::string objects_;
    std::string sheets_;
    bool configs_ = false;
    bool list_ = true;
    int version_[4] = {1, 0, 0, 0};
};

// A file list's text (JSON) from entries of name, crc and size.
std::string FileListJson(const std::vector<std::tuple<std::string, uint32_t, int32_t>>& entries);
// The bundle carrying a list as its one text asset.
std::string FileListBundle(const std::string& bundleName, const std::string& assetName, const std::string& json);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zt::testing
