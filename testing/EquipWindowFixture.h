#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The equipment windows as their prefabs bring them, shared by tests and the
// demo: the equipment message (one view, the button row and the close
// button) and the recommended equipment (its list, side window and back
// button), under their classes' child paths.
class EquipWindowFixture {
public:
    static constexpr float LineHeight = 30.0f;

    static std::unique_ptr<PrefabBuilder> EquipMessagePanel();
    static std::unique_ptr<PrefabBuilder> RecommendEquipPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
