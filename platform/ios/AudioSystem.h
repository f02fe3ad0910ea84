#pragma once

#include <cstdint>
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

}  // namespace zt::iOS
