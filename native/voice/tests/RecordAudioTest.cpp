/*
 * Records a synthetic microphone tone through the module's own recorder and takes the resulting
 * CAF file apart byte by byte. Time passes only as frames are stepped, so the length of the
 * recording follows from the stepped seconds. The container's fields are big-endian while the
 * samples are little-endian, and the two are read in different ways.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "native/voice/RecordAudio.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/FileManager.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

// Reads a big-endian field of up to 8 bytes; the bounds-checked access throws if the file is too
// short.
std::uint64_t Big(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

class RecordAudioTest : public testing::DataRootTest {
protected:
    testing::FrameStepper frames;
};

TEST_F(RecordAudioTest, ItsOwnRecorderWritesTheMicrophoneAsCafPcmNamedByTheReferenceDate) {
    EXPECT_EQ(RecordAudio::RecordFileName(978307200000LL + 1234), "1234.caf") << "milliseconds since 2001-01-01";
    iOS::Microphone::UseTone(1000);
    RecordAudio audio;
    EXPECT_TRUE(audio.stopRecord().empty()) << "nothing recording";
    ASSERT_TRUE(audio.startRecord());
    frames.Run(0.5f);
    // The two half-second runs must add up to one second of sound; a restart here would leave only
    // half of it.
    ASSERT_TRUE(audio.startRecord()) << "a second start keeps the running recording";
    frames.Run(0.5f);
    const std::filesystem::path file = audio.stopRecord();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), iOS::FileManager::temporaryDirectory());
    EXPECT_EQ(file.extension(), ".caf");
    frames.Run(0.5f);  // nothing is written once stopped

    std::ifstream in(file, std::ios::binary);
    const std::string caf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // 68 is the offset of the first sample: 8 bytes of file header, 12 + 32 for the description
    // chunk, 12 for the data chunk's header and 4 for its edit count.
    ASSERT_GE(caf.size(), 68u);
    EXPECT_EQ(caf.substr(0, 4), "caff");
    EXPECT_EQ(Big(caf, 4, 2), 1u);
    EXPECT_EQ(caf.substr(8, 4), "desc");
    EXPECT_EQ(Big(caf, 12, 8), 32u);
    // The rate is stored as a big-endian double, so its bits are assembled as an integer and then
    // copied over unchanged.
    const std::uint64_t rateBits = Big(caf, 20, 8);
    double rate = 0;
    std::memcpy(&rate, &rateBits, sizeof rate);
    EXPECT_EQ(rate, 8000.0);
    EXPECT_EQ(caf.substr(28, 4), "lpcm");
    EXPECT_EQ(Big(caf, 32, 4), 2u) << "little-endian integers";
    EXPECT_EQ(Big(caf, 48, 4), 16u);
    EXPECT_EQ(caf.substr(52, 4), "data");
    // Counts bytes, not samples: one second is 8000 samples of 2 bytes. The tolerance of 64 bytes
    // is 4 ms.
    const std::size_t samples = caf.size() - 68;
    EXPECT_EQ(Big(caf, 56, 8), samples + 4) << "the data chunk's size counts its edit count";
    EXPECT_NEAR(static_cast<double>(samples), 16000.0, 64.0) << "one second of 8 kHz 16-bit mono";
    int peak = 0;
    for (std::size_t i = 68; i + 1 < caf.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(
                                  static_cast<unsigned char>(caf[i]) | static_cast<unsigned char>(caf[i + 1]) << 8))));
    EXPECT_NEAR(peak, 8000, 10) << "the tone, little-endian";

    std::string error;
    // Two channels are refused, and the reason must be given as text.
    iOS::AVAudioRecorder::Settings stereo;
    stereo.numberOfChannels = 2;
    EXPECT_FALSE(iOS::AVAudioRecorder::initWithURL(file, stereo, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zt
