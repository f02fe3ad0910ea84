/*
 * Collects the contents of a packaged folder in memory and writes them to disk in one go. The
 * chained setters only record bundles, list entries, version, configurations and scripts; nothing
 * touches the disk until Write. Write then lays the files out, with bundles, list and
 * configurations in the bundle folder and the version record and scripts directly in the streaming
 * folder. The free functions turn entries into JSON and the JSON into a bundle, and can be used
 * without the builder.
 */
#include "testing/PackagedContentBuilder.h"

#include <fstream>
#include <tuple>

#include "core/UtilFile.h"
#include "login/service/ServiceConstants.h"
#include "resources/loading/ResourceConst.h"
#include "resources/update/FileList.h"
#include "resources/update/FileToCRC32.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/UpdateMgr.h"
#include "testing/AssetBundleBuilder.h"

namespace zt::testing {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Truncation replaces an earlier file of the same name, so a shorter text leaves no old tail
    // behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileListJson(const std::vector<std::tuple<std::string, uint32_t, int32_t>>& entries) {
    FileList list;
    for (const auto& [name, crc, size] : entries) list.AddBundleInfo(name, crc, size);
    return list.ToJson();
}

std::string FileListBundle(const std::string& bundleName, const std::string& assetName, const std::string& json) {
    return AssetBundleBuilder(bundleName).AddText("assets/" + assetName + ".txt", json).Bytes();
}

PackagedContentBuilder::PackagedContentBuilder(std::filesystem::path streamingFolder)
    : folder_(std::move(streamingFolder)) {}

PackagedContentBuilder& PackagedContentBuilder::AddBundle(const std::string& name, const std::string& bytes) {
    bundles_.emplace_back(name, bytes);
    // Checksum and size come from the same bytes that Write stores, so list and file agree. Adding
    // a name twice lists it twice, while the later bytes overwrite the earlier file.
    entries_.push_back({name, FileToCRC32::Compute(bytes.data(), bytes.size()), static_cast<int32_t>(bytes.size())});
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::ListMissing(const std::string& name, int32_t size) {
    // No bytes exist here to compute a checksum from, so the entry carries a fixed 1.
    entries_.push_back({name, 1, size});
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::ResVersion(int major, int minor, int patch, int build) {
    version_[0] = major;
    version_[1] = minor;
    version_[2] = patch;
    version_[3] = build;
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::ConfigFiles(const std::string& objects, const std::string& sheets) {
    objects_ = objects;
    sheets_ = sheets;
    configs_ = true;
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::AddScript(const std::string& relativePath, const std::string& text) {
    scripts_.emplace_back(relativePath, text);
    // The line holds the md5 of the text as given, so the listed hash matches the file Write
    // produces.
    scriptLines_.push_back(relativePath + "|" + UtilFile::md5(text));
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::ScriptListLine(const std::string& line) {
    // The line enters the list verbatim and no file is written for it, which lets a test list a
    // script that is absent or has another hash.
    scriptLines_.push_back(line);
    return *this;
}

PackagedContentBuilder& PackagedContentBuilder::WithoutList() {
    list_ = false;
    return *this;
}

std::string PackagedContentBuilder::ResVersionXml(int major, int minor, int patch, int build) {
    const std::string element = ServiceConstants::ResVersionElement;
    // For 1, 0, 0, 3 the element holds <a>1</a><b>0</b><c>0</c><d>3</d>, followed by a newline.
    return "<" + element + "><a>" + std::to_string(major) + "</a><b>" + std::to_string(minor) + "</b><c>" +
           std::to_string(patch) + "</c><d>" + std::to_string(build) + "</d></" + element + ">\n";
}

void PackagedContentBuilder::Write() const {
    const std::filesystem::path bundles = folder_ / ResourceConst::get_BundleFolder();
    std::filesystem::create_directories(bundles);
    for (const auto& [name, bytes] : bundles_) WriteBytes(bundles / name, bytes);
    if (list_) {
        std::vector<std::tuple<std::string, uint32_t, int32_t>> entries;
        for (const Entry& entry : entries_) entries.emplace_back(entry.name, entry.crc, entry.size);
        WriteBytes(bundles / UpdateConst::PackFileListBundle,
                   FileListBundle("packfilelist", UpdateConst::PackFileListAssetName, FileListJson(entries)));
    }
    WriteBytes(folder_ / ServiceConstants::ResVersionFile, resVersionXml());
    if (configs_) {
        const std::filesystem::path conf = bundles / std::string(ResourceConst::ConfFolder);
        // The order matters: index 0 takes the object container and index 1 the sheet container.
        WriteBytes(conf / HotfixManager::ConfigFiles[0], objects_);
        WriteBytes(conf / HotfixManager::ConfigFiles[1], sheets_);
    }
    // Without a line no script list is created. Lines from ScriptListLine alone create the list
    // but no script files.
    if (!scriptLines_.empty()) {
        std::string list;
        for (const std::string& line : scriptLines_) list += line + "\n";
        WriteBytes(folder_ / UpdateMgr::ScriptListName, list);
        for (const auto& [path, text] : scripts_) WriteBytes(folder_ / path, text);
    }
}

}  // namespace zt::testing
