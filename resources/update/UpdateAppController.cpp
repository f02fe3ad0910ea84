#include "resources/update/UpdateAppController.h"

#include <cctype>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/SafePath.h"
#include "core/services/DeviceFiles.h"
#include "core/services/ServiceConf.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HttpRequest.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourcePath.h"
#include "resources/update/FileToCRC32.h"
#include "resources/update/UpdateController.h"
#include "resources/update/UpdateUIController.h"

namespace zt {

namespace {

int64_t FileLength(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<int64_t>(size);
}

// Characters an address may not hold, escaped; the reserved ones stay.
std::string EscapeAddress(const std::string& address) {
    static const std::string keep = ":/?#[]@!$&'()*+,;=-._~%";
    std::string out;
    for (unsigned char c : address) {
        if (std::isalnum(c) || keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// N of a refusal's "bytes */N", or -1.
int64_t UnsatisfiedLength(const std::string& contentRange) {
    constexpr std::string_view prefix = "bytes */";
    if (!contentRange.starts_with(prefix)) return -1;
    int64_t length = -1;
    const char* end = contentRange.data() + contentRange.size();
    const auto parsed = std::from_chars(contentRange.data() + prefix.size(), end, length);
    return parsed.ec == std::errc() && parsed.ptr == end ? length : -1;
}

}  // namespace

UpdateAppController* UpdateAppController::get_instance() {
    static engine::Ref<UpdateAppController> current;
    if (!current) current = engine::GameObject::Create(ObjectName)->AddComponent<UpdateAppController>();
    return current.get();
}

bool UpdateAppController::IsOpenableAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with(StoreScheme);
}

void UpdateAppController::OpenUrl(const std::string& address) {
    if (address.empty()) return;
    if (!IsOpenableAddress(address)) {
        engine::Debug::LogError("UpdateAppController: refused to open \"" + address.substr(0, 64) +
                                "\": only http, https and the store are opened");
        return;
    }
    engine::Debug::Log("UpdateAppController: opening " + address);
    engine::Application::OpenURL(address);
}

std::string UpdateAppController::get_strUpdatepositionName() {
    return runtime::Format(PositionKeyFormat, engine::Application::identifier());
}
std::string UpdateAppController::get_apk_crc() { return engine::PlayerPrefs::GetString(CrcKey, ""); }
void UpdateAppController::set_apk_crc(const std::string& value) {
    engine::PlayerPrefs::SetString(CrcKey, value);
    engine::PlayerPrefs::Save();
}
int UpdateAppController::get_apk_size() { return engine::PlayerPrefs::GetInt(SizeKey, 0); }
void UpdateAppController::set_apk_size(int value) {
    engine::PlayerPrefs::SetInt(SizeKey, value);
    engine::PlayerPrefs::Save();
}
int UpdateAppController::get_apk_version() { return engine::PlayerPrefs::GetInt(VersionKey, 0); }
void UpdateAppController::set_apk_version(int value) {
    engine::PlayerPrefs::SetInt(VersionKey, value);
    engine::PlayerPrefs::Save();
}

void UpdateAppController::ShowFailed(const std::string& address) {
    UpdateUIController::Show(UpdateMessageType::DownLoadApplicationFailed, {UpdateController::QuitAction(), address});
}

engine::IEnumerator UpdateAppController::HttpDownLoad(std::string address) {
    const std::string name = address.substr(address.find_last_of('/') + 1);
    const std::string path = SafePath::Join(ResourcePath::persistentDataPath(), name.substr(0, name.find('?')), "UpdateAppController");
    engine::Debug::Log("UpdateAppController: package file " + path);
    std::unique_ptr<engine::HttpResponse> response;
    bool whole = false;  // the file on disk already is the whole package
    try {
        if (path.empty()) throw std::runtime_error("the package has no usable file name");
        if (!CheckUpdatePostion(path)) co_return;
        engine::HttpRequest request(EscapeAddress(address));
        while (!response && !whole) {
            request.AddRange(downLoadPosition);
            try {
                response = request.GetResponse();
            } catch (const engine::HttpException& refused) {
                // A resume from the file's end (a launch cut in its last
                // frames) or from past the server's end is refused with 416.
                if (downLoadPosition <= 0 || refused.StatusCode() != 416) throw;
                // The position is the stored file's length: CheckUpdatePostion saw to it.
                whole = UnsatisfiedLength(refused.ContentRange()) == downLoadPosition;
                // Once only: the next request starts at 0, whose refusal is a failure.
                if (!whole) DiscardPart(path);
            }
        }
        // A server may ignore the range: the body is then the whole package.
        if (response && downLoadPosition > 0 && response->StatusCode() == 200) DiscardPart(path);
        totalLength = whole ? downLoadPosition : static_cast<int32_t>(response->ContentLength() + downLoadPosition);
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning(std::string("UpdateAppController: the download failed: ") + exception.what());
        ShowFailed(address);
        co_return;
    }
    if (whole) {
        co_yield FinishDownload(path);
    } else {
        co_yield DownloadData(std::move(response), path);
    }
}

void UpdateAppController::DiscardPart(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    downLoadPosition = 0;
    engine::PlayerPrefs::SetInt(get_strUpdatepositionName(), 0);
    engine::PlayerPrefs::Save();
}

bool UpdateAppController::CheckUpdatePostion(const std::string& path) {
    if (FileLength(path) < 0) {
        downLoadPosition = 0;
        return true;
    }
    downLoadPosition = engine::PlayerPrefs::GetInt(get_strUpdatepositionName(), 0);
    if (downLoadPosition <= 0) {
        const std::string crc = FileToCRC32::GetFileCRC32Str(path);
        const int64_t length = FileLength(path);
        if (services::ServiceConf().AppUpgradeVersion() == get_apk_version() && length == get_apk_size() &&
            crc == get_apk_crc()) {
            StartCoroutine(Install(path));
            return false;
        }
        std::filesystem::remove(path);
        return true;
    }
    if (FileLength(path) == downLoadPosition) return true;
    std::filesystem::remove(path);
    downLoadPosition = 0;
    return true;
}

engine::IEnumerator UpdateAppController::DownloadData(std::unique_ptr<engine::HttpResponse> response, std::string path) {
    if (!response) {
        ShowFailed({});
        co_return;
    }
    std::vector<char> buffer(engine::HttpResponse::MaxReadBytes);
    for (;;) {
        size_t read = 0;
        try {
            read = response->Read(buffer.data(), buffer.size());
        } catch (const std::exception& exception) {
            engine::Debug::LogWarning(std::string("UpdateAppController: reading the package failed: ") + exception.what());
            ShowFailed(response->ResponseUri());
            co_return;
        }
        if (read == 0) break;
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        {
            std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
            if (!out.is_open()) out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
            out.seekp(downLoadPosition);
            out.write(buffer.data(), static_cast<std::streamsize>(read));
            out.flush();
        }
        downLoadPosition += static_cast<int32_t>(read);
        engine::PlayerPrefs::SetInt(get_strUpdatepositionName(), downLoadPosition);
        engine::PlayerPrefs::Save();
        UpdateUIController::SetAppDownLoadInfo(static_cast<uint32_t>(downLoadPosition), static_cast<uint32_t>(totalLength));
        co_yield nullptr;
    }
    if (downLoadPosition != totalLength) {
        // The stream ended before its length: the position stays, so a relaunch resumes.
        engine::Debug::LogWarning("UpdateAppController: the package ended at " + std::to_string(downLoadPosition) +
                                  " of " + std::to_string(totalLength) + " bytes");
        ShowFailed(response->ResponseUri());
        co_return;
    }
    co_yield FinishDownload(std::move(path));
}

engine::IEnumerator UpdateAppController::FinishDownload(std::string path) {
    co_yield nullptr;
    engine::PlayerPrefs::SetInt(get_strUpdatepositionName(), 0);
    engine::PlayerPrefs::Save();
    co_yield nullptr;
    set_apk_crc(FileToCRC32::GetFileCRC32Str(path));
    set_apk_size(static_cast<int>(FileLength(path)));
    set_apk_version(services::ServiceConf().AppUpgradeVersion());
    engine::Debug::Log("UpdateAppController: package complete, crc " + get_apk_crc() + ", size " +
                       std::to_string(get_apk_size()) + ", version " + std::to_string(get_apk_version()));
    StartCoroutine(Install(path));
}

engine::IEnumerator UpdateAppController::Install(std::string path) {
    services::DeviceFiles().Install(path);
    co_yield nullptr;
    engine::Application::Quit();
}

}  // namespace zt
