#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/FakeGameServer.h"
#include "testing/SocialServerScript.h"

namespace zt::app {

// The scene of the demo data set and its block file, a resource name.
constexpr int DemoSceneId = 1001;
// Its name and level, and the engine scenes of that level and of the login screens' level.
constexpr const char* DemoSceneName = "Lantern Town";
constexpr int DemoLevelId = 1;
constexpr const char* DemoLevel = "DemoTown";
constexpr const char* DemoLoginLevel = "Login";
// The guild the demo's player chairs.
constexpr int DemoGuildId = 8;
constexpr const char* DemoGuildName = "Lanterns";
constexpr const char* DemoBlockFile = "Obstacles/demo_1001";
constexpr int DemoGridSide = 256;

// The demo's update site, one resource version ahead of its packaged client
// (1.0.0.0): its folder under the data root (served from its root) and files.
constexpr int DemoSiteResVersion = 10000001;
constexpr int DemoSiteFiles = 12;
constexpr const char* DemoSiteFolder = "site";
constexpr const char* DemoSiteDataPath = "/res/";
// Writes the update site's tree under <data root>/site.
void PrepareDemoUpdateSite(const std::filesystem::path& dataRoot);

// What the demo server sends after the potion's use besides its answer: a
// bag update of reason 3 adding `DemoAwardCount` mana potions at
// `DemoAwardPosition`, a monster coming into view at (43, 43) and its drop
// of three items.
constexpr int DemoAwardPosition = 30, DemoAwardCount = 2, DemoDropItems = 3;
constexpr int DemoMonsterId = 5301, DemoMonsterTemplate = 6101;
std::vector<testing::FakeGameServer::OutFrame> DemoPotionFollowUp();

// The demo's mailbox and horn, from its friend `partner`: two unread mails
// of type `DemoMailType` sent an hour before `now` (Unix seconds), the
// second with `DemoGiftCount` potions attached, and a horn line.
constexpr int DemoMailType = 3, DemoGiftCount = 2;
void SetUpDemoMailbox(testing::SocialServerScript& social, const pb::PBPlayerMainData& partner, std::int64_t now);

// The demo scene's block file: rooms joined by doors, air walls along the walls.
std::vector<std::uint8_t> DemoBlockFileBytes();

// Where the demo's gift-code service answers, on the start-up data set's server.
constexpr const char* DemoGiftCodePath = "/giftcode";

// The demo's game configuration and packaged bundle set: what a data root needs besides the start-up
// files for the client to start without any outside service. With a port, the channel's gift-code
// service is the loopback server's `DemoGiftCodePath` on it.
void PrepareDemoData(const std::filesystem::path& dataRoot, std::uint16_t giftCodePort = 0);

}  // namespace zt::app
