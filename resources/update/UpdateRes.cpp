/*
 * Works out which files differ between the local and the server list and fetches them through a
 * small set of slots. BeginUpdateRes fills the queue and weighs its size, and may first wait for
 * the player's consent. DoUpdateSelf then hands queue entries to free slots, each running one
 * WWWDownLoad coroutine. A finished transfer goes through StoreFile to FileDownLoaded, which frees
 * the slot and calls DoUpdateSelf again, so finished files drive the loop. The pass is over when
 * queue and slots are both empty, or when the network is lost, and EndPass reports it once.
 */
#include "resources/update/UpdateRes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/SafePath.h"
#include "core/services/ServiceConf.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourceConst.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/UpdateController.h"
#include "resources/update/UpdateUIController.h"

namespace zt {

namespace {

bool NoNetwork() {
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

// Written whole to a temporary file beside the target, then renamed over it.
bool WriteAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the test so that a full disk shows up here and not in the destructor. The
        // inner block closes the stream before the rename, which some systems refuse on an open
        // file.
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

std::string UpdateRes::CachePath() {
    if (cachePath_.empty()) cachePath_ = engine::Application::persistentDataPath() + "/" + UpdateConst::CacheFolderName;
    return cachePath_;
}

std::string UpdateRes::SlotFile(int slot) { return runtime::Format(UpdateConst::CacheFileFormat, CachePath(), slot); }

bool UpdateRes::isDownLoading() const {
    for (const auto& slot : slots_)
        if (slot) return true;
    return false;
}

// An empty slot pointer means free, so "full" is every pointer set. DoUpdateSelf stops handing out
// work at that point and is called again when a slot empties.
bool UpdateRes::fullDownLoading() const {
    for (const auto& slot : slots_)
        if (!slot) return false;
    return true;
}

// The lowest free slot, or -1 when all are taken: with slots 0 and 1 busy and 2 free it gives 2.
int UpdateRes::downLoadIndex() const {
    for (int i = 0; i < downLoadSlotCount; ++i)
        if (!slots_[i]) return i;
    return -1;
}

void UpdateRes::BeginUpdateRes(std::unique_ptr<FileList>& local, const FileList* server, VOIDDeglate callback) {
    UpdateUIController::Show(UpdateMessageType::UpdatingRes);
    onUpdateEnd = std::move(callback);
    ended_ = false;
    // A first run has no local list; an empty one stands in so that GetDiff has something to
    // compare with.
    if (!local) local = std::make_unique<FileList>();
    FileList::GetDiff(&downLoadList, &removedList, local.get(), server);
    TryContinueDownLoad();
}

void UpdateRes::TryContinueDownLoad() {
    for (const auto& entry : downLoadList)
        if (entry) totalSize += static_cast<uint32_t>(entry->size);
    // Space is checked before the network prompt. In both prompts nothing is downloaded until the
    // second action calls ContinueDownLoad, which does not test space or network again.
    if (!UpdateController::EnoughSpace(totalSize)) {
        UpdateUIController::Show(UpdateMessageType::NotEnoughSpace,
                                 {UpdateController::QuitAction(), UpdateAction([this] { ContinueDownLoad(); })});
    } else if (engine::Application::internetReachability() ==
                   engine::NetworkReachability::ReachableViaCarrierDataNetwork &&
               totalSize > mobileDataPromptSize) {
        // The size must go in as int64_t, at index 2: NumberAt reads no other number type and
        // would give 0. The limit itself does not prompt: 5120000 bytes start at once, 5120001
        // ask.
        UpdateUIController::Show(UpdateMessageType::UpdateOverSize,
                                 {UpdateController::QuitAction(), UpdateAction([this] { ContinueDownLoad(); }),
                                  static_cast<int64_t>(totalSize)});
    } else {
        ContinueDownLoad();
    }
}

void UpdateRes::ContinueDownLoad() {
    if (downLoadList.empty()) return DownloadResEnd();
    // Fixed before the queue shrinks, as the total for the progress display. It is at least 1
    // here, which keeps the division in SetDownLoadInfo away from zero.
    downLoadCount = static_cast<int>(downLoadList.size());
    DoUpdateSelf();
}

void UpdateRes::DoUpdateSelf() {
    // Once a pass has ended, a late call must neither start transfers nor save again.
    if (ended_) return;
    if (unsavedCount >= SaveEvery) {
        unsavedCount = 0;
        SaveFileList();
    }
    ClearAllCache();
    // An empty queue alone is not the end: up to four files may still be in transfer, and each of
    // them comes back here through FileDownLoaded.
    if (downLoadList.empty() && !isDownLoading()) {
        SaveFileList();
        return DownloadResEnd();
    }
    std::error_code error;
    std::filesystem::create_directories(CachePath(), error);
    if (!std::filesystem::is_directory(CachePath(), error)) {
        // Nothing could ever be stored: fail what is left rather than wait.
        engine::Debug::LogError("UpdateRes: the temporary folder " + CachePath() + " cannot be made");
        for (auto& entry : downLoadList)
            if (entry) failedList.push_back(entry);
        downLoadList.clear();
        // Transfers still running are left to finish; the last one to report finds queue and slots
        // empty and ends the pass above.
        if (!isDownLoading()) {
            SaveFileList();
            DownloadResEnd();
        }
        return;
    }
    while (!downLoadList.empty()) {
        if (fullDownLoading()) return;
        const int slot = downLoadIndex();
        if (slot < 0) {
            engine::Debug::Log("UpdateRes: no free download slot");
            return;
        }
        std::shared_ptr<BundleInfo> entry = downLoadList.front();
        downLoadList.erase(downLoadList.begin());
        if (!entry) continue;
        // The slot is taken before the coroutine starts, because WWWDownLoad looks for its entry
        // there first and StoreFile reads it from there.
        slots_[slot] = entry;
        StartCoroutine(WWWDownLoad(entry->name, SlotFile(slot), slot));
    }
}

engine::IEnumerator UpdateRes::WWWDownLoad(std::string name, std::string temporaryFile, int slot) {
    if (!slots_[slot]) {
        engine::Debug::LogError("UpdateRes: slot " + std::to_string(slot) + " holds no file");
        // Waiting a frame before reporting keeps FileDownLoaded, and the DoUpdateSelf it calls,
        // out of the loop that is still starting this coroutine.
        co_yield nullptr;
        FileDownLoaded(slot, false);
        co_return;
    }
    // The name comes from the server list and goes into both an address and a local path, so it is
    // checked before either is built.
    if (!SafePath::IsSafeName(name)) {
        engine::Debug::LogError("UpdateRes: refused the file name \"" + name + "\" of the server list");
        co_yield nullptr;
        FileDownLoaded(slot, false);
        co_return;
    }
    const std::string address = runtime::Format(UpdateConst::DownloadAddressFormat,
                                                services::ServiceConf().DataPath(), ResourceConst::get_BundleFolder(), name);
    auto download = std::make_unique<engine::WWW>(address);
    long long received = 0;
    float lastProgress = engine::Time::realtimeSinceStartup();
    bool stalled = false;
    // The limit runs from the last change in the byte count, not from the start: a slow transfer
    // that keeps moving may take as long as it needs. If the last byte comes at 10 s, the transfer
    // fails on the first frame after 40 s.
    while (!download->isDone()) {
        co_yield nullptr;
        // Asked again after the frame, so a transfer that has just completed is not taken for a
        // stalled one.
        if (download->isDone()) break;
        if (download->bytesDownloaded() != received) {
            received = download->bytesDownloaded();
            lastProgress = engine::Time::realtimeSinceStartup();
        } else if (engine::Time::realtimeSinceStartup() - lastProgress > StallSeconds) {
            download->Dispose();
            stalled = true;
            break;
        }
    }
    // Counts successes and failures alike, and before FileDownLoaded, whose call to DoUpdateSelf
    // compares it with SaveEvery: the 50th finished transfer triggers the save.
    ++unsavedCount;
    const std::string error = stalled ? std::string("no data for 30 seconds") : download->error();
    if (error.empty()) {
        const bool stored = StoreFile(*slots_[slot], download->bytes(), temporaryFile);
        // The body is released before FileDownLoaded starts the next transfer, so the two are not
        // held in memory together.
        download.reset();
        FileDownLoaded(slot, stored);
        co_return;
    }
    download.reset();
    // With a network the fault is this one file's: it goes on the failed list and the pass
    // continues.
    if (!NoNetwork()) {
        engine::Debug::LogWarning("UpdateRes: " + address + " failed: " + error);
        FileDownLoaded(slot, false);
        co_return;
    }
    // The network is gone: the pass ends here. What finished so far is kept.
    engine::Debug::LogWarning("UpdateRes: " + address + " failed without network: " + error);
    // Saved before the callback runs. Transfers in the other slots are then stopped; their files
    // are not entered in the local list.
    SaveFileList();
    EndPass(false, UpdateController::FilesFailed);
    StopAllCoroutines();
}

bool UpdateRes::StoreFile(const BundleInfo& entry, const std::string& body, const std::string& temporaryFile) {
    // The only check a body gets: the list's crc is published, not computed here.
    if (body.size() != static_cast<size_t>(static_cast<uint32_t>(entry.size))) {
        engine::Debug::LogWarning("UpdateRes: " + entry.name + " arrived with " + std::to_string(body.size()) +
                                  " bytes, the list says " + std::to_string(entry.size));
        return false;
    }
    const std::string destination = SafePath::Join(UpdateController::get_localFolder(), entry.name, "UpdateRes");
    if (destination.empty()) return false;
    {
        std::ofstream out(temporaryFile, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        out.flush();
        if (!out) {
            engine::Debug::LogWarning("UpdateRes: writing " + entry.name + " to " + temporaryFile + " failed");
            return false;
        }
    }
    std::error_code error;
    // The error of this call is overwritten by the rename, which fails by itself if the folder is
    // missing. A rename works only within one file system, so the temporary and local folders must
    // share one.
    std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), error);
    // A rename replaces the old file in one step: there is never a moment without it.
    std::filesystem::rename(temporaryFile, destination, error);
    if (error) {
        engine::Debug::LogWarning("UpdateRes: moving " + entry.name + " into place failed: " + error.message());
        return false;
    }
    return true;
}

void UpdateRes::FileDownLoaded(int slot, bool success) {
    if (slot < 0 || slot >= downLoadSlotCount || !slots_[slot]) {
        engine::Debug::LogError("UpdateRes: a finished download names slot " + std::to_string(slot) + ", which is empty");
        return;
    }
    // Holds its own reference, since the slot is cleared below while the entry is still in use.
    std::shared_ptr<BundleInfo> entry = slots_[slot];
    // Failed files count too, so the progress display reaches its end even when some are missing.
    downLoadedSize += static_cast<uint32_t>(entry->size);
    ++downLoadedCount;
    if (success) {
        // Entered only after StoreFile has moved the file into place, so a saved list does not
        // claim a file that failed.
        BundleInfo* local = UpdateController::get_instance()->get_LocaFileList()->AddBundleInfo(entry->name, entry->crc,
                                                                                                 entry->size);
        local->isStream = false;
    } else {
        engine::Debug::LogWarning("UpdateRes: " + entry->name + " was not updated");
        failedList.push_back(entry);
    }
    // Must come before DoUpdateSelf, which would otherwise see the slot as busy and neither refill
    // it nor end the pass.
    slots_[slot].reset();
    UpdateUIController::SetDownLoadInfo(downLoadedCount, downLoadCount, downLoadedSize, totalSize);
    DoUpdateSelf();
}

void UpdateRes::DownloadResEnd() {
    // One failed file makes the whole pass a failure, though the others stay stored and listed.
    // The code depends on the network at this moment, not when the file failed.
    if (!failedList.empty()) return EndPass(false, NoNetwork() ? UpdateController::NoNetwork : UpdateController::FilesFailed);
    EndPass(true, 0);
}

void UpdateRes::EndPass(bool success, int32_t code) {
    if (ended_) return;
    // Set before the callback, so that calls made from within it cannot report the end a second
    // time.
    ended_ = true;
    engine::Debug::Log("UpdateRes: pass ended, " + std::to_string(downLoadedCount - failedList.size()) + " of " +
                       std::to_string(downLoadCount) + " files downloaded, " + std::to_string(failedList.size()) +
                       " failed");
    if (onUpdateEnd) onUpdateEnd(success, code);
}

void UpdateRes::SaveFileList() {
    const std::string path = UpdateController::get_localFileListPath();
    try {
        const FileList* list = UpdateController::get_instance()->get_LocaFileList();
        std::error_code error;
        std::filesystem::create_directories(UpdateController::get_localFolder(), error);
        // Thrown only to reach the handler below: a list that cannot be saved is logged and the
        // pass goes on.
        if (!WriteAtomically(path, list->ToJson())) throw std::runtime_error("the write failed");
        engine::Debug::Log("UpdateRes: file list saved with " + std::to_string(list->bundleList.size()) + " entries");
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning("UpdateRes: saving " + path + " failed: " + exception.what());
    }
}

void UpdateRes::ClearAllCache() {
    for (int slot = 0; slot < downLoadSlotCount; ++slot) {
        // A busy slot's file is written and moved within one frame; none lies about between.
        std::error_code error;
        // Removing a file that does not exist is no error here, so the warning means a file that
        // is really stuck.
        std::filesystem::remove(SlotFile(slot), error);
        if (error) engine::Debug::LogWarning("UpdateRes: " + SlotFile(slot) + " cannot be deleted: " + error.message());
    }
}

void UpdateRes::OnDestroy() {
    downLoadList.clear();
    removedList.clear();
    failedList.clear();
    onUpdateEnd = nullptr;
}

}  // namespace zt
