#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zt {

// The voice files: raw 8 kHz mono 16-bit PCM to headerless AMR-NB 12.2 kbit/s
// frames (32 bytes each, header byte 0x3C) and back to a 48-byte-header WAV.
// Byte buffers are std::string, as the HTTP layer carries them.
namespace AmrWav {

constexpr int kSamplesPerFrame = 160;
constexpr int kPcmFrameBytes = 320;
constexpr int kMaxAmrFrameBytes = 32;
constexpr std::size_t kWaveHeaderBytes = 48;

// Whole 320-byte blocks only; a shorter tail is dropped.
std::string EncodePCMToAMR(const uint8_t* pcm, std::size_t length, int channels, int bitsPerSample);
inline std::string EncodePCMToAMR(const std::string& pcm, int channels = 1, int bitsPerSample = 16) {
    return EncodePCMToAMR(reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size(), channels, bitsPerSample);
}
// Fills 160 samples from `source`, which must hold channels × bits/8 × 160
// bytes; returns that count. Two channels are mixed down, 8-bit is widened.
int ReadPCMFrameData(int16_t* speech, const uint8_t* source, int channels, int bitsPerSample);

// None for empty input; the input itself when no first frame can be read.
std::optional<std::string> DecodeAMRToWAVE(const std::string& amr);
// Bytes taken (the frame size) or 0. `frame` holds kMaxAmrFrameBytes.
int ReadAMRFrameFirstData(const uint8_t* data, std::size_t position, std::size_t length, uint8_t* frame,
                          int& frameSize, uint8_t& header);
// Bytes taken from `position` (skipped bytes plus the frame) or 0.
std::size_t ReadAMRFrameData(const uint8_t* data, std::size_t position, std::size_t length, uint8_t* frame,
                             int frameSize, uint8_t header);
void WriteWAVEHeader(std::string& buffer, uint32_t frameCount);

// The frame size of a header byte's mode (header byte included); 0 for modes 8 to 15.
int FrameSizeOfHeader(uint8_t header);

}  // namespace AmrWav
}  // namespace zt
