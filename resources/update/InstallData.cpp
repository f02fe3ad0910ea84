#include "resources/update/InstallData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SafePath.h"
#include "core/services/DeviceFiles.h"
#include "core/services/ServiceConf.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/WWW.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"
#include "resources/loading/WWWPathManager.h"
#include "resources/update/ClientVersion.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/UpdateController.h"
#include "resources/update/UpdateUIController.h"

namespace zt {

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The packaged list read from its bundle; none (logged) when it cannot be had.
std::unique_ptr<FileList> ReadPackList(engine::WWW& download, bool& unreadable) {
    unreadable = false;
    std::shared_ptr<engine::AssetBundle> bundle = download.assetBundle();
    if (!download.error().empty() || !bundle) {
        engine::Debug::LogWarning("InstallData: the packaged file list cannot be read: " +
                                  (download.error().empty() ? std::string("not a bundle") : download.error()));
        return nullptr;
    }
    auto asset = bundle->LoadAsset<engine::TextAsset>(UpdateConst::PackFileListAssetName);
    std::unique_ptr<FileList> list;
    if (!asset) {
        engine::Debug::LogWarning("InstallData: the packaged file-list bundle holds no list");
    } else {
        try {
            list = FileList::FromJson(asset->text());
        } catch (const std::exception& exception) {
            unreadable = true;
            engine::Debug::LogWarning(std::string("InstallData: the packaged file list does not read: ") + exception.what());
        }
    }
    bundle->Unload(false);
    return list;
}

}  // namespace

std::string InstallData::PackFileListAddress() {
    return WWWPathManager::GetInstance()->GetStreamingAssets() + UpdateConst::PackFileListBundle;
}

bool InstallData::SDCardNotEnoughSpace() {
    const long long free = services::DeviceFiles().GetSDFreeSize();
    return free > 0 && free < SDCardMinFreeBytes;
}

bool InstallData::StreamingExits(const std::string& path) {
    if (path.empty()) return false;
    return services::DeviceFiles().AssetFileExist(
        ReplaceAll(path, UpdateController::get_localFolder(), ResourcePath::streamingBundlePath()));
}

void InstallData::BeginInstall() {
    UpdateUIController::Show(UpdateMessageType::Install);
    StartCoroutine(CopyAllFile2());
}

engine::IEnumerator InstallData::CopyAllFile2() {
    UpdateController::UpdateLog("InstallData: install begins");
    std::vector<std::string> files;
    services::DeviceFiles().GetAllFilesByRecursion2(files, UpdateController::get_localFolder());
    UpdateController::UpdateLog("InstallData: " + std::to_string(files.size()) + " local files");
    bool progressShown = false;
    for (size_t i = 0; i < files.size(); ++i) {
        if (StreamingExits(files[i])) {
            std::error_code error;
            std::filesystem::remove(files[i], error);
        }
        if (i % 200 == 0 && files.size() > ProgressFileCount) {
            UpdateUIController::SetProgress(static_cast<float>(i) / static_cast<float>(files.size()) * 0.5f);
            progressShown = true;
            co_yield nullptr;
        }
    }
    if (progressShown) UpdateUIController::SetProgress(0.5f);
    engine::Debug::Log("InstallData: reading the packaged file list");
    co_yield LoadStreamingFileList(progressShown);
    UpdateController::UpdateLog("InstallData: install ends");
}

engine::IEnumerator InstallData::LoadStreamingFileList(bool progressShown) {
    auto download = std::make_unique<engine::WWW>(PackFileListAddress());
    while (!download->isDone()) co_yield nullptr;
    bool unreadable = false;
    std::unique_ptr<FileList> list = ReadPackList(*download, unreadable);
    download.reset();
    if (!list) {
        MiniClientCopyEnd();
        co_return;
    }
    packFileList = std::move(list);
    LoadLocalFileList();
    co_yield MergeFileList(progressShown);
}

engine::IEnumerator InstallData::MergeFileList(bool progressShown) {
    engine::Debug::Log("InstallData: merging the packaged file list");
    BundleInfoList diff;
    const bool mini = FileList::GetStreamingAssetsDiff(&diff, localFileList, packFileList.get());
    if (diff.empty()) {
        ActionEnd(mini);
        co_return;
    }
    for (size_t i = 0; i < diff.size(); ++i) {
        BundleInfo* entry = localFileList->AddBundleInfo(diff[i]->name, diff[i]->crc, diff[i]->size);
        entry->isStream = diff[i]->isStream;
        if (i % 100 == 0) {
            const float p = static_cast<float>(i) / static_cast<float>(diff.size());
            UpdateUIController::SetProgress(progressShown ? p * 0.5f + 0.5f : p);
            co_yield nullptr;
        }
    }
    UpdateUIController::SetProgress(1.0f);
    SaveFileList();
    ActionEnd(mini);
}

void InstallData::EndInstall(int resVersion) {
    ClientVersion::set_AppVersion(services::ServiceConf().PackAppVersionInt());
    HotfixManager::CopyConfToPersistentData();
    ClientVersion::set_ResVersion(resVersion);
}

void InstallData::FullClientCopyEnd() {
    engine::Debug::Log("InstallData: full client installed");
    EndInstall(services::ServiceConf().PackResVersionInt());
    if (VOIDDeglate callback = std::exchange(onInstallEnd, nullptr)) callback();
}

void InstallData::MiniClientCopyEnd() {
    engine::Debug::Log("InstallData: mini client installed");
    EndInstall(0);
    const std::string key = services::ServiceConf().ResVersionKey();
    engine::Debug::Log("InstallData: " + key + " = " + std::to_string(engine::PlayerPrefs::GetInt(key, 0)) +
                       ", packaged " + std::to_string(services::ServiceConf().PackResVersionInt()));
    if (VOIDDeglate callback = std::exchange(onInstallEnd, nullptr)) callback();
}

void InstallData::LoadLocalFileList() {
    const std::string path = UpdateController::get_localFileListPath();
    engine::Debug::Log("InstallData: local file list " + path);
    localFileList = std::make_unique<FileList>();
    if (!IsFile(path)) {
        engine::Debug::Log("InstallData: there is no local file list at " + path);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        localFileList = FileList::FromJson(text.str());
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning("InstallData: the local file list (" + std::to_string(text.str().size()) +
                                  " bytes) does not read: " + exception.what());
        localFileList = std::make_unique<FileList>();
    }
}

void InstallData::SaveFileList() {
    engine::Debug::Log("InstallData: saving the local file list");
    if (!localFileList || localFileList->bundleList.empty()) return;
    const std::string path = UpdateController::get_localFileListPath();
    try {
        std::error_code error;
        std::filesystem::create_directories(UpdateController::get_localFolder(), error);
        const std::string temporary = path + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << localFileList->ToJson();
            out.flush();
            if (!out) throw std::runtime_error("the write failed");
        }
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning("InstallData: saving " + path + " failed: " + exception.what());
    }
}

engine::IEnumerator InstallData::CopyStreamingFileToLocal(InstallData* component, UpdateAction action) {
    component->onCopyDone = std::move(action);
    engine::Debug::Log("InstallData: copying the packaged files to the local folder");
    auto download = std::make_unique<engine::WWW>(PackFileListAddress());
    while (!download->isDone()) co_yield nullptr;
    bool unreadable = false;
    std::unique_ptr<FileList> list = ReadPackList(*download, unreadable);
    if (!list) {
        engine::Debug::Log("InstallData: no packaged list; copying what is listed already");
        component->StartCoroutine(component->ActionCallBackAsync());
        co_return;
    }
    component->copyList.clear();
    uint64_t total = 0;
    for (const auto& entry : list->bundleList) {
        if (!entry) continue;
        const std::string src = SafePath::Join(ResourcePath::streamingBundlePath(), entry->name, "InstallData");
        const std::string dst = SafePath::Join(ResourcePath::persistentBundlePath(), entry->name, "InstallData");
        if (src.empty() || dst.empty()) continue;
        if (!IsFile(dst) && StreamingExits(src)) {
            component->copyList.emplace_back(src, dst);
            total += static_cast<uint32_t>(entry->size);
        }
    }
    if (UpdateController::EnoughSpace(total)) {
        component->StartCoroutine(component->ActionCallBackAsync());
    } else {
        UpdateUIController::Show(UpdateMessageType::NotEnoughSpace,
                                 {UpdateController::QuitAction(), UpdateAction([component] { component->ActionCallBack(); })});
    }
}

void InstallData::ActionCallBack() { StartCoroutine(ActionCallBackAsync()); }

engine::IEnumerator InstallData::ActionCallBackAsync() {
    for (size_t i = 0; i < copyList.size(); ++i) {
        services::DeviceFiles().CopyAFile(copyList[i].srcPath, copyList[i].dstPath);
        if (i % 50 == 0) {
            UpdateUIController::SetProgress(static_cast<float>(i) / static_cast<float>(copyList.size()));
            co_yield nullptr;
        }
    }
    UpdateUIController::SetProgress(1.0f);
    LoadLocalFileList();
    for (auto& entry : localFileList->bundleList)
        if (entry) entry->isStream = false;
    SaveFileList();
    if (onCopyDone) {
        try {
            onCopyDone();
        } catch (const std::exception& exception) {
            engine::Debug::LogWarning(std::string("InstallData: the copy's completion failed: ") + exception.what());
        }
    }
}

engine::IEnumerator InstallData::CopyStreamingFile() {
    const int count = services::DeviceFiles().GetAssetFilesNumber(ResourceConst::get_BundleFolder());
    co_yield nullptr;
    for (int i = 0; i < count; ++i) {
        std::string source = services::DeviceFiles().GetAssetFileName(i);
        std::string target = ReplaceAll(source, ResourcePath::streamingAssetsPath(), ResourcePath::persistentDataPath());
        if (!target.empty()) target = std::filesystem::absolute(target).string();
        if (!target.empty() && !IsFile(target)) services::DeviceFiles().CopyAFile(source, target);
        if (i % 50 == 0) {
            UpdateUIController::SetProgress(static_cast<float>(i) / static_cast<float>(count));
            co_yield nullptr;
        }
    }
    UpdateUIController::SetProgress(1.0f);
}

}  // namespace zt
