/*
 * Makes shared clips, either from a name and length with the default format or by copying another
 * clip.
 */
#include "platform/engine/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
}

std::shared_ptr<AudioClip> AudioClip::Instantiate(const AudioClip& original) {
    return std::make_shared<AudioClip>(original);
}

}  // namespace engine
