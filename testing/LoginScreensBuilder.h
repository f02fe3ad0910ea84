#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// Prefabs of the login screens under their classes' child paths, for tests
// and the demo: the login panel, the notice panel with its tab list, the
// server choice with its zone and server lists, and the broadcast banner.
// Each root carries its panel class, so the UI manager binds it by name.
struct LoginScreensBuilder {
    static std::unique_ptr<PrefabBuilder> LoginPanel(const char* name);
    static std::unique_ptr<PrefabBuilder> NoticePanel();
    static std::unique_ptr<PrefabBuilder> ServerPanel();
    // The strip `clipWidth` wide; the label resizes to its text.
    static std::unique_ptr<PrefabBuilder> BroadcastPanel(int clipWidth = 400);
};

}  // namespace zt::testing
