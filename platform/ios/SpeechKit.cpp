/*
 * Plays scripted dictation sessions through a state machine that advances once per frame.
 * startListening takes the front script from the queue, and Frame, called by a frame poller, then
 * captures microphone audio until the session stops, fails or is cancelled. After stopListening,
 * Frame waits out the script's latency and sends one JSON part per frame. At most one of
 * listening_ and delivering_ is true, and both are false when idle. The settings and the
 * recogniser live in ProcessState, so a process reset puts both back to their defaults.
 */
#include "platform/ios/SpeechKit.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/engine/FrameDriver.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {
namespace {

struct KitSettings {
    int logLevel = -1;
    bool logcat = true;
    std::string logPath;
    std::string utility;
};

KitSettings& Settings() { return ProcessState<KitSettings>(); }

// Bytes from 0x80 up pass through unchanged, so UTF-8 text stays UTF-8. The loop variable must be
// unsigned, or those bytes could compare as negative and be escaped as control characters.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// `text` cut into `parts` pieces at character boundaries.
std::vector<std::string> Split(const std::string& text, int parts) {
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the form 10xxxxxx, so every other byte begins a character and
    // its offset is kept.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    parts = std::max(parts, 1);
    std::vector<std::string> out;
    for (int p = 0; p < parts; ++p) {
        // Integer division spreads the characters: 5 in 2 parts gives bounds 0, 2, 5, so pieces of
        // 2 and 3. With more parts than characters some pieces are empty: 2 in 3 parts gives sizes
        // 0, 1, 1.
        const std::size_t from = starts.size() * static_cast<std::size_t>(p) / static_cast<std::size_t>(parts);
        const std::size_t to = starts.size() * static_cast<std::size_t>(p + 1) / static_cast<std::size_t>(parts);
        const std::size_t a = from < starts.size() ? starts[from] : text.size();
        // The bound after the last character has no start offset, so it maps to the end of the
        // text and keeps that character's trailing bytes.
        const std::size_t b = to < starts.size() ? starts[to] : text.size();
        out.push_back(text.substr(a, b - a));
    }
    return out;
}

}  // namespace

void IFlySetting::setLogFile(int level) { Settings().logLevel = level; }
void IFlySetting::showLogcat(bool on) { Settings().logcat = on; }
void IFlySetting::setLogFilePath(const std::string& path) { Settings().logPath = path; }
std::string IFlySetting::logFilePath() { return Settings().logPath; }
int IFlySetting::logLevel() { return Settings().logLevel; }

void IFlySpeechUtility::createUtility(const std::string& parameters) { Settings().utility = parameters; }
std::string IFlySpeechUtility::parameters() { return Settings().utility; }

IFlySpeechRecognizer& IFlySpeechRecognizer::sharedInstance() { return ProcessState<IFlySpeechRecognizer>(); }

// The fresh object has poller_ at 0, so the next startListening registers a poller again. The
// delegate, parameters and queued scripts are dropped too.
void IFlySpeechRecognizer::Reset() {
    // The engine drops its frame pollers itself on a reset.
    *this = IFlySpeechRecognizer();
}

bool IFlySpeechRecognizer::setParameter_forKey(const std::string& value, const std::string& key) {
    parameters_[key] = value;
    return true;
}

// An unset key and a key set to an empty value give the same answer.
std::string IFlySpeechRecognizer::parameter(const std::string& key) const {
    auto it = parameters_.find(key);
    return it == parameters_.end() ? std::string() : it->second;
}

void IFlySpeechRecognizer::Queue(Script script) { sharedInstance().queue_.push_back(std::move(script)); }

std::vector<std::map<std::string, std::string>> IFlySpeechRecognizer::Starts() { return sharedInstance().starts_; }

// An empty result means the audio is not saved. The path is worked out at each use, so it follows
// the current parameter and work folder.
std::string IFlySpeechRecognizer::AudioPath() const {
    const std::string name = parameter(IFlySpeechConstant::ASR_AUDIO_PATH);
    if (name.empty()) return {};
    return (std::filesystem::path(IFlySetting::logFilePath()) / name).string();
}

// The poller stays registered between sessions; a zero poller_ means there is none yet.
void IFlySpeechRecognizer::EnsurePoller() {
    if (poller_ != 0) return;
    poller_ = engine::FrameDriver::AddFramePoller([] { sharedInstance().Frame(); });
}

bool IFlySpeechRecognizer::startListening() {
    if (listening_) return false;
    // An empty queue gives a default script: empty text in one part. A refused start still uses up
    // its script and is recorded in starts_, while a start during listening does neither.
    Script script = queue_.empty() ? Script{} : queue_.front();
    if (!queue_.empty()) queue_.pop_front();
    starts_.push_back(parameters_);
    if (script.refuseStart) return false;
    current_ = std::move(script);
    listening_ = true;
    // Starting while an earlier transcript is being delivered drops its remaining parts.
    delivering_ = false;
    listenFrames_ = 0;
    partsSent_ = 0;
    capturedUntil_ = engine::FrameDriver::clock().Now();
    if (const std::string path = AudioPath(); !path.empty()) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Opening with trunc empties the file, because Frame only appends to it.
        std::ofstream(path, std::ios::binary | std::ios::trunc);
    }
    EnsurePoller();
    if (delegate_ && delegate_->onBeginOfSpeech) delegate_->onBeginOfSpeech();
    return true;
}

void IFlySpeechRecognizer::stopListening() {
    if (!listening_) return;
    listening_ = false;
    // The state changes before onEndOfSpeech runs, so a cancel made inside that callback holds.
    delivering_ = true;
    framesLeft_ = std::max(current_.latencyFrames, 0);
    if (delegate_ && delegate_->onEndOfSpeech) delegate_->onEndOfSpeech();
}

// Ends the session without any callback, and results not yet sent are lost.
void IFlySpeechRecognizer::cancel() {
    listening_ = false;
    delivering_ = false;
}

void IFlySpeechRecognizer::Frame() {
    const IFlySpeechRecognizerDelegate* delegate = delegate_;
    if (listening_) {
        const double now = engine::FrameDriver::clock().Now();
        // The small addend keeps a product that rounding left just under a whole number from
        // losing a sample.
        const auto count = static_cast<std::size_t>(std::floor((now - capturedUntil_) * 8000.0 + 1e-9));
        if (count > 0) {
            // Advances by the samples taken, not to now, so the fraction carries over: 133.6
            // samples due takes 133 and leaves 0.6 for the next frame.
            capturedUntil_ += static_cast<double>(count) / 8000.0;
            const std::vector<int16_t> samples = Microphone::Pull(count);
            if (const std::string path = AudioPath(); !path.empty()) {
                std::ofstream out(path, std::ios::binary | std::ios::app);
                for (int16_t s : samples) {
                    // Low byte first: the sample 0x1234 is written as 0x34, 0x12.
                    const char bytes[2] = {static_cast<char>(s & 0xFF), static_cast<char>((s >> 8) & 0xFF)};
                    out.write(bytes, 2);
                }
            }
            if (delegate && delegate->onVolumeChanged) delegate->onVolumeChanged(samples.empty() ? 0 : 15);
        }
        ++listenFrames_;
        if (current_.errorCode != 0 && listenFrames_ >= current_.latencyFrames) {
            // Cleared before the callback so that onError can start a new session. The error is
            // copied because such a start overwrites current_.
            listening_ = false;
            const IFlySpeechError error{current_.errorCode, current_.errorDesc};
            if (delegate && delegate->onError) delegate->onError(error);
        }
        return;
    }
    if (!delivering_) return;
    if (framesLeft_ > 0) {
        --framesLeft_;
        return;
    }
    // The script does not change during delivery, so each frame's split is the same and partsSent_
    // picks the next piece. Split returns at least one piece, so empty text still gives a final
    // result.
    const std::vector<std::string> parts = Split(current_.text, current_.parts);
    const bool last = partsSent_ + 1 >= static_cast<int>(parts.size());
    const std::string json = "{\"sn\":" + std::to_string(partsSent_ + 1) + ",\"ls\":" + (last ? "true" : "false") +
                             ",\"ws\":[{\"bg\":0,\"cw\":[{\"sc\":0,\"w\":" +
                             JsonString(parts[static_cast<std::size_t>(partsSent_)]) + "}]}]}";
    // The progress is stored before the callbacks, so a session started from onResults is not
    // overwritten afterwards.
    ++partsSent_;
    if (last) delivering_ = false;
    if (delegate && delegate->onResults) delegate->onResults({{{json, ""}}}, last);
    if (last && delegate && delegate->onError) delegate->onError(IFlySpeechError{0, "normal end"});
}

}  // namespace zt::iOS
