// The block-map tool: writes the demo scene's block file and draws a block
// file, with a path planned on it by the game's planner, as a PNG picture.
//
//   blockpaint demo <file.block>
//   blockpaint path <file.block> <x,z> <x,z> <picture.png> [scale] [layer]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/ztdemo/DemoData.h"
#include "world/pathfinding/AStarPlannerEx.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/SimpleWorld.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: blockpaint demo <file.block>\n"
                 "       blockpaint path <file.block> <x,z> <x,z> <picture.png> [scale] [layer]\n");
    return 64;
}

std::optional<engine::Vector3> Point(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        return engine::Vector3(std::stof(text.substr(0, comma)), 0.0f, std::stof(text.substr(comma + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int WriteDemo(const std::string& file) {
    const std::vector<std::uint8_t> bytes = zt::app::DemoBlockFileBytes();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "blockpaint: %s cannot be written\n", file.c_str());
        return 1;
    }
    std::printf("blockpaint: the demo scene's block file (%zu bytes) written to %s\n", bytes.size(), file.c_str());
    return 0;
}

int DrawPath(const std::vector<std::string>& args) {
    std::ifstream in(args[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    zt::SimpleWorld* world = zt::SimpleWorld::GetInstance();
    if (!in || !world->LoadBlockDate(bytes)) {
        std::fprintf(stderr, "blockpaint: %s is not a block file\n", args[0].c_str());
        return 1;
    }
    const auto from = Point(args[1]), to = Point(args[2]);
    if (!from || !to) return Usage();
    const int scale = args.size() > 4 ? std::max(1, std::atoi(args[4].c_str())) : 1;
    const int layer = args.size() > 5 ? std::atoi(args[5].c_str()) : 0;

    bool done = false, found = false;
    std::vector<engine::Vector3> path;
    zt::AStarPlannerEx planner;
    planner.StartANewPlan(
        [&](bool success, const std::vector<engine::Vector3>* points) {
            done = true;
            found = success && points;
            if (found) path = *points;
        },
        true, *from, *to, layer);
    // A search ends within its node budget; the bound only guards the loop.
    for (int i = 0; i < 100000 && !done; ++i) planner.AsynUpdateFindingWay();

    zt::CellGridPicture picture(world->GetSolidList(), world->GetNumberOfSide_wide(), world->GetNumberOfSide_hight(),
                                layer, scale);
    picture.DrawPath(path);
    if (!picture.WritePng(args[3])) {
        std::fprintf(stderr, "blockpaint: %s cannot be written\n", args[3].c_str());
        return 1;
    }
    std::string outcome = "no path found";
    if (found) {
        outcome = "a path of ";
        outcome += std::to_string(path.size());
        outcome += " points";
    }
    std::printf("blockpaint: %d x %d cells, %s, picture %d x %d written to %s\n", world->GetNumberOfSide_wide(),
                world->GetNumberOfSide_hight(), outcome.c_str(), picture.width(), picture.height(), args[3].c_str());
    return found ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "demo") return WriteDemo(args[1]);
    if (args.size() >= 5 && args.size() <= 7 && args[0] == "path") return DrawPath({args.begin() + 1, args.end()});
    return Usage();
}
