#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

// The camp-area name tip (least form): shown with the name, subtitle, side
// and seconds it was last given.
class UICampAreaTips : public engine::MonoBehaviour {
public:
    using engine::MonoBehaviour::SetName;
    void SetName(const std::string& areaName, const std::string& areaSubtitle, int areaSide, float seconds) {
        gameObject()->SetActive(true);
        name = areaName;
        subtitle = areaSubtitle;
        side = areaSide;
        duration = seconds;
    }

    std::string name, subtitle;
    int side = 0;
    float duration = 0.0f;
};

}  // namespace zt
