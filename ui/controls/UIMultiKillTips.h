#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UILabel;

// The multi-kill banner: shows a kill count for some seconds; only a count
// above the largest shown replaces it. Prefab path: "Label".
class UIMultiKillTips : public engine::MonoBehaviour {
public:
    // Static-text table and key of the banner's word.
    static constexpr int TextTable = 14;
    static constexpr const char* TextKey = "multi_kill";

    void Awake() override;
    void Update() override;
    void ShowKill(int count, float seconds);

    float remaining = 0.0f;
    int shownCount = 0;
    engine::Ref<UILabel> label;
};

}  // namespace zt
