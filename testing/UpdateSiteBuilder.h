#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zt::testing {

// Writes the tree an update site serves (LoopbackHttpServer::ServeFiles):
// {resource version}/{platform folder}/ with the files and the server
// file-list bundle, and the update-control document that announces it.
//   UpdateSiteBuilder site(root, 10000001);
//   site.AddFile("ui/a.bundle", "new A").Write();
//   server.ServeFiles(root.string());
class UpdateSiteBuilder {
public:
    struct Control {
        std::string dataAddr;           // the site's address ("http://127.0.0.1:port/")
        std::string platformKey;        // the client's platform
        int clientVersion = 10000;      // the packaged application version
        int dataVersion = 10000000;     // announced for it
        int clientTop = 10000;          // above clientVersion: an upgrade
        bool optional = true;           // with an upgrade: offered (else forced)
        std::string upgradeAddr;
        std::string copyRes = "0";      // empty: the attribute is left out
        int upgradeSize = 0;
        std::string newsAddr;
    };
    static std::string UpdateControlXml(const Control& control);

    UpdateSiteBuilder(std::filesystem::path root, int dataVersion);
    UpdateSiteBuilder& AddFile(const std::string& name, const std::string& bytes);
    // Listed with this crc and size but not served (or served as it is).
    UpdateSiteBuilder& ListOnly(const std::string& name, uint32_t crc, int32_t size);
    // The list bundle's text replaced (bad JSON), or the bundle replaced by other bytes.
    UpdateSiteBuilder& ListText(std::string json);
    UpdateSiteBuilder& ListBundleBytes(std::string bytes);
    void Write() const;

    // "/{version}/{platform}/{name}", the path a file is requested at.
    std::string PathOf(const std::string& name) const;
    std::string ListPath() const;
    std::string ListJson() const;

    // The older updater's site: a file listed in its manifest under `fullPath`
    // with the MD5 and size of `listed` (by default its own bytes), served
    // unless `served` is false.
    struct LegacyFile {
        std::string fullPath;
        std::string bytes;
        std::optional<std::string> listed;
        bool served = true;
        std::string name;  // the registered name; the path when empty
    };
    UpdateSiteBuilder& AddLegacyFile(LegacyFile file);
    // The manifest's bytes (of these files).
    std::string LegacyManifest() const;
    static std::string LegacyManifest(const std::vector<LegacyFile>& files);
    // Below `folder` of the root: the check record (with the manifest's MD5,
    // or `checkMd5` when given), the manifest and the served files.
    void WriteLegacy(const std::string& folder, int64_t version, std::optional<std::string> checkMd5 = {}) const;

private:
    std::filesystem::path root_;
    int dataVersion_;
    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<std::tuple<std::string, uint32_t, int32_t>> entries_;
    std::vector<LegacyFile> legacyFiles_;
    std::string listText_;
    std::string listBundle_;
    bool listTextSet_ = false;
    bool listBundleSet_ = false;
};

}  // namespace zt::testing
