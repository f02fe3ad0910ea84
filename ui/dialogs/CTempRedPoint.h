#pragma once

namespace zt {

// A red dot that goes away once the player has looked at it, although its
// condition still holds; it comes back only after the condition went off
// and on again.
class CTempRedPoint {
public:
    bool isRedPointOn = false;
    bool isPrompted = false;

    void SetRedPoint(bool on) {
        if (on == isRedPointOn) return;
        isRedPointOn = on;
        if (!on) isPrompted = false;
    }
    void MarkPrompt() {
        if (isRedPointOn) isPrompted = true;
    }
    bool HasRedPoint() const { return isRedPointOn && !isPrompted; }
    // Switches the dot off but remembers it was seen, so the same condition
    // coming back does not show it again.
    void ClearRedPoint() { isRedPointOn = false; }
};

}  // namespace zt
