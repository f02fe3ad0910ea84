#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;

// The on-screen area name after a scene change, shown for a number of
// seconds of game time; the screen prompts feed it.
class UIAreaTips : public engine::MonoBehaviour {
public:
    // The object's own name stays reachable beside the shown one.
    using engine::MonoBehaviour::SetName;
    void SetName(const std::string& name, float seconds);
    void Update() override;

    float remainTime = 0.0f;
    engine::Ref<UILabel> label;
};

}  // namespace zt
