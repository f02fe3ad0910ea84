#pragma once

#include "platform/engine/GameObject.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// A developer script that keeps the label of its own object.
class TestUILabel : public engine::MonoBehaviour {
public:
    engine::Ref<UILabel> label;
    void Start() override { label = gameObject()->GetComponent<UILabel>(); }
    void Update() override {}
};

}  // namespace zt
