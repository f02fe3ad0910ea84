#pragma once

#include <filesystem>
#include <string>

namespace zt::app {

// The scene of the demo data set and its block file, a resource name.
constexpr int DemoSceneId = 1001;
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

// Where the demo's block file lies under the current data root.
std::filesystem::path DemoBlockFilePath();

// The demo's game configuration and packaged bundle set: what a data root needs besides the start-up
// files for the client to start without any outside service.
void PrepareDemoData(const std::filesystem::path& dataRoot);

}  // namespace zt::app
