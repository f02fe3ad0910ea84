#include "resources/update/UpdateAppController.h"

#include <cctype>

#include <algorithm>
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

// First and last byte of a 206's "bytes A-B/T" (T a length or '*'); false when malformed.
bool ParseContentRange(const std::string& contentRange, int64_t& first, int64_t& last) {
    constexpr std::string_view prefix = "bytes ";
    if (!contentRange.starts_with(prefix)) return false;
    const char* end = contentRange.data() + contentRange.size();
    const auto from = std::from_chars(contentRange.data() + prefix.size(), end, first);
    if (from.ec != std::errc() || from.ptr == end || *from.ptr != '-') return false;
    const auto to = std::from_chars(from.ptr + 1, end, last);
    return to.ec == std::errc() && to.ptr != end && *to.ptr == '/' && first >= 0 && last >= first &&
           last < INT32_MAX;
}

// A weak ETag ("W/...") cannot be sent in If-Range: only a quoted one counts.
bool IsStrongETag(const std::string& etag) { return etag.size() >= 2 && etag.front() == '"'; }

// The answer's value of the kind `stored` is: its ETag, or its Last-Modified.
std::string ValidatorLike(const std::string& stored, const engine::HttpResponse& response) {
    return response.Header(IsStrongETag(stored) ? "ETag" : "Last-Modified");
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
std::string UpdateAppController::get_strValidatorName() {
    return runtime::Format(ValidatorKeyFormat, engine::Application::identifier());
}
std::string UpdateAppController::get_strPartVersionName() {
    return runtime::Format(PartVersionKeyFormat, engine::Application::identifier());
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
    try {
        if (path.empty()) throw std::runtime_error("the package has no usable file name");
        if (!CheckUpdatePostion(path)) co_return;
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning(std::string("UpdateAppController: the download failed: ") + exception.what());
        ShowFailed(address);
        co_return;
    }
    bool restarted = false;
    bool confirming = false;
    for (;;) {
        std::unique_ptr<engine::HttpResponse> response;
        Answer answer = Answer::Download;
        try {
            answer = Ask(address, path, confirming, response);
            if (answer == Answer::Again) {
                // Once a launch: no answer can make the client loop.
                if (restarted) throw std::runtime_error("the site's answer from 0 does not fit either");
                restarted = true;
                DiscardPart(path);
                continue;
            }
        } catch (const std::exception& exception) {
            engine::Debug::LogWarning(std::string("UpdateAppController: the download failed: ") + exception.what());
            ShowFailed(address);
            co_return;
        }
        if (answer == Answer::Complete) {
            co_yield FinishDownload(path);
            co_return;
        }
        confirmPart_ = false;
        co_yield DownloadData(std::move(response), path);
        if (!confirmPart_) co_return;
        confirmPart_ = false;
        // The close ended the body, which a cut ends too: only the site can
        // say the part is whole, and only for a part it can name.
        if (engine::PlayerPrefs::GetString(get_strValidatorName(), "").empty()) {
            engine::Debug::LogWarning("UpdateAppController: the close ended the package, which has no validator to confirm it");
            ShowFailed(address);
            co_return;
        }
        confirming = true;
    }
}

UpdateAppController::Answer UpdateAppController::Ask(const std::string& address, const std::string& path,
                                                     bool confirming, std::unique_ptr<engine::HttpResponse>& response) {
    engine::HttpRequest request(EscapeAddress(address));
    request.AddRange(downLoadPosition);
    // A part always has one: CheckUpdatePostion saw to it.
    const std::string validator = engine::PlayerPrefs::GetString(get_strValidatorName(), "");
    if (downLoadPosition > 0) request.AddHeader("If-Range", validator);
    try {
        response = request.GetResponse();
    } catch (const engine::HttpException& refused) {
        // A resume from the file's end (a launch cut in its last frames) or
        // from past the server's end is refused with 416.
        if (downLoadPosition <= 0 || refused.StatusCode() != 416) throw;
        // With If-Range sent, a changed file would have come whole: a
        // refusal whose whole length is the part's says the part is whole.
        if (UnsatisfiedLength(refused.ContentRange()) == downLoadPosition) return Answer::Complete;
        if (confirming) throw std::runtime_error("the site did not confirm the end of the package");
        return Answer::Again;
    }
    const int status = response->StatusCode();
    if (status == 206) {
        int64_t first = -1;
        int64_t last = -1;
        const std::string range = response->Header("Content-Range");
        const bool fits = ParseContentRange(range, first, last) && first == downLoadPosition &&
                          (downLoadPosition == 0 || ValidatorLike(validator, *response) == validator);
        if (!fits) {
            engine::Debug::LogWarning("UpdateAppController: a resume from " + std::to_string(downLoadPosition) +
                                      " was answered with \"" + range.substr(0, 64) + "\" of another file or start");
            if (confirming) throw std::runtime_error("the site did not confirm the end of the package");
            return Answer::Again;
        }
        if (downLoadPosition == 0) BeginPart(*response);
        totalLength = static_cast<int32_t>(last + 1);
        return Answer::Download;
    }
    if (status != 200) throw std::runtime_error("the site answered status " + std::to_string(status));
    if (confirming) throw std::runtime_error("the site answered the end of the package with a whole file");
    // A server may ignore the range, or the file changed: the body is the whole package.
    if (downLoadPosition > 0) DiscardPart(path);
    BeginPart(*response);
    totalLength = static_cast<int32_t>(response->Delimited() == engine::HttpResponse::BodyEnd::Length
                                           ? response->ContentLength()
                                           : response->BodyLength());
    return Answer::Download;
}

void UpdateAppController::BeginPart(const engine::HttpResponse& response) {
    const std::string etag = response.Header("ETag");
    engine::PlayerPrefs::SetString(get_strValidatorName(), IsStrongETag(etag) ? etag : response.Header("Last-Modified"));
    engine::PlayerPrefs::SetInt(get_strPartVersionName(), services::ServiceConf().AppUpgradeVersion());
    engine::PlayerPrefs::Save();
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
    if (FileLength(path) == downLoadPosition) {
        // Only a part that can name its file, and of this upgrade, resumes.
        if (!engine::PlayerPrefs::GetString(get_strValidatorName(), "").empty() &&
            engine::PlayerPrefs::HasKey(get_strPartVersionName()) &&
            engine::PlayerPrefs::GetInt(get_strPartVersionName()) == services::ServiceConf().AppUpgradeVersion())
            return true;
        engine::Debug::Log("UpdateAppController: the stored part has no validator or is of another upgrade");
    }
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
        // Bytes past a range's end are not the package's.
        read = std::min(read, static_cast<size_t>(std::max(totalLength - downLoadPosition, 0)));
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
    if (downLoadPosition != totalLength || !response->EndedInOrder()) {
        // The stream ended before its length or its last chunk: the position
        // stays, so a relaunch resumes.
        engine::Debug::LogWarning("UpdateAppController: the package ended at " + std::to_string(downLoadPosition) +
                                  " of " + std::to_string(totalLength) + " bytes" +
                                  (response->EndedInOrder() ? "" : ", cut"));
        ShowFailed(response->ResponseUri());
        co_return;
    }
    if (response->StatusCode() == 200 && response->Delimited() == engine::HttpResponse::BodyEnd::Close) {
        confirmPart_ = true;
        co_return;
    }
    co_yield FinishDownload(std::move(path));
}

engine::IEnumerator UpdateAppController::FinishDownload(std::string path) {
    co_yield nullptr;
    engine::PlayerPrefs::SetInt(get_strUpdatepositionName(), 0);
    engine::PlayerPrefs::DeleteKey(get_strValidatorName());
    engine::PlayerPrefs::DeleteKey(get_strPartVersionName());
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
