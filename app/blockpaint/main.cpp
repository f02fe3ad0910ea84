// The block-map tool: writes the demo scene's block file, draws a block
// file, with a path planned on it by the game's planner, as a PNG picture,
// and edits a block file through the block cell painter.
//
//   blockpaint demo <file.block>
//   blockpaint path <file.block> <x,z> <x,z> <picture.png> [scale] [layer]
//   blockpaint edit <step>...   (steps: see Usage)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/ztdemo/DemoData.h"
#include "platform/engine/GameObject.h"
#include "world/map/DrawCubeByMapId.h"
#include "world/pathfinding/AStarPlannerEx.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/SimpleWorld.h"

namespace {

// Returns 64, the sysexits code for wrong usage, so callers can write `return Usage()`. That keeps
// it apart from 1, for a step or file that failed, and 2, for a search without a path.
int Usage() {
    std::fprintf(stderr,
                 "usage: blockpaint demo <file.block>\n"
                 "       blockpaint path <file.block> <x,z> <x,z> <picture.png> [scale] [layer]\n"
                 "       blockpaint edit <step>...\n"
                 "steps of edit, run in order:\n"
                 "  load <file.block>              read a plain block file (width first)\n"
                 "  load-offset <file.block>       read an offset block file\n"
                 "  layer <0|1|2>                  the path layer the next steps paint and show\n"
                 "  rect <row,column> <row,column> <state>\n"
                 "                                 paint every cell of the rectangle (0 free, 1 blocked, 2 air wall)\n"
                 "  fill <row,column> <state>      fill the connected region from a cell\n"
                 "  save [file.block]              write the plain form (to the loaded file by default)\n"
                 "  save-offset [file.block]       write the offset form\n"
                 "  png <picture.png> [scale]      picture of the current layer, scale pixels per cell\n");
    return 64;
}

// Reads "x,z" as a ground position with height 0: "12.5,-3" becomes (12.5, 0, -3). A text without
// a comma gives nullopt, and so does a half that does not start with a number, through the
// exception stof throws.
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
    // Writes are buffered, so the result is known only after the flush. A file that failed to open
    // shows up here too, as its stream is already in the failed state.
    if (!out.flush()) {
        std::fprintf(stderr, "blockpaint: %s cannot be written\n", file.c_str());
        return 1;
    }
    std::printf("blockpaint: the demo scene's block file (%zu bytes) written to %s\n", bytes.size(), file.c_str());
    return 0;
}

// args are the words after "path": file, start, goal and picture, then the optional scale and
// layer, so the caller must have made sure of the first four. The result is 0 with a path, 2
// without one, 1 for a file that fails and 64 for a malformed point.
int DrawPath(const std::vector<std::string>& args) {
    std::ifstream in(args[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    zt::SimpleWorld* world = zt::SimpleWorld::GetInstance();
    // istreambuf_iterator takes the bytes from the stream's buffer and leaves the stream's state
    // alone, so !in means that the open failed, not that the end was reached.
    if (!in || !world->LoadBlockDate(bytes)) {
        std::fprintf(stderr, "blockpaint: %s is not a block file\n", args[0].c_str());
        return 1;
    }
    const auto from = Point(args[1]), to = Point(args[2]);
    if (!from || !to) return Usage();
    // atoi gives 0 for text that is no number, and max lifts it to 1: "4" gives four pixels per
    // cell, "abc" and "-2" give one.
    const int scale = args.size() > 4 ? std::max(1, std::atoi(args[4].c_str())) : 1;
    const int layer = args.size() > 5 ? std::atoi(args[5].c_str()) : 0;

    bool done = false, found = false;
    std::vector<engine::Vector3> path;
    zt::AStarPlannerEx planner;
    // The callback writes to locals by reference, so the search has to finish within this
    // function. Setting done ends the loop below; the points are copied into path, which keeps the
    // drawing independent of the list the callback was handed.
    planner.StartANewPlan(
        [&](bool success, const std::vector<engine::Vector3>* points) {
            done = true;
            found = success && points;
            if (found) path = *points;
        },
        true, *from, *to, layer);
    // A search ends within its node budget; the bound only guards the loop.
    for (int i = 0; i < 100000 && !done; ++i) planner.AsynUpdateFindingWay();

    // The picture is made whether or not the search succeeded. A failed search leaves path empty
    // and changes the message and the exit code only.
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

// "row,column" as two whole numbers.
std::optional<std::pair<int, int>> Cell(const std::string& text) {
    // stoi stops at the first character it cannot use and reports how many it read, so a half is
    // accepted only when it was read to its end: "3,14" gives {3, 14}, while "3x,14" stops after 1
    // character with the comma at 2 and gives nullopt.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const int row = std::stoi(text.substr(0, comma), &used);
        if (used != comma) return std::nullopt;
        const std::string rest = text.substr(comma + 1);
        const int column = std::stoi(rest, &used);
        if (used != rest.size()) return std::nullopt;
        return std::pair{row, column};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Takes the whole text or nothing: "12" is 12, "1.5" stops after one of three characters and gives
// nullopt, and a value too large for int makes stoi throw, which gives nullopt as well.
std::optional<int> Number(const std::string& text) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// `step` is whatever the message should name, a step's word or a file; the fixed 1 lets Edit leave
// with `return Fail(...)`.
int Fail(const std::string& step, const char* why) {
    std::fprintf(stderr, "blockpaint: %s: %s\n", step.c_str(), why);
    return 1;
}

// The painter's cells counted by state on the current layer.
std::string Census() {
    int counts[3] = {0, 0, 0};
    // The result of GetLayerBlock serves as an index, so it has to stay within 0 to 2. Four cells
    // with the states 0, 1, 1 and 2 give "1 free, 2 blocked, 1 air wall".
    for (std::uint8_t cell : zt::DrawCubeByMapId::grid().cells) ++counts[zt::DrawCubeByMapId::GetLayerBlock(cell)];
    return std::to_string(counts[0]) + " free, " + std::to_string(counts[1]) + " blocked, " +
           std::to_string(counts[2]) + " air wall";
}

// Runs the steps while reading them: i moves over a step's operands so that the loop's ++i lands
// on the next step word. The grid, the layer and the file path live in the painter's statics and
// carry over from step to step. A mistake in a later step does not undo what an earlier one has
// saved.
int Edit(const std::vector<std::string>& args) {
    using Painter = zt::DrawCubeByMapId;
    size_t i = 0;
    // True when at least n arguments follow args[i]: with two arguments and i = 0, more(1) holds
    // as 1 < 2, and more(2) does not.
    auto more = [&](size_t n) { return i + n < args.size(); };
    for (; i < args.size(); ++i) {
        const std::string& step = args[i];
        if (step == "load" || step == "load-offset") {
            if (!more(1)) return Usage();
            const std::string& file = args[++i];
            step == "load" ? Painter::DrawMapCube(file, file) : Painter::DrawMergerMapCube(file, file);
            if (!Painter::HasBlockData()) return Fail(file, "not a block file of that form");
            std::printf("blockpaint: %s read, %d rows of %d columns, layer %d: %s\n", file.c_str(),
                        Painter::grid().rowCount, Painter::grid().columnCount, Painter::GetBlockLayer,
                        Census().c_str());
        } else if (!Painter::HasBlockData()) {
            // This branch stands before the remaining step words, so whatever is not a load needs
            // a loaded grid first. An unknown word before the first load therefore gets this
            // message, and after it the usage text.
            return Fail(step, "load a block file first");
        } else if (step == "layer") {
            // An absent operand and one that is no whole number both end as nullopt, so one test
            // covers them along with the range.
            const auto layer = more(1) ? Number(args[++i]) : std::nullopt;
            if (!layer || *layer < 0 || *layer > 2) return Usage();
            Painter::GetBlockLayer = *layer;
        } else if (step == "rect") {
            if (!more(3)) return Usage();
            const auto a = Cell(args[i + 1]), b = Cell(args[i + 2]);
            const auto state = Number(args[i + 3]);
            i += 3;
            if (!a || !b || !state) return Usage();
            int painted = 0;
            // Only the part inside the grid: corners far outside it neither loop for long nor overflow.
            const int rowEnd = std::min(std::max(a->first, b->first), Painter::grid().rowCount - 1);
            const int columnEnd = std::min(std::max(a->second, b->second), Painter::grid().columnCount - 1);
            // The corners may come in either order. On a grid of 10 rows and 10 columns, "rect 5,2
            // 1,900" paints rows 1 to 5 and columns 2 to 9, 40 cells if each has a cube. A
            // rectangle wholly outside starts past its end, paints 0 cells and is not an error.
            for (int r = std::max(std::min(a->first, b->first), 0); r <= rowEnd; ++r)
                for (int c = std::max(std::min(a->second, b->second), 0); c <= columnEnd; ++c)
                    if (engine::GameObject* cube = Painter::GetCube(r, c)) {
                        Painter::SetBlockState(cube, *state);
                        ++painted;
                    }
            std::printf("blockpaint: rect painted %d cells %d on layer %d: %s\n", painted, *state,
                        Painter::GetBlockLayer, Census().c_str());
        } else if (step == "fill") {
            if (!more(2)) return Usage();
            const auto at = Cell(args[i + 1]);
            const auto state = Number(args[i + 2]);
            i += 2;
            if (!at || !state) return Usage();
            engine::GameObject* cube = Painter::GetCube(at->first, at->second);
            // Unlike rect, which clips its corners, fill needs a start cell that exists.
            if (!cube) return Fail(step, "the cell is outside the grid");
            Painter::SetAllState(cube, *state);
            std::printf("blockpaint: fill from %d,%d with %d on layer %d: %s\n", at->first, at->second, *state,
                        Painter::GetBlockLayer, Census().c_str());
        } else if (step == "save" || step == "save-offset") {
            // An optional file: the next argument unless it is a step of its own.
            static const std::vector<std::string> steps = {"load", "load-offset", "layer", "rect",
                                                           "fill", "save",        "save-offset", "png"};
            // A step word wins over a file name, so "save png a.png" saves to the current path and
            // then draws. A file that is really called "layer" has to be given as "./layer".
            if (more(1) && std::find(steps.begin(), steps.end(), args[i + 1]) == steps.end())
                Painter::set_blockFilePath(args[++i]);
            const bool saved = step == "save" ? Painter::SaveMergerBlockData() : Painter::SaveBlockData();
            if (!saved) return Fail(Painter::blockFilePath(), "cannot be written");
            std::printf("blockpaint: %s written\n", Painter::blockFilePath().c_str());
        } else if (step == "png") {
            if (!more(1)) return Usage();
            const std::string file = args[++i];
            int scale = 1;
            // The scale is consumed only if it is a whole number above 0. In "png a.png save" the
            // word "save" stays in place as the next step, and the picture gets scale 1.
            if (more(1))
                if (const auto k = Number(args[i + 1]); k && *k > 0) {
                    scale = *k;
                    ++i;
                }
            if (!Painter::ExportPng(file, Painter::GetBlockLayer, scale)) return Fail(file, "cannot be written");
            std::printf("blockpaint: layer %d picture %d x %d written to %s\n", Painter::GetBlockLayer,
                        Painter::grid().columnCount * scale, Painter::grid().rowCount * scale, file.c_str());
        } else {
            return Usage();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "demo") return WriteDemo(args[1]);
    // The counts include the command word: path takes four operands and up to two optional ones,
    // hence 5 to 7. The handlers receive the words after the command.
    if (args.size() >= 5 && args.size() <= 7 && args[0] == "path") return DrawPath({args.begin() + 1, args.end()});
    if (args.size() >= 2 && args[0] == "edit") return Edit({args.begin() + 1, args.end()});
    return Usage();
}
