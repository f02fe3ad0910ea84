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
    // (a strong ETag, else a Last-Modified; none for a file changed within
    // DateValidatorMarginSeconds of that answer) and the upgrade version it is of.
    static constexpr const char* ValidatorKeyFormat = "{0}.apk_validator";
    static constexpr const char* PartVersionKeyFormat = "{0}.apk_part_version";
    static constexpr const char* CrcKey = "apk_crc";
    static constexpr const char* SizeKey = "apk_size";
    static constexpr const char* VersionKey = "apk_version";
    // Upgrade addresses come from the server: only these schemes are opened.
    static constexpr const char* StoreScheme = "itms-apps://";

    int32_t downLoadPosition = 0;
    // The package's whole length; 0 while only the body's end can tell it.
    int32_t totalLength = 0;
    // A validator is kept only for a file this long older than its answer
    // (its Last-Modified before its Date): a file replaced within the same
    // second keeps its date, and an ETag made of the date and the length.
    static constexpr int64_t DateValidatorMarginSeconds = 60;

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
        Download,  // its body goes on at the position
        Complete,  // the part on disk is the whole package (totalLength long)
        Again,     // the part is not of the site's file: start from 0
    };
    // Why the request is made.
    enum class Asking {
        Start,     // the first of the launch, or a fresh start
        GoOn,      // the rest, after an answer that covered less of the package
        Confirm,   // the end of a whole-file body the close ended
    };
    // What follows an answer's body.
    enum class Next { Stop, GoOn, Confirm };

    void ShowFailed(const std::string& address);
    // Asks for the package from downLoadPosition (with the part's validator
    // as If-Range) and sets what the answer promises. Throws on a failure.
    Answer Ask(const std::string& address, const std::string& path, Asking asking,
               std::unique_ptr<engine::HttpResponse>& response);
    // Stores the validator and version of the answer a part begins with.
    void BeginPart(const engine::HttpResponse& response);
    // The stored part is not the start of the package: it goes, and the
    // download starts from 0.
    void DiscardPart(const std::string& path);
    // Writes `count` bytes at downLoadPosition, which begins a part at 0 and
    // else continues one exactly that long; empty, or what failed.
    std::string WriteChunk(const std::string& path, const char* bytes, size_t count);
    // The package is on disk when the file is `length` bytes long (and not
    // empty): its checksum, size and version are stored and it is installed.
    // Anything else shows the dialog and stores nothing.
    engine::IEnumerator FinishDownload(std::string path, int64_t length, std::string address);

    // Of the answer being read: the end of its bytes (past which none is
    // written; -1 when only its body's end tells) and the package's length
    // it gives (-1 when unknown; kept by the answers that go on from it).
    int64_t rangeEnd_ = -1;
    int64_t wholeLength_ = -1;
    // Set by DownloadData when the package goes on past this answer.
    Next next_ = Next::Stop;
};

}  // namespace zt
