/*
 * Produces the content of an update server: the control XML, a versioned folder of files with its
 * file list, and a legacy folder with a check file and manifest. The Add and List calls gather
 * data in memory; Write and WriteLegacy put it on disk under the root. The two layouts keep
 * separate file collections, so neither writer includes the other's files. Overrides let a list or
 * checksum disagree with the files it describes.
 */
#include "testing/UpdateSiteBuilder.h"

#include <fmt/format.h>

#include "resources/UpdateControl.h"
#include "resources/legacy/AutoUpdate.h"
#include "resources/loading/ResourceConst.h"
#include "resources/update/FileToCRC32.h"
#include "resources/update/UpdateConst.h"
#include "testing/PackagedContentBuilder.h"

namespace zt::testing {

std::string UpdateSiteBuilder::UpdateControlXml(const Control& c) {
    // With client version 2 and top 3, a required upgrade leaves version_info out, while an
    // optional one keeps it. With equal versions it is present either way.
    const bool upgrade = c.clientTop > c.clientVersion;
    const std::string versionInfo =
        upgrade && !c.optional ? std::string()
                               : fmt::format(R"(<version_info client_version="{}" data_version="{}"/>)", c.clientVersion,
                                             c.dataVersion);
    // The leading space belongs to the attribute, so an empty value leaves no gap in the platform
    // element.
    const std::string copyRes = c.copyRes.empty() ? std::string() : fmt::format(R"( copy_res="{}")", c.copyRes);
    // Placeholders are numbered because {1}, the top client version, appears twice. Values go in
    // unescaped, so they must already be valid in an XML attribute.
    return fmt::format(R"(<update_control version="1">
  <public_info control_code="0" data_addr="{0}"/>
  <version_control>
    <available client_top="{1}" check_version="0">{2}</available>
  </version_control>
  <client_download>
    <client_type key="{7}">
      <platform key="{3}" client_version="{1}" ignore="0"{4} addr="{5}" size="{6}" news_addr="{8}"/>
    </client_type>
  </client_download>
</update_control>
)",
                       c.dataAddr, c.clientTop, versionInfo, c.platformKey, copyRes, c.upgradeAddr, c.upgradeSize,
                       UpdateControl::ClientTypeKey, c.newsAddr);
}

UpdateSiteBuilder::UpdateSiteBuilder(std::filesystem::path root, int dataVersion)
    : root_(std::move(root)), dataVersion_(dataVersion) {}

UpdateSiteBuilder& UpdateSiteBuilder::AddFile(const std::string& name, const std::string& bytes) {
    files_.emplace_back(name, bytes);
    // Checksum and size come from the same bytes that Write stores, so this entry matches its
    // file.
    entries_.emplace_back(name, FileToCRC32::Compute(bytes.data(), bytes.size()), static_cast<int32_t>(bytes.size()));
    return *this;
}

UpdateSiteBuilder& UpdateSiteBuilder::ListOnly(const std::string& name, uint32_t crc, int32_t size) {
    // Adds a list entry without a file, or one whose checksum or size differs from a file added
    // under that name.
    entries_.emplace_back(name, crc, size);
    return *this;
}

UpdateSiteBuilder& UpdateSiteBuilder::ListText(std::string json) {
    listText_ = std::move(json);
    // The flag lets an empty text count as an override.
    listTextSet_ = true;
    return *this;
}

UpdateSiteBuilder& UpdateSiteBuilder::ListBundleBytes(std::string bytes) {
    listBundle_ = std::move(bytes);
    listBundleSet_ = true;
    return *this;
}

// Data version 12 and name "a" give /12/, the bundle folder, then /a. The leading slash lets the
// result be appended straight to the root.
std::string UpdateSiteBuilder::PathOf(const std::string& name) const {
    std::string path = "/";
    path += std::to_string(dataVersion_);
    return path + "/" + ResourceConst::get_BundleFolder() + "/" + name;
}

std::string UpdateSiteBuilder::ListPath() const { return PathOf(UpdateConst::ServerFileListBundle); }

std::string UpdateSiteBuilder::ListJson() const { return listTextSet_ ? listText_ : FileListJson(entries_); }

void UpdateSiteBuilder::Write() const {
    for (const auto& [name, bytes] : files_) WriteBytes(root_.string() + PathOf(name), bytes);
    // Ready bundle bytes win over a list text, and a list text wins over the gathered entries.
    WriteBytes(root_.string() + ListPath(),
               listBundleSet_ ? listBundle_ : FileListBundle("filelist", UpdateConst::FileListAssetName, ListJson()));
}

UpdateSiteBuilder& UpdateSiteBuilder::AddLegacyFile(LegacyFile file) {
    legacyFiles_.push_back(std::move(file));
    return *this;
}

std::string UpdateSiteBuilder::LegacyManifest() const { return LegacyManifest(legacyFiles_); }

std::string UpdateSiteBuilder::LegacyManifest(const std::vector<LegacyFile>& files) {
    legacy::VersionInfo manifest;
    for (const LegacyFile& file : files) {
        // MD5 and size describe the listed bytes when they are given, while WriteLegacy still
        // stores the real ones; this is how a download that fails its check is set up.
        const std::string& listed = file.listed ? *file.listed : file.bytes;
        manifest.add_filenames(file.name.empty() ? file.fullPath : file.name);
        manifest.add_fullpaths(file.fullPath);
        manifest.add_md5s(legacy::AutoUpdate::bytesMD5Value(listed));
        manifest.add_sizes(static_cast<int32_t>(listed.size()));
    }
    return manifest.SerializeAsString();
}

void UpdateSiteBuilder::WriteLegacy(const std::string& folder, int64_t version, std::optional<std::string> checkMd5) const {
    const std::string base = root_.string() + "/" + folder + "/";
    const std::string manifest = LegacyManifest();
    legacy::VersionForCheck check;
    check.set_version(version);
    // By default the checksum covers the very string written as the manifest below, so the two
    // agree unless the caller passes another value.
    check.set_md5(checkMd5 ? *checkMd5 : legacy::AutoUpdate::bytesMD5Value(manifest));
    WriteBytes(base + legacy::AutoUpdate::CheckName, check.SerializeAsString());
    WriteBytes(base + legacy::AutoUpdate::ManifestName, manifest);
    for (const LegacyFile& file : legacyFiles_)
        if (file.served) WriteBytes(base + file.fullPath, file.bytes);
}

}  // namespace zt::testing
