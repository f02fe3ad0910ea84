#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

// A panel's open and close effects: the open effect plays the panel's open
// animation; the close effect plays the close animation, waits
// `closeDuration` seconds of game time and then hides the object.
class UIAnimationEffects : public engine::MonoBehaviour {
public:
    std::string openState = "open";
    std::string closeState = "close";
    float closeDuration = 0.0f;

    void PlayOpenUIEffect();
    void PlayCloseUIEffect();
    bool closing() const { return closing_; }

private:
    void Play(const std::string& state);
    engine::IEnumerator CloseAfterEffect();
    bool closing_ = false;
};

}  // namespace zt
