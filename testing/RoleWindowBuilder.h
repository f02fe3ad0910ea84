#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The role window's prefab: the labels and bars it shows, its information
// rows, the go-home and close buttons, `buttons` configured-button slots and
// the currency bar with its binding description.
class RoleWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> Window(int buttons = 3);
};

}  // namespace zt::testing
