#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventDelegate.h"

namespace zt {

class UILabel;

// Types the text of the label on the same object out at `charsPerSecond`
// (counted in UTF-16 units); `onFinished` runs once each text is fully
// shown. A new text starts over. Headless, the label keeps its whole text:
// what is typed so far is `visibleCharacters`.
class TypewriterEffect : public engine::MonoBehaviour {
public:
    int charsPerSecond = 20;
    std::vector<kit::EventDelegate> onFinished;

    void OnEnable() override;
    void Update() override;
    // Starts the current text over from its first character.
    void ResetToBeginning();
    // Shows the whole text at once (the finished list runs).
    void Finish();
    bool isActive() const { return active_; }
    int visibleCharacters() const { return static_cast<int>(offset_); }

private:
    void Follow();
    engine::Ref<UILabel> label_;
    std::string text_;
    float offset_ = 0.0f;
    int length_ = 0;
    bool active_ = false;
};

}  // namespace zt
