#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The skill screens' widgets and panels as their prefabs bring them, shared
// by tests and the demo: the item slot of the skill and rune cards (members 0
// to 22; texts are labels, pictures sprites), the rune icon, the skill slot
// widget, the rune case card, the buff icon row and the three tips panels.
class SkillScreensPrefab {
public:
    // Buff rows are this high with a description of DescHeight at font size
    // FontSize; icons are IconWidth apart; the tips list clips at ClipHeight.
    static constexpr int IconWidth = 40, RowHeight = 60, DescHeight = 30, FontSize = 18, ClipHeight = 200,
                         BgMargin = 10;

    static void CardSlot(PrefabNode& node);
    static void RuneIcon(PrefabNode& node);
    static void SkillWidget(PrefabNode& node);
    static void RuneCaseCard(PrefabNode& node);
    // The row object carrying UIBuffIconManager and its hidden icon template.
    static void BuffIconRow(PrefabNode& node);
    static std::unique_ptr<PrefabBuilder> BuffTipsPanel();
    static std::unique_ptr<PrefabBuilder> RuneTipsPanel();
    static std::unique_ptr<PrefabBuilder> SkillTipsPanel();
    static std::unique_ptr<PrefabBuilder> SkillIntroducePanel();
    // The detail box UISkillMoreInfo finds its labels in.
    static void SkillMoreInfo(PrefabNode& node);

    // The tips panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui, int layer = 3);
};

}  // namespace zt::testing
