#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

class UILabel;

// A small name tip that scales in, stays for the given seconds and scales
// out; a new name while it scales out keeps it up.
class UIBoxTips : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr float ScaleSeconds = 0.3f;

    void Awake() override;
    // The object's own name stays reachable beside the shown one.
    using engine::MonoBehaviour::SetName;
    void SetName(const std::string& text, float seconds);
    void OnHide();
    void OnTweenEnd();
    void Destroy();

    engine::Ref<UILabel> nameLabel;
    bool isShowing = false;
};

}  // namespace zt
