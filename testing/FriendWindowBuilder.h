#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The friend window's prefab: the three pages, each with its list ("List")
// over a row template that carries every row child (labels "Name", "Guild",
// "Level", "FriendLevel", "Relationship", "Online", "City", "Power", the
// "Constellation" sprite and the buttons "Options", "Chat", "Delete", "Add",
// "Agree", "Ignore"), the three tabs, the search input, the two count labels
// and two invitation marks, bound to the window's fields.
std::unique_ptr<PrefabBuilder> FriendWindowPrefab();
// The invitation panel: its list "List" over the same row template.
std::unique_ptr<PrefabBuilder> FriendQuestPanelPrefab();

}  // namespace zt::testing
