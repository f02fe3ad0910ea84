#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The guild window as a prefab: the close button, the four tabs with the
// red dots of the information, member and activity tabs, and the four
// pages: information (every label and button, the tree's dot), members
// (list with its row template: head, labels, selection, mark and the
// skill-passing button; the auto-join toggle and the four officer buttons
// with the applications dot), buildings (four levels, id, name, six
// buttons) and activities (grid with its row template: icon, labels,
// enter button, challenge dot).
std::unique_ptr<PrefabBuilder> GuildPanelPrefab();
// The member editing window: close button, the two tabs and their pages:
// titles (title and candidate lists with their rows, empty hint, confirm)
// and seat names (list with its row: title, input, head, empty slot,
// name, level; confirm).
std::unique_ptr<PrefabBuilder> GuildEditMemberPanelPrefab();
// The guild list window: close button and its two pages: the list page
// (keyword input, search and clear buttons, both filter toggles, the
// invitations button and dot, the list with its row template, the
// no-result label, the detail labels, the five buttons, the waiting-time
// label) and the empty-server page with its create button.
std::unique_ptr<PrefabBuilder> GuildApplyPanelPrefab();
// The settings window: input, condition label, the edit, save and close
// buttons, the auto-join toggle, and the wheel (a clipped vertical scroll
// view with the condition grid, its centring and the row template).
std::unique_ptr<PrefabBuilder> GuildSettingPanelPrefab();

}  // namespace zt::testing
