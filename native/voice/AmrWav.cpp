/*
 * Converts between raw 8 kHz PCM and AMR-NB frames through opencore-amrnb, wholly in memory.
 * Encoding cuts the input into 160-sample blocks, brings each to mono 16-bit with ReadPCMFrameData
 * and appends what the encoder returns. Decoding takes the first frame as the pattern for the
 * stream: ReadAMRFrameFirstData sets the size and header byte, and ReadAMRFrameData finds the
 * later frames by them. The WAV header is built only after the loop, once the frame count is
 * known. Codec handles are created and released inside one call, so no state outlives a
 * conversion.
 */
#include "native/voice/AmrWav.h"

#include <bit>
#include <cstring>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
}

namespace zt::AmrWav {
namespace {

// Sizes by mode, header byte included: whole part of (rate / 50 / 8 + 0.5) + 1.
constexpr int kFrameSizes[8] = {13, 14, 16, 18, 20, 21, 27, 32};

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// Least significant byte first whatever the host order, as WAV requires: 16040 (0x3EA8) goes out
// as A8 3E 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// The mode sits in bits 3 to 6: 0x3C >> 3 is 7, which gives 32 bytes.
int FrameSizeOfHeader(uint8_t header) {
    const int mode = (header >> 3) & 0x0F;
    return mode < 8 ? kFrameSizes[mode] : 0;
}

int ReadPCMFrameData(int16_t* speech, const uint8_t* source, int channels, int bitsPerSample) {
    const int bytesPerSample = bitsPerSample / 8;
    const int step = channels * bytesPerSample;
    // The plain copy holds only where the host shares the source's byte order; other layouts are
    // assembled from bytes below.
    if (std::endian::native == std::endian::little && channels == 1 && bytesPerSample == 2) {
        std::memcpy(speech, source, kPcmFrameBytes);
        return kPcmFrameBytes;
    }
    for (int i = 0; i < kSamplesPerFrame; ++i) {
        const uint8_t* at = source + i * step;
        // Summed as int so two full-scale samples cannot overflow. An 8-bit 255 becomes (255 -
        // 128) << 8 = 32512, and 0 becomes -32768.
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = at + c * bytesPerSample;
            // 8-bit PCM is unsigned around 128.
            sum += bytesPerSample == 1 ? (static_cast<int>(s[0]) - 128) << 8
                                       : static_cast<int16_t>(static_cast<uint16_t>(s[0] | (s[1] << 8)));
        }
        // Channels are averaged, rounding toward zero: 100 and -103 give -3 / 2 = -1.
        speech[i] = static_cast<int16_t>(sum / (channels > 0 ? channels : 1));
    }
    return step * kSamplesPerFrame;
}

std::string EncodePCMToAMR(const uint8_t* pcm, std::size_t length, int channels, int bitsPerSample) {
    std::string out;
    const std::size_t block = static_cast<std::size_t>(channels * (bitsPerSample / 8) * kSamplesPerFrame);
    // A zero block must leave here, or the division below would fail. Mono 16-bit input of 1000
    // bytes gives three blocks of 320.
    if (block == 0 || length < block) return out;
    out.reserve(length / block * kMaxAmrFrameBytes);
    void* encoder = Encoder_Interface_init(0);
    int16_t speech[kSamplesPerFrame];
    unsigned char frame[64];
    std::size_t position = 0;
    while (length - position >= block) {
        position += static_cast<std::size_t>(ReadPCMFrameData(speech, pcm + position, channels, bitsPerSample));
        const int written = Encoder_Interface_Encode(encoder, MR122, speech, frame, 0);
        if (written > 0) out.append(reinterpret_cast<const char*>(frame), static_cast<std::size_t>(written));
    }
    Encoder_Interface_exit(encoder);
    return out;
}

int ReadAMRFrameFirstData(const uint8_t* data, std::size_t position, std::size_t length, uint8_t* frame,
                          int& frameSize, uint8_t& header) {
    std::memset(frame, 0, kMaxAmrFrameBytes);
    frameSize = 0;
    if (position + 1 > length || position >= length) return 0;
    header = data[position];
    const int size = FrameSizeOfHeader(header);
    // Modes without a size come back as 0 and end the read before anything is copied.
    if (size <= 1) return 0;
    // A frame that ends exactly at the end of the data is whole.
    if (position + static_cast<std::size_t>(size) > length) return 0;
    std::memcpy(frame, data + position, static_cast<std::size_t>(size));
    frameSize = size;
    return size;
}

// Searches byte by byte for the first frame's header. With position 32 and the header at 34, a
// 32-byte frame returns 2 + 32 = 34, which moves the caller to 66, just past the frame.
std::size_t ReadAMRFrameData(const uint8_t* data, std::size_t position, std::size_t length, uint8_t* frame,
                             int frameSize, uint8_t header) {
    std::memset(frame, 0, kMaxAmrFrameBytes);
    if (frameSize <= 1 || frameSize > kMaxAmrFrameBytes) return 0;
    std::size_t at = position;
    while (at < length && data[at] != header) ++at;
    if (at >= length) return 0;
    // A frame cut off by the end of the data is not returned, which ends the decoding loop.
    if (at + static_cast<std::size_t>(frameSize) > length) return 0;
    std::memcpy(frame, data + at, static_cast<std::size_t>(frameSize));
    return (at - position) + static_cast<std::size_t>(frameSize);
}

void WriteWAVEHeader(std::string& buffer, uint32_t frameCount) {
    const uint32_t dataBytes = frameCount * static_cast<uint32_t>(kPcmFrameBytes);
    buffer.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 48 - 8 = 40 plus the samples, so 50 frames
    // give 16000 and 16040.
    PutU32(buffer, 40 + dataBytes);
    buffer.append("WAVE");
    buffer.append("fmt ");
    PutU32(buffer, 20);
    PutU16(buffer, 1);
    PutU16(buffer, 1);
    PutU32(buffer, 8000);
    PutU32(buffer, 16000);
    PutU16(buffer, 2);
    PutU16(buffer, 16);
    // Fills the last four of the 20 bytes declared for the fmt chunk; without it a reader would
    // miss the data chunk.
    PutU32(buffer, 0);
    buffer.append("data");
    PutU32(buffer, dataBytes);
}

std::optional<std::string> DecodeAMRToWAVE(const std::string& amr) {
    if (amr.empty()) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(amr.data());
    const std::size_t length = amr.size();
    uint8_t frame[kMaxAmrFrameBytes];
    int frameSize = 0;
    uint8_t header = 0;
    std::size_t position = static_cast<std::size_t>(ReadAMRFrameFirstData(data, 0, length, frame, frameSize, header));
    // Past this point frameSize is at least 13, so the division below cannot be by zero.
    if (position == 0) return amr;

    std::string samples;
    samples.reserve(length / static_cast<std::size_t>(frameSize) * kPcmFrameBytes + kPcmFrameBytes);
    void* decoder = Decoder_Interface_init();
    int16_t pcm[kSamplesPerFrame];
    uint32_t frames = 0;
    // The first frame is already in the buffer, so each pass decodes before it reads the next one.
    for (;;) {
        Decoder_Interface_Decode(decoder, frame, pcm, 0);
        if constexpr (std::endian::native == std::endian::little) {
            samples.append(reinterpret_cast<const char*>(pcm), sizeof pcm);
        } else {
            for (int16_t s : pcm) PutU16(samples, static_cast<uint16_t>(s));
        }
        ++frames;
        const std::size_t taken = ReadAMRFrameData(data, position, length, frame, frameSize, header);
        if (taken == 0) break;
        position += taken;
    }
    Decoder_Interface_exit(decoder);

    std::string wav;
    wav.reserve(kWaveHeaderBytes + samples.size());
    WriteWAVEHeader(wav, frames);
    wav += samples;
    return wav;
}

}  // namespace zt::AmrWav
