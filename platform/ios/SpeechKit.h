#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zt::iOS {

// The dictation kit's stand-in: no recogniser, transcripts come from a
// scripted queue. While listening it pulls the Microphone every frame and
// appends raw 8 kHz mono 16-bit PCM to <work folder>/<ASR_AUDIO_PATH>. After
// stopListening it delivers the scripted transcript as results in the kit's
// JSON shape ({"ws":[{"cw":[{"w":...}]}]}), one part per frame, the last one
// flagged, then the normal end (error code 0).
namespace IFlySpeechConstant {
inline constexpr const char* IFLY_DOMAIN = "domain";
inline constexpr const char* SAMPLE_RATE = "sample_rate";
inline constexpr const char* ASR_AUDIO_PATH = "asr_audio_path";
inline constexpr const char* ASR_SCH = "asr_sch";
inline constexpr const char* RESULT_TYPE = "result_type";
}  // namespace IFlySpeechConstant

struct IFlySpeechError {
    int errorCode = 0;
    std::string errorDesc;
};

// The recogniser's delegate; an empty slot is a callback the delegate lacks.
struct IFlySpeechRecognizerDelegate {
    // (results: the first element's keys, in order; isLast)
    std::function<void(const std::vector<std::map<std::string, std::string>>&, bool)> onResults;
    std::function<void(const IFlySpeechError&)> onError;
    std::function<void(int)> onVolumeChanged;
    std::function<void()> onBeginOfSpeech;
    std::function<void()> onEndOfSpeech;
};

class IFlySetting {
public:
    static void setLogFile(int level);
    static void showLogcat(bool on);
    // Also the kit's work folder, where the captured audio is saved.
    static void setLogFilePath(const std::string& path);
    static std::string logFilePath();
    static int logLevel();
};

class IFlySpeechUtility {
public:
    // "appid=<id>,timeout=<s>"
    static void createUtility(const std::string& parameters);
    static std::string parameters();
};

class IFlySpeechRecognizer {
public:
    // One scripted dictation session.
    struct Script {
        std::string text;
        // The text cut into this many result parts (at least 1).
        int parts = 1;
        // Frames from stopListening (or, with an error, from the start) to the first callback.
        int latencyFrames = 1;
        // A non-zero code fails the session with this error while listening.
        int errorCode = 0;
        std::string errorDesc;
        // startListening answers false.
        bool refuseStart = false;
    };

    static IFlySpeechRecognizer& sharedInstance();

    void setDelegate(const IFlySpeechRecognizerDelegate* delegate) { delegate_ = delegate; }
    bool setParameter_forKey(const std::string& value, const std::string& key);
    std::string parameter(const std::string& key) const;
    bool isListening() const { return listening_; }
    bool startListening();
    void stopListening();
    void cancel();

    // Test and demo side.
    static void Queue(Script script);
    // Every start so far, with the parameters it ran under.
    static std::vector<std::map<std::string, std::string>> Starts();
    std::string AudioPath() const;

    void Reset();

private:
    void Frame();
    void Deliver();
    void EnsurePoller();

    const IFlySpeechRecognizerDelegate* delegate_ = nullptr;
    std::map<std::string, std::string> parameters_;
    std::deque<Script> queue_;
    std::vector<std::map<std::string, std::string>> starts_;
    bool listening_ = false;
    bool delivering_ = false;
    Script current_;
    int framesLeft_ = 0;
    int partsSent_ = 0;
    double capturedUntil_ = 0.0;
    int listenFrames_ = 0;
    int poller_ = 0;
};

}  // namespace zt::iOS
