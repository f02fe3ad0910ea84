#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The skill window's overview of the ten slots. So far the page shows and
// hides.
class PetSkillRightDescUI : public engine::MonoBehaviour {
public:
    void Initialization() {}
    void Show();
};

}  // namespace zt
