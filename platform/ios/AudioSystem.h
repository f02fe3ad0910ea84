#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zt::iOS {

// The microphone's stand-in: what the dictation kit hears while listening,
// 8 kHz mono 16-bit samples pulled by engine time.
class Microphone {
public:
    static void UseSilence();
    static void UseTone(double hz, double amplitude = 8000.0);
    // Played once, then silence.
    static void UseBuffer(std::vector<int16_t> samples);
    // A 16-bit PCM WAV file (any rate, mono or stereo), resampled to 8 kHz; false when unreadable.
    static bool UseWavFile(const std::string& path);
    // The next `count` samples.
    static std::vector<int16_t> Pull(std::size_t count);
};

// The shared audio session: category, activity and the output route.
class AVAudioSession {
public:
    static constexpr const char* CategoryAmbient = "AVAudioSessionCategoryAmbient";
    static constexpr const char* CategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";

    static bool setCategory(const std::string& category);
    static std::string category();
    // Every category set, in order.
    static std::vector<std::string> categoryLog();
    static bool setActive(bool active);
    static bool active();

    // The route's description ("Speaker", "Headphones", ...).
    static std::string currentRoute();
    static void SetRoute(const std::string& description);
    // The route override ('spkr' when forced to the loudspeaker, else empty).
    static bool overrideToSpeaker();
    static bool speakerOverridden();
};

// The system audio player's stand-in: parses a WAV file with bounds (chunk
// sizes followed, "fmt " and "data" required), plays for data bytes / byte
// rate seconds of engine time and records what it played.
class AVAudioPlayer {
public:
    struct Delegate {
        std::function<void(AVAudioPlayer&, bool)> audioPlayerDidFinishPlaying;
        std::function<void(AVAudioPlayer&)> audioPlayerDecodeErrorDidOccur;
    };
    struct Played {
        std::size_t dataBytes = 0;
        double seconds = 0.0;
        bool finished = false;  // to its end, not stopped
    };

    // None (with `error`) when the data is no playable WAV.
    static std::unique_ptr<AVAudioPlayer> initWithData(const std::string& data, std::string* error = nullptr);
    ~AVAudioPlayer();

    Delegate delegate;
    bool prepareToPlay() { return true; }
    void setVolume(float volume) { volume_ = volume; }
    bool play();
    void stop();
    bool isPlaying() const { return playing_; }
    double duration() const;

    // Test side: what every player played, and whether the next play() refuses.
    static std::vector<Played> PlayedLog();
    static void RefuseNextPlay();

    // Called by the players' frame poller.
    void Frame();

private:
    AVAudioPlayer() = default;

    std::size_t dataBytes_ = 0;
    uint32_t byteRate_ = 16000;
    float volume_ = 1.0f;
    bool playing_ = false;
    double startedAt_ = 0.0;
    std::shared_ptr<AVAudioPlayer*> self_;
};

// The system audio recorder's stand-in: while recording it pulls the
// microphone by engine time and writes what it hears into a CAF file of
// 16-bit little-endian integer samples (the data chunk's size is written on
// stop). Only 8 kHz mono linear PCM is taken.
class AVAudioRecorder {
public:
    struct Settings {
        double sampleRate = 8000.0;
        int numberOfChannels = 1;
        int linearPCMBitDepth = 16;
        bool linearPCMIsBigEndian = false;
        bool linearPCMIsFloat = false;
        bool linearPCMIsNonInterleaved = false;
    };

    // None (with `error`) for settings other than the ones above.
    static std::unique_ptr<AVAudioRecorder> initWithURL(const std::filesystem::path& url, const Settings& settings,
                                                        std::string* error = nullptr);
    ~AVAudioRecorder();
    AVAudioRecorder(const AVAudioRecorder&) = delete;
    AVAudioRecorder& operator=(const AVAudioRecorder&) = delete;

    // Creates the file with its header; false when it cannot be written.
    bool prepareToRecord();
    bool record();
    void stop();
    bool isRecording() const { return recording_; }
    const std::filesystem::path& url() const { return url_; }

private:
    explicit AVAudioRecorder(std::filesystem::path url) : url_(std::move(url)) {}
    void Frame();

    std::filesystem::path url_;
    std::ofstream out_;
    std::uint64_t dataBytes_ = 0;
    double capturedUntil_ = 0.0;
    bool recording_ = false;
    int poller_ = 0;
};

}  // namespace zt::iOS
