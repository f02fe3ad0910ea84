#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The assist tip (least form): the count and the seconds it was last asked
// to show, and how often.
class UIAssistsTips : public engine::MonoBehaviour {
public:
    void ShowAssists(int count, float seconds) {
        shownCount = count;
        showSeconds = seconds;
        ++shows;
    }

    int shownCount = 0;
    float showSeconds = 0.0f;
    int shows = 0;
};

}  // namespace zt
