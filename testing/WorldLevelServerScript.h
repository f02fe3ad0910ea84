#pragma once

#include <cstdint>
#include <memory>

#include "testing/FakeGameServer.h"

namespace zt::testing {

class DevLayoutBuilder;
class PrefabBuilder;

// The world-level side of a loopback game server.
//   12033 (data): answered by 12034 with the demo's world level, the first
//   time also by 12040 with its experience rate.
//   12035 (ranks of a level): answered by 12036 with DemoRival at rank 1.
//   12037 (claim): answered by 12038 with 0.
class WorldLevelServerScript {
public:
    static constexpr std::int32_t DemoWorldLevel = 3, DemoBrokenRoles = 12, DemoExpRate = 1500, DemoRivalId = 9001;
    static constexpr const char* DemoRival = "Rival";

    static void Install(FakeGameServer& server);

    // The demo's world-level configuration (open from role level 0, the
    // demo level needing DemoNeededRoles in a DemoDays window) and the
    // world-level buff rows.
    static constexpr std::int32_t DemoNeededRoles = 50, DemoDays = 2;
    static void AddDemoConfig(DevLayoutBuilder& dev);
    static std::string DemoBuffRows();
    // The tips panel: its four labels, countdown and two buttons.
    static std::unique_ptr<PrefabBuilder> TipsPanelPrefab();
};

}  // namespace zt::testing
