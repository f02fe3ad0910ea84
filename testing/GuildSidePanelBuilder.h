#pragma once

#include <memory>
#include <string>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The guild boss window as a prefab: model view, name picture, the
// description, calls-left and award labels, the cost group with its rich
// label, four award slots, the boss list with its row template (name and
// highlight), the call, go, exit and rule buttons, the currency bar and the
// two further objects.
std::unique_ptr<PrefabBuilder> GuildBossPanelPrefab();
// The boss fight's countdown strip: description and time labels.
std::unique_ptr<PrefabBuilder> GuildCountdownPanelPrefab();
// The invasion's refresh strip: the root with its description and time labels.
std::unique_ptr<PrefabBuilder> GuildFlushTimePanelPrefab();

// The buildings' upgrade window: close button, currency bar, four tabs,
// icon, the name, level, description and function labels, the experience
// bar with its label, the requirement group with its label, the upgrade
// button, the cost label and the top-level mark.
std::unique_ptr<PrefabBuilder> GuildJunTianDianPanelPrefab();
// The JiJianTai window: close and contribution buttons, currency bar, title,
// the base grid (two columns) with its property-row template beside it and
// a row-height sprite of `rowHeight`, the stages group with its table and
// stage-row template (title, grid, item), and the contribution label.
std::unique_ptr<PrefabBuilder> GuildJiJianTaiPanelPrefab(int rowHeight);

// The invitation window: the list root with the list and its row template
// (name, selection), the empty-list object, the detail labels with the chat
// button, and the agree, ignore, ignore-all and close buttons.
std::unique_ptr<PrefabBuilder> GuildInvitePanelPrefab();
// The licence window: the list with its applicant row (portrait, name,
// level, power, selection, refuse and agree), the empty-list label, the
// close and refuse-all buttons.
std::unique_ptr<PrefabBuilder> GuildLicencePanelPrefab();
// The small dialogs, by their registered names: each with its close and
// action buttons, its input and cost label where it has them.
std::unique_ptr<PrefabBuilder> GuildSmallDialogPrefab(const std::string& name);

// The territory window: close button, the search group (input, search and
// clear buttons), the no-result label, the create group with its button,
// and the list with its row template (icon, five labels, enter button).
std::unique_ptr<PrefabBuilder> GuildTerritoryPanelPrefab();
// The totem window: totem picture, list, label and its three buttons.
std::unique_ptr<PrefabBuilder> GuildTotemPanelPrefab();
// The guardian window: the info, talent and growth areas, the talent,
// feeding and skill templates (item slots; the feeding row with its
// labels, feed button and a background that scales open and shut in
// `feedSeconds`), the hint with its own tween, and the two skill grids.
std::unique_ptr<PrefabBuilder> GuildGuardianPanelPrefab(float feedSeconds);

}  // namespace zt::testing
