#pragma once

namespace engine {
class GameObject;
}

namespace zt::testing {

// The team member's shortcut menu built by code, inactive, with its script:
// the inactive button template (label, button, menu-button script), the
// grid of one column with cells `cellHeight` high, and the background sprite.
engine::GameObject* TeamShortcutMenuObject(float cellHeight);

// The team tips panel built by code, inactive, with its script: the nearby
// part, the tab group with its four tabs (friends, help, guild, nearby),
// the title, the confirm and close buttons, and the list with its row
// template (name, toggle, two descriptions, extra, portrait with its level,
// icon and online labels).
engine::GameObject* TeamTipsPanelObject();

}  // namespace zt::testing
