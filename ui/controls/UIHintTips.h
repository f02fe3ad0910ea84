#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// One line of hint text for a number of seconds of game time.
// Prefab path: "Label".
class UIHintTips : public UIPanelBase {
public:
    void OnStart() override;
    void SetHint(const std::string& text, float seconds);
    void Update() override;

    float remainTime = 2.0f;
    engine::Ref<UILabel> hintLabel;
};

}  // namespace zt
