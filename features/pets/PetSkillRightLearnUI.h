#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The skill window's atlas page (every skill book) and its learning page
// (the books that fit an empty slot). So far the pages show and hide; the
// learning page reports itself ready while it is shown.
class PetSkillRightAtlasUI : public engine::MonoBehaviour {
public:
    void Initialization() {}
    void Show();
};

class PetSkillRightLearnUI : public engine::MonoBehaviour {
public:
    void Initialization() {}
    void Show();
    bool UIIsReady() const;
};

}  // namespace zt
