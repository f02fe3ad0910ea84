#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The skill page and its board as their prefabs bring them, for tests and the demo:
// the skill and rune board with every widget under its content object (the
// rune cost's item as an item slot); the skill page with its list view
// (rows of 100 × 100, all shown at once, each a skill slot widget), the
// carousel's two slot widgets and three anchors 300 apart, the footer, the
// three rune case cards and the rename box. Every button has a collider.
class SkillPagePrefab {
public:
    static constexpr float AnchorSpacing = 300.0f;
    static std::unique_ptr<PrefabBuilder> BoardPanel();
    static std::unique_ptr<PrefabBuilder> SkillPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
