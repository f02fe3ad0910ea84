#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"

namespace engine {
class HttpResponse;
}

namespace zt {

// Sends the player to the upgrade address; also carries a resumable
// download of an application package, checked by version, length and
// checksum before it is handed to the installer.
class UpdateAppController : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "UpdateAppController";
    static constexpr const char* PositionKeyFormat = "{0}.apk_position";
    // Beside the position: the validator of the answer that began the part
    // (a strong ETag, else a Last-Modified) and the upgrade version it is of.
    static constexpr const char* ValidatorKeyFormat = "{0}.apk_validator";
    static constexpr const char* PartVersionKeyFormat = "{0}.apk_part_version";
    static constexpr const char* CrcKey = "apk_crc";
    static constexpr const char* SizeKey = "apk_size";
    static constexpr const char* VersionKey = "apk_version";
    // Upgrade addresses come from the server: only these schemes are opened.
    static constexpr const char* StoreScheme = "itms-apps://";

    int32_t downLoadPosition = 0;
    int32_t totalLength = 0;

    static UpdateAppController* get_instance();
    static void OpenUrl(const std::string& address);
    static bool IsOpenableAddress(const std::string& address);

    engine::IEnumerator HttpDownLoad(std::string address);
    bool CheckUpdatePostion(const std::string& path);
    engine::IEnumerator DownloadData(std::unique_ptr<engine::HttpResponse> response, std::string path);
    engine::IEnumerator Install(std::string path);

    static std::string get_strUpdatepositionName();
    static std::string get_strValidatorName();
    static std::string get_strPartVersionName();
    static std::string get_apk_crc();
    static void set_apk_crc(const std::string& value);
    static int get_apk_size();
    static void set_apk_size(int value);
    static int get_apk_version();
    static void set_apk_version(int value);

private:
    // What an answer to the request from downLoadPosition leads to.
    enum class Answer {
        Download,  // its body goes on at the position; totalLength is set
        Complete,  // the part on disk is the whole package
        Again,     // the part is not of the site's file: start from 0
    };

    void ShowFailed(const std::string& address);
    // Asks for the package from downLoadPosition (with the part's validator
    // as If-Range). While `confirming`, only the confirmation of a part that
    // the close ended, or its continuation, is taken. Throws on a failure.
    Answer Ask(const std::string& address, const std::string& path, bool confirming,
               std::unique_ptr<engine::HttpResponse>& response);
    // Stores the validator and version of the answer a part begins with.
    void BeginPart(const engine::HttpResponse& response);
    // The stored part is not the start of the package: it goes, and the
    // download starts from 0.
    void DiscardPart(const std::string& path);
    // The whole package is on disk: its checksum, size and version are
    // stored and it is installed.
    engine::IEnumerator FinishDownload(std::string path);

    // Set by DownloadData when the close ended a whole-file body: written,
    // but only a confirmation by the site makes it the package.
    bool confirmPart_ = false;
};

}  // namespace zt
