// Voice codec throughput: the AMR wrapper against bare encoder and decoder
// loops over the same 60 s of 8 kHz audio. The counters give the multiple of
// real time; the wrapper's overhead is the ratio of the two times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
}

#include "native/voice/AmrWav.h"

namespace {

// Sets both the length of the generated audio and the real-time counter, so the two stay in step.
constexpr double kSeconds = 60.0;

// Built on the first call and shared afterwards: 60 s at 8000 samples a second is 480,000 samples,
// or 960,000 bytes.
const std::string& Pcm() {
    static const std::string pcm = [] {
        std::string out;
        const int samples = static_cast<int>(kSeconds * 8000);
        for (int i = 0; i < samples; ++i) {
            const double t = i / 8000.0;
            // The two tones together peak below 9000, well inside the 16-bit range, so the cast
            // cannot overflow.
            const auto s = static_cast<int16_t>(6000 * std::sin(2 * std::numbers::pi * 300 * t) +
                                                3000 * std::sin(2 * std::numbers::pi * 1100 * t));
            // Low byte first: 0x1234 is stored as 0x34, 0x12.
            out.push_back(static_cast<char>(s & 0xFF));
            out.push_back(static_cast<char>((s >> 8) & 0xFF));
        }
        return out;
    }();
    return pcm;
}

// The raw decoder loop walks this from offset 0 in 32-byte steps, so it relies on bare frames with
// no header in front.
const std::string& Amr() {
    static const std::string amr = zt::AmrWav::EncodePCMToAMR(Pcm());
    return amr;
}

// Call it after the timing loop, when the iteration count is final. The rate divides audio seconds
// by elapsed seconds: 10 iterations in 2 s give 600 / 2 = 300.
void RealTime(benchmark::State& state) {
    state.counters["x_real_time"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EncodePCMToAMR(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zt::AmrWav::EncodePCMToAMR(Pcm()));
    RealTime(state);
}
BENCHMARK(BM_EncodePCMToAMR)->Unit(benchmark::kMillisecond);

void BM_RawEncoderLoop(benchmark::State& state) {
    const std::string& pcm = Pcm();
    std::string out;
    for (auto _ : state) {
        out.clear();
        // A new encoder per iteration starts from the same state and puts set-up and release into
        // the measured time. The 0 turns discontinuous transmission off.
        void* encoder = Encoder_Interface_init(0);
        int16_t speech[160];
        unsigned char frame[64];
        // 320 bytes are 160 samples, one 20 ms frame, so 60 s make exactly 3000 frames. A shorter
        // tail would be skipped.
        for (std::size_t at = 0; at + 320 <= pcm.size(); at += 320) {
            std::memcpy(speech, pcm.data() + at, 320);
            const int n = Encoder_Interface_Encode(encoder, MR122, speech, frame, 0);
            out.append(reinterpret_cast<const char*>(frame), static_cast<std::size_t>(n));
        }
        Encoder_Interface_exit(encoder);
        benchmark::DoNotOptimize(out.data());
    }
    RealTime(state);
}
BENCHMARK(BM_RawEncoderLoop)->Unit(benchmark::kMillisecond);

void BM_DecodeAMRToWAVE(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zt::AmrWav::DecodeAMRToWAVE(Amr()));
    RealTime(state);
}
BENCHMARK(BM_DecodeAMRToWAVE)->Unit(benchmark::kMillisecond);

void BM_RawDecoderLoop(benchmark::State& state) {
    const std::string& amr = Amr();
    std::string out;
    for (auto _ : state) {
        out.clear();
        void* decoder = Decoder_Interface_init();
        int16_t pcm[160];
        // An MR122 frame takes 32 bytes, one header byte and 31 of speech data, and decodes to 160
        // samples. The bound keeps a partial last frame from being read past the end.
        for (std::size_t at = 0; at + 32 <= amr.size(); at += 32) {
            Decoder_Interface_Decode(decoder, reinterpret_cast<const unsigned char*>(amr.data()) + at, pcm, 0);
            out.append(reinterpret_cast<const char*>(pcm), sizeof pcm);
        }
        Decoder_Interface_exit(decoder);
        benchmark::DoNotOptimize(out.data());
    }
    RealTime(state);
}
BENCHMARK(BM_RawDecoderLoop)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
