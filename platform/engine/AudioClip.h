#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace engine {

// A loaded sound: a name, a length in seconds and its format; there are no samples.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length, int channels = 1, int frequency = 44100)
        : length_(length), channels_(channels), frequency_(frequency) {
        SetName(std::move(name));
    }

    static std::shared_ptr<AudioClip> Create(std::string name, float length);
    // A copy of an asset, as instantiating a clip asset gives.
    static std::shared_ptr<AudioClip> Instantiate(const AudioClip& original);

    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

private:
    float length_ = 0.0f;
    int channels_ = 1;
    int frequency_ = 44100;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
