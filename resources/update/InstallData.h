#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "resources/update/FileList.h"
#include "resources/update/UpdateMessageType.h"

namespace zt {

struct CopyDataInfo {
    CopyDataInfo(std::string src, std::string dst) : srcPath(std::move(src)), dstPath(std::move(dst)) {}
    std::string srcPath;
    std::string dstPath;
};

// Makes a freshly installed or upgraded application usable: removes
// downloaded files the package now supplies, merges the packaged list into
// the local list, copies the packaged configuration out and records both
// versions. A package whose list names a file it lacks (or that has no
// readable list) installs as a mini client, with resource version 0.
class InstallData : public engine::MonoBehaviour {
public:
    using VOIDDeglate = std::function<void()>;
    // The deletion pass shows progress only above this many local files.
    static constexpr size_t ProgressFileCount = 1000;

    VOIDDeglate onInstallEnd;
    UpdateAction onCopyDone;
    std::unique_ptr<FileList> packFileList;
    std::unique_ptr<FileList> localFileList;
    std::vector<CopyDataInfo> copyList;

    void BeginInstall();
    // Copies the packaged files missing from the local folder, then calls `action`.
    static engine::IEnumerator CopyStreamingFileToLocal(InstallData* component, UpdateAction action);
    void ActionCallBack();
    void OnDestroy() override { onInstallEnd = nullptr; }
    void LoadLocalFileList();
    void SaveFileList();
    void MiniClientCopyEnd();
    void FullClientCopyEnd();
    void ActionEnd(bool mini) { mini ? MiniClientCopyEnd() : FullClientCopyEnd(); }
    engine::IEnumerator CopyStreamingFile();
    // The path with the local folder replaced by the packaged one exists.
    static bool StreamingExits(const std::string& path);
    // True only when the device reports its free card space and it is below
    // `SDCardMinFreeBytes`; a device that reports none (0 or less) is not
    // taken to be full.
    static constexpr long long SDCardMinFreeBytes = 100ll << 20;
    static bool SDCardNotEnoughSpace();
    static std::string PackFileListAddress();

private:
    engine::IEnumerator CopyAllFile2();
    engine::IEnumerator LoadStreamingFileList(bool progressShown);
    engine::IEnumerator MergeFileList(bool progressShown);
    engine::IEnumerator ActionCallBackAsync();
    void EndInstall(int resVersion);
};

}  // namespace zt
