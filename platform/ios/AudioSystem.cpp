/*
 * Simulates iOS microphone input, the audio session, playback and recording without touching a
 * sound device. Playing is a matter of time: a player compares the frame clock with the length
 * computed from its WAV header and logs the result. The recorder turns elapsed clock time into a
 * number of 8 kHz samples, pulls them from the chosen microphone source and writes them to a CAF
 * file. Both advance through FrameDriver pollers; microphone, session and player log are shared
 * through ProcessState.
 */
#include "platform/ios/AudioSystem.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/engine/FrameDriver.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {
namespace {

struct MicrophoneState {
    enum class Kind { Silence, Tone, Buffer } kind = Kind::Silence;
    double hz = 0.0;
    double amplitude = 0.0;
    uint64_t position = 0;
    std::vector<int16_t> buffer;
};

MicrophoneState& Mic() { return ProcessState<MicrophoneState>(); }

struct SessionState {
    std::string category;
    std::vector<std::string> categories;
    bool active = false;
    std::string route = "Speaker";
    bool speakerOverride = false;
};

SessionState& Session() { return ProcessState<SessionState>(); }

struct PlayerLog {
    std::vector<AVAudioPlayer::Played> played;
    bool refuseNext = false;
    // Players that are playing; one poller for all of them (a reset drops it).
    std::vector<std::weak_ptr<AVAudioPlayer*>> live;
    // Zero means not yet registered; once set, the poller stays even when no player is live.
    int poller = 0;
};

PlayerLog& Players() { return ProcessState<PlayerLog>(); }

// Reads little-endian: the bytes 44 AC 00 00 give 44100. Going through uint8_t keeps a byte of
// 0x80 or more from sign-extending. The caller must make sure that at + 3 is inside the string.
uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

struct WavInfo {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint16_t bits = 0;
    std::size_t dataAt = 0;
    std::size_t dataBytes = 0;
};

// Walks the chunks of a RIFF/WAVE file within its bytes; none when the
// format or data chunk is missing or a size points past the end.
std::optional<WavInfo> ParseWav(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, while
        // body + size could where size_t has 32 bits.
        if (size > b.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            info.format = U16(b, body);
            info.channels = U16(b, body + 2);
            info.rate = U32(b, body + 4);
            info.byteRate = U32(b, body + 8);
            info.bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            info.dataAt = body;
            info.dataBytes = size;
            // Only integer PCM passes. The zero checks protect later divisions: byteRate in
            // duration(), rate and channels in UseWavFile.
            if (info.format != 1 || info.channels == 0 || info.byteRate == 0 || info.rate == 0) return std::nullopt;
            return info;
        }
        // Chunks are padded to an even length: a 5-byte chunk at 12 has its body at 20 and the
        // next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

void Microphone::UseSilence() { Mic() = MicrophoneState{}; }

void Microphone::UseTone(double hz, double amplitude) {
    Mic() = MicrophoneState{};
    Mic().kind = MicrophoneState::Kind::Tone;
    Mic().hz = hz;
    Mic().amplitude = amplitude;
}

void Microphone::UseBuffer(std::vector<int16_t> samples) {
    Mic() = MicrophoneState{};
    Mic().kind = MicrophoneState::Kind::Buffer;
    Mic().buffer = std::move(samples);
}

// On failure the current source stays in use, since the state changes only in UseBuffer at the
// end.
bool Microphone::UseWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto info = ParseWav(bytes);
    if (!info || info->bits != 16) return false;
    const std::size_t frameBytes = 2u * info->channels;
    // Whole frames only; a partial one at the end is dropped. With no frames outCount is 0 and the
    // loop never reaches frames - 1.
    const std::size_t frames = info->dataBytes / frameBytes;
    std::vector<int16_t> samples;
    // Nearest-sample resampling to 8 kHz, channels mixed down.
    const std::size_t outCount = static_cast<std::size_t>(static_cast<double>(frames) * 8000.0 / info->rate);
    samples.reserve(outCount);
    for (std::size_t i = 0; i < outCount; ++i) {
        // At 44100 Hz output sample 1 falls at 5.5125 and takes source frame 5.
        const std::size_t src = std::min(frames - 1, static_cast<std::size_t>(static_cast<double>(i) * info->rate / 8000.0));
        // Summed as int because two channels at 30000 would overflow 16 bits before the division.
        int sum = 0;
        for (std::size_t c = 0; c < info->channels; ++c)
            sum += static_cast<int16_t>(U16(bytes, info->dataAt + src * frameBytes + 2 * c));
        samples.push_back(static_cast<int16_t>(sum / static_cast<int>(info->channels)));
    }
    UseBuffer(std::move(samples));
    return true;
}

// Each call continues where the last one ended. Past the end of a buffer the zeros remain: Pull(8)
// on 5 fresh samples gives those 5 and three zeros.
std::vector<int16_t> Microphone::Pull(std::size_t count) {
    auto& mic = Mic();
    std::vector<int16_t> out(count, 0);
    for (std::size_t i = 0; i < count; ++i, ++mic.position) {
        if (mic.kind == MicrophoneState::Kind::Tone) {
            // The phase comes from the running position, so a tone has no jump between calls;
            // amplitude is in sample units and must fit int16_t.
            out[i] = static_cast<int16_t>(mic.amplitude *
                                          std::sin(2 * std::numbers::pi * mic.hz * static_cast<double>(mic.position) / 8000.0));
        } else if (mic.kind == MicrophoneState::Kind::Buffer && mic.position < mic.buffer.size()) {
            out[i] = mic.buffer[mic.position];
        }
    }
    return out;
}

bool AVAudioSession::setCategory(const std::string& category) {
    Session().category = category;
    Session().categories.push_back(category);
    return true;
}
std::string AVAudioSession::category() { return Session().category; }
std::vector<std::string> AVAudioSession::categoryLog() { return Session().categories; }
bool AVAudioSession::setActive(bool active) {
    Session().active = active;
    return true;
}
bool AVAudioSession::active() { return Session().active; }
std::string AVAudioSession::currentRoute() { return Session().route; }
void AVAudioSession::SetRoute(const std::string& description) {
    Session().route = description;
    // A new route ends the speaker override; overriding in turn leaves the route text as it is.
    Session().speakerOverride = false;
}
bool AVAudioSession::overrideToSpeaker() {
    Session().speakerOverride = true;
    return true;
}
bool AVAudioSession::speakerOverridden() { return Session().speakerOverride; }

std::unique_ptr<AVAudioPlayer> AVAudioPlayer::initWithData(const std::string& data, std::string* error) {
    const auto info = ParseWav(data);
    if (!info) {
        if (error) *error = "The operation couldn't be completed. (OSStatus error 1954115647.)";
        return nullptr;
    }
    std::unique_ptr<AVAudioPlayer> player(new AVAudioPlayer());
    player->dataBytes_ = info->dataBytes;
    player->byteRate_ = info->byteRate;
    // The live list holds this shared cell weakly instead of the player itself, whose lifetime
    // belongs to the caller.
    player->self_ = std::make_shared<AVAudioPlayer*>(player.get());
    return player;
}

AVAudioPlayer::~AVAudioPlayer() {
    // A poller may have the cell locked at this moment; the null tells it that the player is gone.
    if (self_) *self_ = nullptr;
}

double AVAudioPlayer::duration() const { return static_cast<double>(dataBytes_) / byteRate_; }

bool AVAudioPlayer::play() {
    // Checked before playing_, so a refusal also hits a player that is already playing, and it is
    // used up by one call.
    if (Players().refuseNext) {
        Players().refuseNext = false;
        return false;
    }
    if (playing_) return true;
    playing_ = true;
    startedAt_ = engine::FrameDriver::clock().Now();
    auto& log = Players();
    log.live.push_back(self_);
    if (log.poller == 0) {
        log.poller = engine::FrameDriver::AddFramePoller([] {
            // Frame may run a delegate that starts another player and grows the list, so the loop
            // walks a copy.
            auto live = Players().live;
            for (const auto& weak : live) {
                auto held = weak.lock();
                if (held && *held) (*held)->Frame();
            }
            std::erase_if(Players().live, [](const auto& weak) {
                auto held = weak.lock();
                return !held || !*held || !(*held)->isPlaying();
            });
        });
    }
    return true;
}

void AVAudioPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    Players().played.push_back({dataBytes_, engine::FrameDriver::clock().Now() - startedAt_, false});
}

void AVAudioPlayer::Frame() {
    if (!playing_) return;
    const double elapsed = engine::FrameDriver::clock().Now() - startedAt_;
    // The tolerance lets rounding in the clock pass: 0.4999999999 of 0.5 seconds counts as
    // finished.
    if (elapsed + 1e-9 < duration()) return;
    playing_ = false;
    Players().played.push_back({dataBytes_, elapsed, true});
    // The delegate may release this player.
    if (delegate.audioPlayerDidFinishPlaying) {
        // The copy outlives the player's own delegate member. Nothing after the call touches the
        // player, and playing_ is already false, so the delegate may play it again.
        auto finished = delegate.audioPlayerDidFinishPlaying;
        finished(*this, true);
    }
}

std::vector<AVAudioPlayer::Played> AVAudioPlayer::PlayedLog() { return Players().played; }
void AVAudioPlayer::RefuseNextPlay() { Players().refuseNext = true; }

// --- the recorder --------------------------------------------------------------------------

namespace {
// CAF numbers are big-endian.
void PutBig(std::ofstream& out, std::uint64_t value, int bytes) {
    // Sends the highest of the given bytes first: the value 32 in 8 bytes is seven zeros, then
    // 0x20.
    for (int i = bytes - 1; i >= 0; --i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
// File header, desc chunk header, desc body and the data tag: the size field begins at byte 56,
// and this sum must follow any change in prepareToRecord.
constexpr std::streamoff CafDataSizeOffset = 8 + 12 + 32 + 4;
}  // namespace

std::unique_ptr<AVAudioRecorder> AVAudioRecorder::initWithURL(const std::filesystem::path& url, const Settings& settings,
                                                              std::string* error) {
    const bool supported = settings.sampleRate == 8000.0 && settings.numberOfChannels == 1 &&
                           settings.linearPCMBitDepth == 16 && !settings.linearPCMIsBigEndian &&
                           !settings.linearPCMIsFloat && !settings.linearPCMIsNonInterleaved;
    if (!supported || url.empty()) {
        if (error) *error = url.empty() ? "no file address" : "only 8 kHz mono 16-bit little-endian integer PCM is recorded";
        return nullptr;
    }
    return std::unique_ptr<AVAudioRecorder>(new AVAudioRecorder(url));
}

AVAudioRecorder::~AVAudioRecorder() { stop(); }

bool AVAudioRecorder::prepareToRecord() {
    if (out_.is_open()) return true;
    out_.open(url_, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    out_.write("caff", 4);
    PutBig(out_, 1, 2);  // version
    PutBig(out_, 0, 2);  // flags
    out_.write("desc", 4);
    PutBig(out_, 32, 8);
    double rate = 8000.0;
    std::uint64_t rateBits = 0;
    std::memcpy(&rateBits, &rate, sizeof rate);
    PutBig(out_, rateBits, 8);
    out_.write("lpcm", 4);
    PutBig(out_, 2, 4);   // little-endian integer samples
    PutBig(out_, 2, 4);   // bytes per packet
    PutBig(out_, 1, 4);   // frames per packet
    PutBig(out_, 1, 4);   // channels
    PutBig(out_, 16, 4);  // bits per channel
    out_.write("data", 4);
    PutBig(out_, ~std::uint64_t{0}, 8);  // unknown until stop
    PutBig(out_, 0, 4);                  // edit count
    return static_cast<bool>(out_);
}

bool AVAudioRecorder::record() {
    if (recording_) return true;
    if (!prepareToRecord()) return false;
    recording_ = true;
    capturedUntil_ = engine::FrameDriver::clock().Now();
    poller_ = engine::FrameDriver::AddFramePoller([this] { Frame(); });
    return true;
}

void AVAudioRecorder::Frame() {
    if (!recording_) return;
    const double now = engine::FrameDriver::clock().Now();
    // Takes whole samples only. At 60 frames a second a frame is 133.33 samples, so three frames
    // give 133, 133 and 134.
    const auto count = static_cast<std::size_t>(std::floor((now - capturedUntil_) * 8000.0 + 1e-9));
    if (count == 0) return;
    // Moving on by the samples taken rather than to now carries the fraction into the next frame.
    capturedUntil_ += static_cast<double>(count) / 8000.0;
    for (int16_t s : Microphone::Pull(count)) {
        const auto u = static_cast<std::uint16_t>(s);
        out_.put(static_cast<char>(u & 0xFF));
        out_.put(static_cast<char>(u >> 8));
    }
    dataBytes_ += 2 * count;
}

void AVAudioRecorder::stop() {
    // The poller holds this, so it must go before the recorder does; a second stop finds it 0 and
    // the file closed.
    if (poller_ != 0) {
        engine::FrameDriver::RemoveFramePoller(poller_);
        poller_ = 0;
    }
    recording_ = false;
    if (!out_.is_open()) return;
    out_.seekp(CafDataSizeOffset);
    PutBig(out_, dataBytes_ + 4, 8);  // the samples and the edit count
    out_.close();
}

}  // namespace zt::iOS
