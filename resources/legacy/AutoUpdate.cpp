/*
 * Brings the downloaded resource folder in line with a server manifest, in stages chained by
 * callbacks and coroutines. CheckClientVersion starts the chain: the local manifest is read, then
 * the packaged one, then a check record whose md5 tells whether the server manifest must be
 * fetched. If so, its files are compared with those on the device and the needed ones are
 * downloaded one after another. Update, active while `updating` is set, reports progress, queues
 * the manifest for saving and ends through DoOver. OldInitVersionFile is a separate path that only
 * registers load paths from manifests already on the device.
 */
#include "resources/legacy/AutoUpdate.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_set>

#include "core/AsciiText.h"
#include "core/SafePath.h"
#include "core/UtilFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "resources/loading/WWWPathManager.h"

namespace zt::legacy {

namespace {

namespace fs = std::filesystem;

// The variable exists for the side effect of its initialiser, which registers the reset hook
// during static initialisation.
const bool staticsReset = [] {
    engine::StaticState::AddResetHook([] { AutoUpdate::ResetStatics(); });
    return true;
}();

std::optional<VersionInfo> ParseManifest(const std::string& bytes) {
    VersionInfo manifest;
    if (!manifest.ParseFromString(bytes)) return std::nullopt;
    return manifest;
}

// The index serves the parallel lists of the same manifest, so callers use it for filenames and
// md5s too. The scan is linear and runs once per server file in CheckUF, so its cost grows with
// the product of both lists.
int IndexOf(const VersionInfo& manifest, const std::string& fullPath) {
    for (int i = 0; i < manifest.fullpaths_size(); ++i)
        if (manifest.fullpaths(i) == fullPath) return i;
    return -1;
}

bool ListsPath(const VersionInfo& manifest, const std::string& fullPath) { return IndexOf(manifest, fullPath) >= 0; }

std::string DebugTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own structure and not a buffer shared between threads.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// ---- StaticFunc ---------------------------------------------------------------

void StaticFunc::SetUnDeleteFile(const std::string& path) {
    if (!IsUnDeleteFile(path)) unDeleteFiles.push_back(path);
}

bool StaticFunc::IsUnDeleteFile(const std::string& path) {
    // The comparison is exact, so a protected path must have the form DeletePreviousFiles builds:
    // relative to the download folder, with forward slashes.
    return std::find(unDeleteFiles.begin(), unDeleteFiles.end(), path) != unDeleteFiles.end();
}

void StaticFunc::Clear() { unDeleteFiles.clear(); }

// ---- AutoUpdate -------------------------------------------------------------------

void AutoUpdate::ResetStatics() {
    serverUrl.clear();
    // Clearing the callbacks also releases whatever they captured.
    downloadProgress = nullptr;
    onOver = nullptr;
    onUpdateProgress = nullptr;
    onCheckProgress = nullptr;
    StaticFunc::Clear();
}

std::string AutoUpdate::bytesMD5Value(const std::string& bytes) { return UtilFile::md5(bytes); }

void AutoUpdate::Clear() {
    // Resets the progress state only; manifests already read stay available to GetConfigXmls and
    // GetConfigXmlSheets.
    over = false;
    updating = false;
    needUpdate = false;
    totalFiles = 0;
    doneFiles = 0;
}

const google::protobuf::RepeatedPtrField<std::string>* AutoUpdate::GetConfigXmls() const {
    // The newest source wins: server, then local, then packaged. The pointer refers into that
    // manifest and must not be kept beyond its replacement.
    if (serverManifest) return &serverManifest->xmls();
    if (localManifest) return &localManifest->xmls();
    if (packManifest) return &packManifest->xmls();
    return nullptr;
}

const google::protobuf::RepeatedPtrField<std::string>* AutoUpdate::GetConfigXmlSheets() const {
    if (serverManifest) return &serverManifest->xmlsheets();
    if (localManifest) return &localManifest->xmlsheets();
    if (packManifest) return &packManifest->xmlsheets();
    return nullptr;
}

void AutoUpdate::CheckClientVersion(const std::string& url, std::function<void(float)> checkProgress,
                                    UpdateBar updateProgress, std::function<void()> overCallback) {
    // A second call is ignored while a check runs or after it has ended; its callbacks are not
    // stored and so are not called.
    if (started || over) return;
    started = true;
    serverUrl = url;
    onCheckProgress = std::move(checkProgress);
    onUpdateProgress = std::move(updateProgress);
    onOver = std::move(overCallback);
    WWWPathManager::GetInstance();
    InitVersionFile();
}

void AutoUpdate::InitVersionFile() {
    ResLoader_Micro::GetInstance()->AsynReadBytesByPath(
        WWWPathManager::GetDownLoadDiretory() + ManifestName,
        EndReadBytes([this](const std::string* bytes, runtime::Box) { CB_EndReadVersionFile(bytes); }), {}, false);
}

void AutoUpdate::CB_EndReadVersionFile(const std::string* bytes) {
    if (bytes) {
        // A manifest that does not parse counts as absent.
        localManifest = ParseManifest(*bytes);
        // Hashed as read from the file, for comparison with the check record in CheckVersion.
        if (localManifest) localManifestMd5 = bytesMD5Value(*bytes);
    }
    if (!localManifest && !streamFallbackTried) {
        // Set before the second read because that read reports to this same method; without the
        // flag two failed reads would start each other forever.
        streamFallbackTried = true;
        ResLoader_Micro::GetInstance()->AsynReadBytesByPath(
            WWWPathManager::GetStreamDirectoryName() + ManifestName,
            EndReadBytes([this](const std::string* bytes, runtime::Box) { CB_EndReadVersionFile(bytes); }), {}, false);
        return;
    }
    // Reached with a manifest in hand or after both reads gave none. In the second case the
    // packaged manifest read next may still serve for the comparison.
    StartCoroutine(DecompressFiles());
}

engine::IEnumerator AutoUpdate::DownloadPackManifest(std::optional<VersionInfo>& manifest, std::string* md5) {
    std::string path = WWWPathManager::GetStreamDirectoryName() + ManifestName;
    if (!path.starts_with(LocalScheme)) path = std::string(LocalScheme) + path;
    auto download = std::make_unique<engine::WWW>(path);
    // The wait below captures a raw pointer; the unique_ptr lives in the coroutine frame and so
    // outlasts the wait.
    engine::WWW* current = download.get();
    co_yield engine::WaitUntil([current] { return current->isDone(); });
    // On an error the caller's manifest and md5 keep their values; the update goes on without a
    // packaged manifest.
    if (current->error().empty()) {
        std::string bytes = current->bytes();
        ResLoader_Micro::RemoveImpurity(bytes);
        manifest = ParseManifest(bytes);
        if (manifest && md5) *md5 = bytesMD5Value(bytes);
    }
    download->Dispose();
}

engine::IEnumerator AutoUpdate::DecompressFiles() {
    // Waits for the read to finish, so packManifest is settled before CheckVersion chooses what to
    // compare.
    co_yield DownloadPackManifest(packManifest, &packManifestMd5);
    BegainCheckVersion();
}

void AutoUpdate::BegainCheckVersion() {
    ResLoader_Micro* loader = ResLoader_Micro::GetInstance();
    StartCoroutine(loader->BeginDownload(serverUrl + CheckName + ResLoader_Micro::GetFreshSeed(),
                                         EndDownload([this](engine::WWW* download, runtime::Box) { CheckVersion(download); }),
                                         {}, downloadProgress));
}

void AutoUpdate::Fail(const std::string& reason) {
    engine::Debug::LogError(std::string("AutoUpdate: ") + reason);
    // The caller waits for onOver: a failed update ends like any other, marked failed.
    failed = true;
    // DoOver calls onOver from here, so a caller of Fail must return right after it and not start
    // another stage.
    DoOver();
}

void AutoUpdate::CheckVersion(engine::WWW* download) {
    if (!download || !download->error().empty()) {
        Fail(std::string("the check record could not be downloaded: ") + (download ? download->error() : std::string()));
        return;
    }
    VersionForCheck check;
    if (!check.ParseFromString(download->bytes())) {
        Fail("the check record does not parse");
        return;
    }
    // Kept because DownloadVersionFile compares the manifest against this record's md5 in a later
    // callback.
    serverCheck = check;
    needUpdate = false;
    engine::Debug::Log(std::string("AutoUpdate: local manifest ") + (localManifest ? "present" : "absent") +
                       ", server version " + std::to_string(check.version()) + ", server md5 " + check.md5());
    bool nothingToUpdate = false;
    // The local manifest decides whenever there is one; the packaged one is compared only in its
    // absence.
    if (localManifest)
        nothingToUpdate = check.md5() == localManifestMd5;
    else if (packManifest)
        nothingToUpdate = check.md5() == packManifestMd5;
    if (nothingToUpdate) {
        // With needUpdate false, the next Update skips the saving step and goes straight to
        // DoOver. No file is compared or registered on this path.
        updating = true;
        engine::Debug::Log(std::string("AutoUpdate: nothing to update at ") + std::to_string(engine::Time::time()) + " " + DebugTime());
        return;
    }
    engine::Debug::LogWarning("AutoUpdate: the manifest changed, fetching it");
    needUpdate = true;
    ResLoader_Micro* loader = ResLoader_Micro::GetInstance();
    StartCoroutine(loader->BeginDownload(
        serverUrl + ManifestName + ResLoader_Micro::GetFreshSeed(),
        EndDownload([this](engine::WWW* manifest, runtime::Box) { DownloadVersionFile(manifest); }), {},
        downloadProgress));
}

void AutoUpdate::DownloadVersionFile(engine::WWW* download) {
    if (!download || !download->error().empty()) {
        Fail(std::string("the manifest could not be downloaded: ") + (download ? download->error() : std::string()));
        return;
    }
    // Hashed as received, before RemoveImpurity alters the copy that is parsed.
    const std::string md5 = bytesMD5Value(download->bytes());
    // Only the record's side is lowered, so the comparison relies on bytesMD5Value giving
    // lower-case digits.
    if (md5 != AsciiLower(serverCheck->md5())) {
        Fail(std::string("the manifest's md5 ") + md5 + " differs from the check record's " + serverCheck->md5());
        return;
    }
    // The unaltered bytes are what gets saved later, so that the saved file can match the server's
    // md5 at the next check.
    serverManifestBytes = download->bytes();
    std::string bytes = serverManifestBytes;
    ResLoader_Micro::RemoveImpurity(bytes);
    serverManifest = ParseManifest(bytes);
    if (!serverManifest) {
        Fail("the manifest does not parse");
        return;
    }
    // The four lists are parallel: entry i of each describes one file. Equal lengths let the later
    // stages use any index below the count in all of them without further tests.
    const int count = serverManifest->fullpaths_size();
    if (serverManifest->filenames_size() != count || serverManifest->md5s_size() != count ||
        serverManifest->sizes_size() != count) {
        Fail("the manifest's lists differ in length");
        return;
    }
    totalFiles = 0;
    StartCoroutine(CheckUpdateFiles());
}

engine::IEnumerator AutoUpdate::CheckUpdateFiles() {
    downloadIndexes.clear();
    downloadSizes.clear();
    comparedFiles = 0;
    const int count = serverManifest->fullpaths_size();
    // An empty manifest has no check to start the update with.
    if (count == 0) {
        BeginUpdate();
        co_return;
    }
    int started = 0;
    // This loop only starts the checks. The check that completes the count in comparedFiles starts
    // the update, so nothing follows the loop. With 50 files it pauses after checks 21, 42 and 50.
    for (int i = 0; i < count; ++i) {
        engine::Coroutine check = StartCoroutine(CheckUF(i));
        ++started;
        // Every 21st check and the last are waited for: groups of twenty run without a pause.
        if (started % (CheckGroup + 1) == 0 || i == count - 1) co_yield check;
    }
}

bool AutoUpdate::ExistsIn(const std::string& folder, const std::string& fullPath) const {
    const std::string path = SafePath::Join(folder, fullPath, "AutoUpdate");
    // With an error code, a file system failure reads as "not there" and does not throw; the file
    // is then treated as missing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

void AutoUpdate::AddCheckUpdateIndex(int index, const std::string& name, const std::string& path) {
    // Location 1 stands for the download folder and 2 for the packaged one. The path is registered
    // before the file has arrived, since its place is already known.
    WWWPathManager::GetInstance()->RigisterLoadPath(name, path, 1);
    // Both lists grow together, so their lengths agree and the sizes add up to the bytes of the
    // queued files.
    downloadIndexes.push_back(index);
    downloadSizes.push_back(serverManifest->sizes(index));
}

engine::IEnumerator AutoUpdate::CheckUF(int index) {
    const int count = serverManifest->fullpaths_size();
    // The index is zero-based: index 4 of 20 files reports 5/20, that is 0.25, and the last index
    // reports 1.
    if (onCheckProgress) onCheckProgress(static_cast<float>(index + 1) / static_cast<float>(count));
    const std::string& fullPath = serverManifest->fullpaths(index);
    const std::string& serverName = serverManifest->filenames(index);
    WWWPathManager* paths = WWWPathManager::GetInstance();
    const std::string downloadFolder = WWWPathManager::GetDownLoadDiretory();
    const std::string streamFolder = WWWPathManager::GetStreamDirectoryName();
    // The path comes from the downloaded manifest, so it is tested before it is joined to a folder
    // or registered.
    if (!SafePath::IsSafeName(fullPath)) {
        // Neither registered nor fetched: the update cannot complete.
        engine::Debug::LogError(std::string("AutoUpdate: refused the path \"") + fullPath + "\"");
        failed = true;
    } else if (localManifest) {
        const int at = IndexOf(*localManifest, fullPath);
        // The equal-length test in DownloadVersionFile covers the server manifest only, so the
        // index is checked against each local list before use.
        const bool sameFile = at >= 0 && at < localManifest->md5s_size() && at < localManifest->filenames_size() &&
                              localManifest->md5s(at) == serverManifest->md5s(index);
        if (at < 0) {
            AddCheckUpdateIndex(index, serverName, fullPath);
        } else if (sameFile && ExistsIn(downloadFolder, fullPath)) {
            // The download folder is tried before the packaged one, so a downloaded copy takes
            // precedence when both exist.
            paths->RigisterLoadPath(localManifest->filenames(at), fullPath, 1);
        } else if (sameFile && ExistsIn(streamFolder, fullPath)) {
            paths->RigisterLoadPath(localManifest->filenames(at), fullPath, 2);
        } else {
            // Changed, or unchanged but in neither folder: fetch it.
            AddCheckUpdateIndex(index, at < localManifest->filenames_size() ? localManifest->filenames(at) : serverName,
                                fullPath);
        }
    } else if (packManifest) {
        // Without a local manifest nothing tells which version lies in the download folder, so
        // only an unchanged packaged copy spares a download.
        const int at = IndexOf(*packManifest, fullPath);
        const bool sameFile = at >= 0 && at < packManifest->md5s_size() && at < packManifest->filenames_size() &&
                              packManifest->md5s(at) == serverManifest->md5s(index);
        if (sameFile && ExistsIn(streamFolder, fullPath))
            paths->RigisterLoadPath(packManifest->filenames(at), fullPath, 2);
        else if (at >= 0 && at < packManifest->filenames_size())
            AddCheckUpdateIndex(index, packManifest->filenames(at), fullPath);
        else
            AddCheckUpdateIndex(index, serverName, fullPath);
    } else {
        AddCheckUpdateIndex(index, serverName, fullPath);
    }
    // Refused paths are counted as well; otherwise the total would not be reached and the update
    // would not start.
    ++comparedFiles;
    if (comparedFiles == count) BeginUpdate();
    co_yield nullptr;
}

void AutoUpdate::BeginUpdate() { StartCoroutine(UpdateNewVersion()); }

engine::IEnumerator AutoUpdate::UpdateNewVersion() {
    // No yield stands between this line and the setting of totalFiles below, so Update does not
    // run with one set and the other still missing.
    updating = true;
    totalBytes = 0;
    for (int64_t size : downloadSizes) totalBytes += size;
    engine::Debug::LogError(std::string("AutoUpdate: ") + std::to_string(totalBytes) + " bytes to download, " +
                            std::to_string(downloadIndexes.size()) + " files, " + std::to_string(downloadSizes.size()) +
                            " sizes");
    downloadedBytes = 0;
    // With no file queued totalFiles stays 0, so Update finds nothing outstanding and goes on to
    // the manifest.
    if (downloadIndexes.empty() || totalBytes <= 0) co_return;
    totalFiles = static_cast<int32_t>(downloadIndexes.size());
    // A copy, so the loop does not depend on the member staying unchanged across its waits.
    const std::vector<int> indexes = downloadIndexes;
    ResLoader_Micro* loader = ResLoader_Micro::GetInstance();
    for (int index : indexes) {
        currentFileBytes = serverManifest->sizes(index);
        // Waiting for each download keeps a single one in flight, which is what currentFileBytes
        // describes. The file index travels along as the parameter and comes back in DownloadRes.
        co_yield StartCoroutine(loader->BeginDownload(
            serverUrl + serverManifest->fullpaths(index) + ResLoader_Micro::GetFreshSeed(),
            EndDownload([this](engine::WWW* download, runtime::Box param) { DownloadRes(download, param); }), index,
            downloadProgress));
    }
}

void AutoUpdate::DownloadRes(engine::WWW* download, const runtime::Box& param) {
    const int* index = param.Get<int>();
    // The boxed index is tested before it is used in the manifest's lists. A download that fails
    // here is not counted, as it cannot be tied to a file.
    if (!index || *index < 0 || !serverManifest || *index >= serverManifest->fullpaths_size()) {
        engine::Debug::LogError("AutoUpdate: a download without its file index");
        return;
    }
    const int i = *index;
    // A file that is not kept still counts as done, so the update ends (as failed).
    ++doneFiles;
    currentFileBytes = 0;
    if (!download || !download->error().empty()) {
        engine::Debug::LogError(std::string("AutoUpdate: ") + serverManifest->fullpaths(i) + " failed: " +
                                (download ? download->error() : std::string()));
        failed = true;
        return;
    }
    // The size is compared before the md5, so a truncated body is refused without being hashed.
    const std::string& bytes = download->bytes();
    // Only what the manifest announced is kept.
    if (static_cast<int64_t>(bytes.size()) != serverManifest->sizes(i) ||
        bytesMD5Value(bytes) != AsciiLower(serverManifest->md5s(i))) {
        engine::Debug::LogError(std::string("AutoUpdate: ") + serverManifest->fullpaths(i) + " does not match its md5 and size");
        failed = true;
        return;
    }
    const std::string path = SafePath::Join(WWWPathManager::GetDownLoadDiretory(), serverManifest->fullpaths(i), "AutoUpdate");
    if (path.empty()) {
        failed = true;
        return;
    }
    try {
        std::error_code error;
        // Errors of this call and of the removal are not examined here: if they keep the file from
        // being written, the stream test below catches it.
        fs::create_directories(fs::path(path).parent_path(), error);
        fs::remove(path, error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test because buffered bytes may be written only now, and a full disk
        // would show up only then.
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + path);
        // Counts stored files only, so downloadedBytes ends below totalBytes when a file has
        // failed.
        downloadedBytes += serverManifest->sizes(i);
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string("AutoUpdate: ") + exception.what());
        failed = true;
    }
}

void AutoUpdate::Update() {
    if (!updating) return;
    // With 3 files, progress is reported while doneFiles is 0 to 3. The report at 3 moves it to 4,
    // which ends the reports yet still passes the doneFiles < totalFiles test below.
    if (totalFiles > 0 && doneFiles <= totalFiles) {
        if (onUpdateProgress) onUpdateProgress(doneFiles, totalFiles, downloadedBytes, totalBytes, currentFileBytes);
        // Past the total: the final report goes out once.
        if (doneFiles == totalFiles) doneFiles = totalFiles + 1;
    }
    if (needUpdate) {
        // Waits for the server manifest, for every queued file and for the loader to report its
        // saving as over. The next frame tests again.
        if (!serverManifest || doneFiles < totalFiles || !ResLoader_Micro::GetInstance()->get_saveFileOver()) return;
        if (failed) {
            // Kept as it was, so the next check fetches what is missing.
            engine::Debug::LogError("AutoUpdate: not every file arrived; the manifest is not saved");
        } else {
            // Queued only after all files are stored. A manifest saved earlier would let an old
            // file of the same path pass the md5 comparison in CheckUF as current.
            ResLoader_Micro::GetInstance()->AddSaveToFile(ManifestName, std::move(serverManifestBytes));
            engine::Debug::Log("AutoUpdate: the new manifest is queued for saving");
            // localManifest still holds the previous manifest here, which is what the clean-up
            // compares against.
            DeletePreviousFiles();
        }
        serverManifestBytes.clear();
    }
    DoOver();
}

void AutoUpdate::DeletePreviousFiles() {
    const std::string folder = WWWPathManager::GetDownLoadDiretory();
    std::string root = folder;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::error_code error;
    // Paths are collected before anything is deleted, because it is unspecified whether an
    // iterator still shows entries removed during its walk.
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(root).generic_string());
    // If the old manifest lists a and b and the new one b and c, then a is deleted, b is kept, and
    // a file d listed in neither stays where it is.
    std::unordered_set<std::string> kept, listedBefore;
    if (serverManifest) kept.insert(serverManifest->fullpaths().begin(), serverManifest->fullpaths().end());
    if (localManifest) listedBefore.insert(localManifest->fullpaths().begin(), localManifest->fullpaths().end());
    deletedFiles = 0;
    // Counted in an int: a folder may hold any number of files.
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        const std::string& relative = files[i];
        if (relative == ManifestName || StaticFunc::IsUnDeleteFile(relative) || kept.contains(relative)) continue;
        // Only what the old manifest put there: the site cannot delete anything else.
        if (!listedBefore.contains(relative)) continue;
        // The listed path is joined again through SafePath, and an empty result means it was
        // refused, so nothing is removed.
        const std::string path = SafePath::Join(root, relative, "AutoUpdate");
        std::error_code removeError;
        if (!path.empty() && fs::remove(path, removeError)) ++deletedFiles;
    }
}

void AutoUpdate::DoOver() {
    engine::Debug::Log(std::string("AutoUpdate: over") + (failed ? " (failed)" : ""));
    // The flags are settled before onOver is called, so the callback sees a finished update;
    // clearing `updating` keeps Update from ending it a second time.
    over = true;
    updating = false;
    serverCheck.reset();
    if (onOver) onOver();
    currentFileBytes = 0;
}

// Fills its own pair of manifests, so the state used by CheckClientVersion is not touched. `next`
// is captured by value because the read may end after this call has returned.
void AutoUpdate::OldInitVersionFile(std::function<void()> next) {
    WWWPathManager::GetInstance();
    ResLoader_Micro::GetInstance()->AsynReadBytesByPath(
        WWWPathManager::GetDownLoadDiretory() + ManifestName,
        EndReadBytes([this, next](const std::string* bytes, runtime::Box) {
            if (bytes) oldLocalManifest = ParseManifest(*bytes);
            // Started whether or not the read succeeded; OldRegister handles a missing local
            // manifest.
            StartCoroutine(OldRegister(next));
        }),
        {}, false);
}

engine::IEnumerator AutoUpdate::OldRegister(std::function<void()> next) {
    // No md5 is asked for, since this path compares nothing with the server.
    co_yield DownloadPackManifest(oldPackManifest, nullptr);
    WWWPathManager* paths = WWWPathManager::GetInstance();
    const std::string downloadFolder = WWWPathManager::GetDownLoadDiretory();
    if (!oldLocalManifest) {
        // Without a local manifest all packaged files are registered at location 2. The loop stops
        // at the shorter list because the lengths were not compared for this manifest.
        if (oldPackManifest)
            for (int i = 0; i < oldPackManifest->fullpaths_size() && i < oldPackManifest->filenames_size(); ++i)
                paths->RigisterLoadPath(oldPackManifest->filenames(i), oldPackManifest->fullpaths(i), 2);
    } else {
        for (int i = 0; i < oldLocalManifest->fullpaths_size() && i < oldLocalManifest->filenames_size(); ++i) {
            const std::string& fullPath = oldLocalManifest->fullpaths(i);
            int location = 1;
            // The packaged copy is chosen only when the packaged manifest lists the file and the
            // download folder lacks it. A file found in neither keeps location 1.
            if (oldPackManifest && ListsPath(*oldPackManifest, fullPath) && !ExistsIn(downloadFolder, fullPath))
                location = 2;
            paths->RigisterLoadPath(oldLocalManifest->filenames(i), fullPath, location);
        }
    }
    // Runs even when neither manifest could be read, so the caller's start-up is not held up.
    if (next) next();
}

}  // namespace zt::legacy
