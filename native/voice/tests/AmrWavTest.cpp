/*
 * Checks the conversion between raw 8 kHz PCM and AMR frames, and the WAVE header put before
 * decoded sound. Test tones are synthesised in memory, encoded, sometimes damaged, then decoded,
 * and the result is judged by sizes, header fields or signal energy, since the codec is lossy and
 * samples can't be compared exactly. The arithmetic behind the numbers is one 20 ms block: 160
 * samples, 320 PCM bytes, 32 encoded bytes in mode 7. The tests share no state, so they can run in
 * any order.
 */
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "native/voice/AmrWav.h"

namespace zt {
namespace {

// `seconds` of a sine at `hz`, 8 kHz mono 16-bit little-endian.
std::string TonePcm(double hz, double seconds, double amplitude = 8000.0) {
    const int samples = static_cast<int>(seconds * 8000);
    std::string pcm;
    for (int i = 0; i < samples; ++i) {
        // The cast drops the fraction; an amplitude above 32767 would not fit the 16-bit sample.
        const auto s = static_cast<int16_t>(amplitude * std::sin(2 * std::numbers::pi * hz * i / 8000.0));
        pcm.push_back(static_cast<char>(s & 0xFF));
        pcm.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    return pcm;
}

// Copies the sound after the header into 16-bit samples. The input must be at least a header long,
// because the unsigned subtraction would wrap on a shorter one. The plain copy relies on a
// little-endian host.
std::vector<int16_t> Samples(const std::string& wav) {
    std::vector<int16_t> out((wav.size() - AmrWav::kWaveHeaderBytes) / 2);
    std::memcpy(out.data(), wav.data() + AmrWav::kWaveHeaderBytes, out.size() * 2);
    return out;
}

uint32_t U32At(const std::string& bytes, std::size_t at) {
    uint32_t v = 0;
    // Starts at the highest byte so that the lowest address ends up least significant: 80 0C 00 00
    // gives 0x0C80, which is 3200. The cast to uint8_t keeps bytes from 0x80 up from being
    // sign-extended over the others.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

TEST(AmrWavTest, EncodesWholeBlocksIntoMode7FramesAndDropsTheTail) {
    struct Case {
        std::size_t pcmBytes;
        std::size_t frames;
    };
    // One second of tone is 16000 bytes, so each cut lies within it. 3519 is 10 * 320 + 319, one
    // byte short of an eleventh block, and still gives 10 frames; 319 alone gives none.
    for (const Case c : {Case{3200, 10}, Case{3519, 10}, Case{319, 0}, Case{0, 0}, Case{320, 1}}) {
        const std::string amr = AmrWav::EncodePCMToAMR(TonePcm(440, 1.0).substr(0, c.pcmBytes));
        ASSERT_EQ(amr.size(), c.frames * 32) << c.pcmBytes;
        // Bits 3 to 6 of the frame header hold the mode: 0x3C >> 3 is 7.
        for (std::size_t f = 0; f < c.frames; ++f) EXPECT_EQ(static_cast<uint8_t>(amr[f * 32]), 0x3C);
    }
}

TEST(AmrWavTest, WritesTheFortyEightByteHeaderWithATwentyByteFormatBlock) {
    std::string header;
    AmrWav::WriteWAVEHeader(header, 10);
    // Sizes are little-endian. Ten frames give 3200 bytes of sound (0x0C80), and the RIFF size is
    // that plus the 40 header bytes after its own field: 3240, or 0x0CA8. The rate is 0x1F40 =
    // 8000 and the byte rate 0x3E80 = 16000.
    const unsigned char expected[48] = {
        'R', 'I', 'F', 'F', 0xA8, 0x0C, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        20, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
        2, 0, 16, 0, 0, 0, 0, 0, 'd', 'a', 't', 'a', 0x80, 0x0C, 0, 0};
    ASSERT_EQ(header.size(), 48u);
    EXPECT_EQ(0, std::memcmp(header.data(), expected, 48));
}

TEST(AmrWavTest, DecodesEveryFrameIncludingOneEndingAtTheEndOfTheData) {
    const std::string amr = AmrWav::EncodePCMToAMR(TonePcm(440, 0.4).substr(0, 3200));
    ASSERT_EQ(amr.size(), 320u);
    auto wav = AmrWav::DecodeAMRToWAVE(amr);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->size(), 48u + 3200u);
    EXPECT_EQ(U32At(*wav, 4), 40u + 3200u);
    EXPECT_EQ(U32At(*wav, 44), 3200u);

    // A one-frame file is decoded too, not handed raw to the player.
    auto one = AmrWav::DecodeAMRToWAVE(amr.substr(0, 32));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 48u + 320u);

    EXPECT_FALSE(AmrWav::DecodeAMRToWAVE(""));
    // No readable first frame (a cut frame, a reserved mode): the bytes as they are.
    for (const std::string& raw : {amr.substr(0, 31), std::string("\x7C\x01\x02", 3), std::string("error")}) {
        auto same = AmrWav::DecodeAMRToWAVE(raw);
        ASSERT_TRUE(same);
        EXPECT_EQ(*same, raw);
    }
}

TEST(AmrWavTest, SkipsStrayBytesAndForeignFramesBetweenFrames) {
    const std::string amr = AmrWav::EncodePCMToAMR(TonePcm(440, 0.2).substr(0, 3 * 320));
    // Stray bytes, then a mode-0 frame (header 0x04) that is not decoded.
    std::string mixed = amr.substr(0, 32) + std::string("\x01\x02\x04", 3) + amr.substr(32, 32) +
                        std::string(12, '\x00') + amr.substr(64, 32);
    auto wav = AmrWav::DecodeAMRToWAVE(mixed);
    ASSERT_TRUE(wav);
    // The byte 0x04 stands directly before the second good frame, so a decoder that jumped over a
    // whole mode-0 frame there would swallow part of it and report fewer than three blocks.
    EXPECT_EQ(U32At(*wav, 44), 3u * 320u);
}

TEST(AmrWavTest, ReadsHostileBuffersWithinBounds) {
    // The fixed seed repeats the same 300 inputs on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(54);
    const std::string amr = AmrWav::EncodePCMToAMR(TonePcm(700, 0.2));
    for (int round = 0; round < 300; ++round) {
        std::string bytes = amr.substr(0, random() % (amr.size() + 1));
        const int flips = static_cast<int>(random() % 8);
        // The emptiness check comes before the modulo, which would otherwise divide by zero.
        for (int i = 0; i < flips && !bytes.empty(); ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        // One round in three is pure noise of 0 to 79 bytes instead of a damaged recording.
        if (round % 3 == 0) {
            bytes.resize(random() % 80);
            for (char& c : bytes) c = static_cast<char>(random());
        }
        auto wav = AmrWav::DecodeAMRToWAVE(bytes);
        if (bytes.empty()) {
            EXPECT_FALSE(wav);
            continue;
        }
        ASSERT_TRUE(wav);
        // Output equal to the input is the undecoded case and has no header to read sizes from.
        if (*wav != bytes) {
            const uint32_t data = U32At(*wav, 44);
            EXPECT_EQ(wav->size(), 48u + data);
            // At most one frame per header byte of the input.
            EXPECT_LE(data / 320u * 13u, bytes.size());
        }
    }
}

TEST(AmrWavTest, AToneSurvivesEncodeAndDecodeAtItsFrequency) {
    const std::string pcm = TonePcm(1000, 1.0);
    auto wav = AmrWav::DecodeAMRToWAVE(AmrWav::EncodePCMToAMR(pcm));
    ASSERT_TRUE(wav);
    const std::vector<int16_t> samples = Samples(*wav);
    ASSERT_EQ(samples.size(), 8000u);
    // After two warm-up frames, the share of the energy at 1 kHz (Goertzel over
    // whole periods) against all of it.
    const std::size_t start = 2 * 160;
    // 8000 - 320 leaves 7680 samples, which is 960 whole periods of 8 samples.
    const std::size_t count = samples.size() - start;
    double total = 0, re = 0, im = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = samples[start + i];
        total += x * x;
        const double phase = 2 * std::numbers::pi * 1000.0 * static_cast<double>(i) / 8000.0;
        re += x * std::cos(phase);
        im += x * std::sin(phase);
    }
    // Scaled so that a pure tone scores 1: with amplitude A over N samples, re² + im² is (AN/2)²,
    // and times 2/N that is A²N/2, the same as the total energy. The 0.8 limit leaves room for
    // coding loss.
    const double atTone = 2.0 * (re * re + im * im) / static_cast<double>(count);
    ASSERT_GT(total, 0.0);
    EXPECT_GE(atTone / total, 0.8) << atTone / total;
}

}  // namespace
}  // namespace zt
