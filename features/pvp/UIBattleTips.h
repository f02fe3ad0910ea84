#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// The battle tip (least form): the two side texts and the main text it was
// last asked to show.
class UIBattleTips : public engine::MonoBehaviour {
public:
    void SetBattleTips(const std::string& first, const std::string& second, const std::string& text) {
        leftText = first;
        rightText = second;
        mainText = text;
        ++shows;
    }

    std::string leftText, rightText, mainText;
    int shows = 0;
};

}  // namespace zt
