#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace zt {

// The fighting-power change notice (least form): it keeps the changes it
// was asked to show and how often it was hidden.
class UIFightPowerUp : public engine::MonoBehaviour {
public:
    void Hide() {
        ++hides;
        gameObject()->SetActive(false);
    }
    void OnPowerChange(int first, int second) { changes.emplace_back(first, second); }

    std::vector<std::pair<int, int>> changes;
    int hides = 0;
};

}  // namespace zt
