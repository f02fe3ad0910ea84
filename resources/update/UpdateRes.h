#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "resources/update/FileList.h"

namespace zt {

// The end of a resource pass: success and a code.
using VOIDDeglate = std::function<void(bool, int32_t)>;

// Downloads the new and changed files of the server list, four at a time,
// each into its slot's temporary file and then by rename into the local
// folder, and keeps the local list: saved every 50 finished files and at
// the end, so an interrupted pass resumes at file level.
class UpdateRes : public engine::MonoBehaviour {
public:
    static constexpr int downLoadSlotCount = 4;
    static constexpr uint64_t mobileDataPromptSize = 5120000;
    static constexpr int SaveEvery = 50;
    // A transfer that receives nothing for this long (real time) fails.
    static constexpr float StallSeconds = 30.0f;

    VOIDDeglate onUpdateEnd;
    BundleInfoList downLoadList;
    BundleInfoList removedList;
    BundleInfoList failedList;
    int downLoadCount = 0;
    uint32_t downLoadedCount = 0;
    int unsavedCount = 0;
    // Summed in 64 bits: a pass above 4 GiB must still ask for consent.
    uint64_t totalSize = 0;
    uint64_t downLoadedSize = 0;

    void BeginUpdateRes(std::unique_ptr<FileList>& local, const FileList* server, VOIDDeglate callback);
    void ContinueDownLoad();
    static void SaveFileList();
    void ClearAllCache();
    void OnDestroy() override;

    std::string CachePath();
    std::string SlotFile(int slot);
    bool isDownLoading() const;
    bool fullDownLoading() const;
    int downLoadIndex() const;
    const std::array<std::shared_ptr<BundleInfo>, downLoadSlotCount>& downLoadingDataInfoArray() const { return slots_; }

private:
    void TryContinueDownLoad();
    void DoUpdateSelf();
    engine::IEnumerator WWWDownLoad(std::string name, std::string temporaryFile, int slot);
    // Body checked against the entry, then temporary file and rename; false (logged) on any failure.
    bool StoreFile(const BundleInfo& entry, const std::string& body, const std::string& temporaryFile);
    void FileDownLoaded(int slot, bool success);
    void DownloadResEnd();
    void EndPass(bool success, int32_t code);

    std::string cachePath_;
    std::array<std::shared_ptr<BundleInfo>, downLoadSlotCount> slots_;
    bool ended_ = false;
};

}  // namespace zt
