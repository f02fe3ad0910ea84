#pragma once

#include <memory>
#include <string>

namespace engine {

// A loaded sound: a name and a length in seconds; there are no samples.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    static std::shared_ptr<AudioClip> Create(std::string name, float length);
    // A copy of an asset, as instantiating a clip asset gives.
    static std::shared_ptr<AudioClip> Instantiate(const AudioClip& original);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_ = 0.0f;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
