#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Coroutine.h"
#include "protocol/records/legacy_update.pb.h"
#include "resources/legacy/ResLoader_Micro.h"

namespace zt::legacy {

using pb::legacy::VersionForCheck;
using pb::legacy::VersionInfo;

// Files done, files in total, bytes done, bytes in total, size of the current file.
using UpdateBar = std::function<void(int32_t, int32_t, int64_t, int64_t, int64_t)>;

// Class-wide helpers of the older updater: the paths that are never deleted.
class StaticFunc {
public:
    static void SetUnDeleteFile(const std::string& path);
    static bool IsUnDeleteFile(const std::string& path);
    static void Clear();

private:
    inline static std::vector<std::string> unDeleteFiles;
};

// The older self-contained resource updater: it compares the update site's
// check record with the manifest the client has, downloads every changed
// file into the download folder in list order, verifies each against the
// manifest's MD5 and size, registers where each file loads from, saves the
// new manifest (through the loader's save thread, which the host starts)
// and deletes files the old manifest listed and the new one drops. Nothing
// starts it: a host calls CheckClientVersion. `onOver` runs once at the end,
// also after a failure; `get_failed` then tells which.
class AutoUpdate : public MonoBehaviourSingle<AutoUpdate> {
public:
    static constexpr const char* ManifestName = "versioninfo.bytes";
    static constexpr const char* CheckName = "versioncheck.bytes";
    static constexpr const char* LocalScheme = "file://";
    static constexpr const char* PathName = "versioninfo";
    static constexpr int CheckGroup = 20;

    void CheckClientVersion(const std::string& url, std::function<void(float)> checkProgress, UpdateBar updateProgress,
                            std::function<void()> over);
    bool get_over() const { return over; }
    void set_over(bool value) { over = value; }
    // The update ended without every file in place (a bad check record or
    // manifest, or a file that failed to download, verify or write).
    bool get_failed() const { return failed; }
    void Clear() override;

    const google::protobuf::RepeatedPtrField<std::string>* GetConfigXmls() const;
    const google::protobuf::RepeatedPtrField<std::string>* GetConfigXmlSheets() const;
    static std::string ConvertPathToName() { return PathName; }
    static int filterPath(const VersionInfo* manifest) { return manifest ? manifest->fullpaths_size() : 0; }
    void ProcessNumSize() {}
    void OldInitVersionFile(std::function<void()> next);
    static std::string bytesMD5Value(const std::string& bytes);

    void Update() override;

    // Read-only views for tests and tools.
    const std::optional<VersionInfo>& get_localManifest() const { return localManifest; }
    const std::optional<VersionInfo>& get_serverManifest() const { return serverManifest; }
    const std::optional<VersionInfo>& get_packManifest() const { return packManifest; }
    bool get_needUpdate() const { return needUpdate; }
    bool get_updating() const { return updating; }
    int32_t get_totalFiles() const { return totalFiles; }
    int32_t get_doneFiles() const { return doneFiles; }
    int64_t get_totalBytes() const { return totalBytes; }
    int64_t get_downloadedBytes() const { return downloadedBytes; }
    // How many files the last clean-up deleted.
    int get_deletedFiles() const { return deletedFiles; }

    static void ResetStatics();

private:
    void InitVersionFile();
    void CB_EndReadVersionFile(const std::string* bytes);
    engine::IEnumerator DecompressFiles();
    engine::IEnumerator DownloadPackManifest(std::optional<VersionInfo>& manifest, std::string* md5);
    void BegainCheckVersion();
    void CheckVersion(engine::WWW* download);
    void DownloadVersionFile(engine::WWW* download);
    engine::IEnumerator CheckUpdateFiles();
    engine::IEnumerator CheckUF(int index);
    void AddCheckUpdateIndex(int index, const std::string& name, const std::string& path);
    void BeginUpdate();
    engine::IEnumerator UpdateNewVersion();
    void DownloadRes(engine::WWW* download, const runtime::Box& index);
    void DeletePreviousFiles();
    void DoOver();
    void Fail(const std::string& reason);
    bool ExistsIn(const std::string& folder, const std::string& fullPath) const;

    engine::IEnumerator OldRegister(std::function<void()> next);

    bool over = false;
    std::optional<VersionForCheck> serverCheck;
    std::optional<VersionInfo> localManifest;
    std::string localManifestMd5;
    std::optional<VersionInfo> serverManifest;
    std::optional<VersionInfo> packManifest;
    std::string packManifestMd5;
    std::string serverManifestBytes;
    bool started = false;
    bool updating = false;
    bool needUpdate = false;
    bool failed = false;
    int32_t totalFiles = 0;
    int32_t doneFiles = 0;
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    int64_t currentFileBytes = 0;
    bool streamFallbackTried = false;
    int32_t comparedFiles = 0;
    int deletedFiles = 0;
    std::vector<int> downloadIndexes;
    std::vector<int64_t> downloadSizes;
    std::optional<VersionInfo> oldLocalManifest;
    std::optional<VersionInfo> oldPackManifest;

    inline static std::string serverUrl;
    inline static UpdatePBar downloadProgress;
    inline static std::function<void()> onOver;
    inline static UpdateBar onUpdateProgress;
    inline static std::function<void(float)> onCheckProgress;
};

}  // namespace zt::legacy
