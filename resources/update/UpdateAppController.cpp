#include "resources/update/UpdateAppController.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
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

// A 206's "bytes A-B/T": its first and last byte, and the whole length T
// (-1 for '*'); false when malformed. T, when given, is past B.
bool ParseContentRange(const std::string& contentRange, int64_t& first, int64_t& last, int64_t& whole) {
    constexpr std::string_view prefix = "bytes ";
    if (!contentRange.starts_with(prefix)) return false;
    const char* end = contentRange.data() + contentRange.size();
    const auto from = std::from_chars(contentRange.data() + prefix.size(), end, first);
    if (from.ec != std::errc() || from.ptr == end || *from.ptr != '-') return false;
    const auto to = std::from_chars(from.ptr + 1, end, last);
    if (to.ec != std::errc() || to.ptr == end || *to.ptr != '/' || first < 0 || last < first) return false;
    if (std::string_view(to.ptr + 1, end) == "*") {
        whole = -1;
        return true;
    }
    const auto length = std::from_chars(to.ptr + 1, end, whole);
    // A length past what fits is still read as one, and refused as too large.
    if (length.ec == std::errc::result_out_of_range) whole = INT64_MAX;
    else if (length.ec != std::errc() || length.ptr != end) return false;
    return whole > last;
}

// The position and the lengths are 32-bit.
void CheckPackageLength(int64_t length) {
    if (length > INT32_MAX) throw std::runtime_error("the package is larger than 2 GiB");
}

// A weak ETag ("W/...") cannot be sent in If-Range: only a quoted one counts.
bool IsStrongETag(const std::string& etag) { return etag.size() >= 2 && etag.front() == '"'; }

// The coding of a body other than identity that the answer names, or empty:
// such a body is not the package's bytes. Its lines are one list; a line
// the header parser could not keep names a coding nobody knows.
std::string ContentCoding(const engine::HttpResponse& response) {
    const std::optional<std::string> list = response.HeaderList("Content-Encoding");
    if (!list) return "unknown";
    const std::string& codings = *list;
    for (size_t at = 0; at < codings.size();) {
        const size_t end = std::min(codings.find(',', at), codings.size());
        std::string coding = codings.substr(at, end - at);
        coding.erase(0, coding.find_first_not_of(" \t"));
        coding.erase(coding.find_last_not_of(" \t") + 1);
        if (!coding.empty() && strcasecmp(coding.c_str(), "identity") != 0) return coding;
        at = end + 1;
    }
    return {};
}

// The answer's value of the kind `stored` is: its ETag, or its Last-Modified;
// none when the answer says two.
std::optional<std::string> ValidatorLike(const std::string& stored, const engine::HttpResponse& response) {
    return response.HeaderValue(IsStrongETag(stored) ? "ETag" : "Last-Modified");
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
    Asking asking = Asking::Start;
    rangeEnd_ = -1;
    wholeLength_ = -1;
    for (;;) {
        std::unique_ptr<engine::HttpResponse> response;
        Answer answer = Answer::Download;
        try {
            answer = Ask(address, path, asking, response);
            if (answer == Answer::Again) {
                // Once a launch: no answer can make the client loop.
                if (restarted) throw std::runtime_error("the site's answer from 0 does not fit either");
                restarted = true;
                DiscardPart(path);
                wholeLength_ = -1;
                asking = Asking::Start;
                continue;
            }
        } catch (const std::exception& exception) {
            engine::Debug::LogWarning(std::string("UpdateAppController: the download failed: ") + exception.what());
            ShowFailed(address);
            co_return;
        }
        if (answer == Answer::Complete) {
            co_yield FinishDownload(path, totalLength, address);
            co_return;
        }
        next_ = Next::Stop;
        co_yield DownloadData(std::move(response), path);
        if (next_ == Next::Stop) co_return;
        // The rest is asked of the file the part began with, or, after a
        // body the close ended (which a cut ends too), the site confirms
        // its end: both only for a part that can name its file.
        if (engine::PlayerPrefs::GetString(get_strValidatorName(), "").empty()) {
            const char* why = next_ == Next::Confirm
                                  ? "the close ended the package, which has no validator to confirm it"
                                  : "the package goes on past the answer, which has no validator to ask for the rest";
            engine::Debug::LogWarning(std::string("UpdateAppController: ") + why);
            ShowFailed(address);
            co_return;
        }
        asking = next_ == Next::Confirm ? Asking::Confirm : Asking::GoOn;
    }
}

UpdateAppController::Answer UpdateAppController::Ask(const std::string& address, const std::string& path,
                                                     Asking asking, std::unique_ptr<engine::HttpResponse>& response) {
    const bool confirming = asking == Asking::Confirm;
    engine::HttpRequest request(EscapeAddress(address));
    request.AddRange(downLoadPosition);
    // Any coding may be chosen for a request that names none; only the bytes themselves are the package.
    request.AddHeader("Accept-Encoding", "identity");
    // A part always has one: CheckUpdatePostion and HttpDownLoad saw to it.
    const std::string validator = engine::PlayerPrefs::GetString(get_strValidatorName(), "");
    if (downLoadPosition > 0) request.AddHeader("If-Range", validator);
    try {
        response = request.GetResponse();
    } catch (const engine::HttpException& refused) {
        // A resume from the file's end (a launch cut in its last frames, a
        // package whose length the answers left open) or from past the
        // server's end is refused with 416.
        if (downLoadPosition <= 0 || refused.StatusCode() != 416) throw;
        // With If-Range sent, a changed file would have come whole: a
        // refusal whose whole length is the part's says the part is whole.
        if (UnsatisfiedLength(refused.ContentRange()) == downLoadPosition) {
            totalLength = downLoadPosition;
            return Answer::Complete;
        }
        if (confirming) throw std::runtime_error("the site did not confirm the end of the package");
        return Answer::Again;
    }
    const int status = response->StatusCode();
    // Before anything of the answer is taken: a coded body is no package,
    // and the part, its position and its validator stay as they are.
    if (const std::string coding = ContentCoding(*response); !coding.empty())
        throw std::runtime_error("the site answered in the content coding \"" + coding.substr(0, 32) +
                                 "\", which is not the package's bytes");
    if (status == 206) {
        int64_t first = -1;
        int64_t last = -1;
        int64_t whole = -1;
        // A range said twice over names no range, and a validator said twice no file.
        const std::optional<std::string> said = response->HeaderValue("Content-Range");
        const std::string range = said.value_or("two ranges");
        const bool fits = said && ParseContentRange(range, first, last, whole) && first == downLoadPosition &&
                          (downLoadPosition == 0 || ValidatorLike(validator, *response) == validator);
        if (!fits) {
            engine::Debug::LogWarning("UpdateAppController: a resume from " + std::to_string(downLoadPosition) +
                                      " was answered with \"" + range.substr(0, 64) + "\" of another file or start");
            if (confirming) throw std::runtime_error("the site did not confirm the end of the package");
            return Answer::Again;
        }
        CheckPackageLength(whole);
        if (asking == Asking::GoOn && whole >= 0 && wholeLength_ >= 0 && whole != wholeLength_) {
            engine::Debug::LogWarning("UpdateAppController: the rest from " + std::to_string(downLoadPosition) +
                                      " is of a package of another length, \"" + range.substr(0, 64) + "\"");
            return Answer::Again;
        }
        if (downLoadPosition == 0) BeginPart(*response);
        rangeEnd_ = last + 1;
        if (whole >= 0) wholeLength_ = whole;
        totalLength = static_cast<int32_t>(std::max<int64_t>(wholeLength_, 0));
        return Answer::Download;
    }
    if (status != 200) throw std::runtime_error("the site answered status " + std::to_string(status));
    if (confirming) throw std::runtime_error("the site answered the end of the package with a whole file");
    // A server may ignore the range, or the file changed: the body is the whole package.
    if (downLoadPosition > 0) DiscardPart(path);
    BeginPart(*response);
    const bool sized = response->Delimited() == engine::HttpResponse::BodyEnd::Length;
    if (sized) CheckPackageLength(response->ContentLength());
    rangeEnd_ = sized ? response->ContentLength() : -1;
    wholeLength_ = rangeEnd_;
    totalLength = static_cast<int32_t>(std::max<int64_t>(wholeLength_, 0));
    return Answer::Download;
}

void UpdateAppController::BeginPart(const engine::HttpResponse& response) {
    // A file changed within the margin of its answer may be replaced in the
    // same second by another that keeps its date, and a server's ETag may be
    // made of that date and the length: no validator can tell them apart.
    // A field the answer says twice over leaves the file unnamed.
    const std::optional<int64_t> modified = response.HeaderDate("Last-Modified");
    const std::optional<int64_t> answered = response.HeaderDate("Date");
    const std::optional<std::string> etag = response.HeaderValue("ETag");
    std::string validator;
    if (modified && answered && etag) {
        const bool dated = *modified >= 0 && *answered >= 0;
        if (!dated || *answered - *modified >= DateValidatorMarginSeconds) {
            if (IsStrongETag(*etag)) validator = *etag;
            else if (dated) validator = response.HeaderValue("Last-Modified").value_or("");
        }
    }
    engine::PlayerPrefs::SetString(get_strValidatorName(), validator);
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

std::string UpdateAppController::WriteChunk(const std::string& path, const char* bytes, size_t count) {
    auto failed = [](const std::string& what) {
        const int error = errno;
        return what + (error ? ": " + std::error_code(error, std::generic_category()).message() : "");
    };
    errno = 0;
    std::fstream out;
    if (downLoadPosition == 0) {
        // A folder that cannot be made shows when the file does not open.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        errno = 0;
        out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!out.is_open()) return failed("the file does not open");
    } else {
        // The rest goes only where the part on disk ends: a part removed or
        // cut meanwhile would leave a hole in the package.
        out.open(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!out.is_open()) return failed("the part does not open");
        const auto length = static_cast<int64_t>(out.seekg(0, std::ios::end).tellg());
        if (length != downLoadPosition)
            return "the part is " + std::to_string(length) + " bytes, not " + std::to_string(downLoadPosition);
        if (!out.seekp(downLoadPosition)) return failed("the file does not seek");
    }
    if (!out.write(bytes, static_cast<std::streamsize>(count))) return failed("the write failed");
    if (!out.flush()) return failed("the flush failed");
    out.close();
    if (out.fail()) return failed("the close failed");
    return {};
}

engine::IEnumerator UpdateAppController::DownloadData(std::unique_ptr<engine::HttpResponse> response, std::string path) {
    if (!response) {
        ShowFailed({});
        co_return;
    }
    const std::string address = response->ResponseUri();
    const int32_t startedAt = downLoadPosition;
    std::vector<char> buffer(engine::HttpResponse::MaxReadBytes);
    bool ended = false;
    // Bytes past the answer's range are not the package's: they are not read.
    while (rangeEnd_ < 0 || downLoadPosition < rangeEnd_) {
        size_t read = 0;
        try {
            read = response->Read(buffer.data(), buffer.size());
        } catch (const std::exception& exception) {
            engine::Debug::LogWarning(std::string("UpdateAppController: reading the package failed: ") + exception.what());
            ShowFailed(address);
            co_return;
        }
        if (read == 0) {
            ended = true;
            break;
        }
        if (rangeEnd_ >= 0) read = std::min(read, static_cast<size_t>(rangeEnd_ - downLoadPosition));
        if (static_cast<int64_t>(downLoadPosition) + static_cast<int64_t>(read) > INT32_MAX) {
            engine::Debug::LogWarning("UpdateAppController: the package is larger than 2 GiB");
            ShowFailed(address);
            co_return;
        }
        // A chunk counts once it is on disk: the position stays at the last one that is.
        if (const std::string failure = WriteChunk(path, buffer.data(), read); !failure.empty()) {
            engine::Debug::LogWarning("UpdateAppController: writing the package at " + std::to_string(downLoadPosition) +
                                      " failed: " + failure);
            ShowFailed(address);
            co_return;
        }
        downLoadPosition += static_cast<int32_t>(read);
        engine::PlayerPrefs::SetInt(get_strUpdatepositionName(), downLoadPosition);
        engine::PlayerPrefs::Save();
        UpdateUIController::SetAppDownLoadInfo(static_cast<uint32_t>(downLoadPosition), static_cast<uint32_t>(totalLength));
        co_yield nullptr;
    }
    const bool cut = ended && !response->EndedInOrder();
    if (cut || (rangeEnd_ >= 0 && downLoadPosition != rangeEnd_)) {
        // The stream ended before its length or its last chunk: the position
        // stays, so a relaunch resumes.
        engine::Debug::LogWarning("UpdateAppController: the package ended at " + std::to_string(downLoadPosition) +
                                  " of " + std::to_string(rangeEnd_ >= 0 ? rangeEnd_ : wholeLength_) + " bytes" +
                                  (cut ? ", cut" : ""));
        ShowFailed(address);
        co_return;
    }
    if (response->StatusCode() == 200 && response->Delimited() == engine::HttpResponse::BodyEnd::Close) {
        next_ = Next::Confirm;
        co_return;
    }
    // A body whose length only its end told.
    if (wholeLength_ < 0 && response->StatusCode() == 200) wholeLength_ = downLoadPosition;
    if (wholeLength_ >= 0 && downLoadPosition == wholeLength_) {
        co_yield FinishDownload(std::move(path), wholeLength_, address);
        co_return;
    }
    // The answer covered less than the package, or left its length open.
    if (downLoadPosition == startedAt) {
        engine::Debug::LogWarning("UpdateAppController: an answer from " + std::to_string(downLoadPosition) +
                                  " did not move the package on");
        ShowFailed(address);
        co_return;
    }
    next_ = Next::GoOn;
}

engine::IEnumerator UpdateAppController::FinishDownload(std::string path, int64_t length, std::string address) {
    const int64_t onDisk = FileLength(path);
    if (length <= 0 || onDisk != length) {
        // An empty answer, or a file that is not what reached it: no package.
        engine::Debug::LogWarning("UpdateAppController: the package file is " +
                                  (onDisk < 0 ? std::string("missing") : std::to_string(onDisk) + " bytes") + ", not " +
                                  std::to_string(length) + (length <= 0 ? " (an empty package)" : ""));
        ShowFailed(address);
        co_return;
    }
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
