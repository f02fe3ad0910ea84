#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt::fuzz {

namespace {
// Never destroyed: the removal at exit runs after the static destructors.
const std::filesystem::path* scratch = nullptr;

std::vector<TargetEntry>& Table() {
    static std::vector<TargetEntry> table;
    return table;
}
}  // namespace

std::span<const TargetEntry> Targets() { return Table(); }

bool AddTarget(std::string_view name, TargetBody body) {
    Table().push_back({name, body});
    return true;
}

void QuietLog() {
    engine::Debug::SetConsoleEnabled(false);
    // protobuf's own complaints (texts that are no UTF-8) as well.
    google::protobuf::SetLogHandler(nullptr);
}

const std::filesystem::path& ScratchFolder() {
    if (scratch == nullptr) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ztfuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        scratch = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*scratch, ignored);
        });
    }
    const std::filesystem::path& folder = *scratch;
    // A per-test reset may have pointed the engine elsewhere.
    if (engine::Application::dataRoot() != folder / "data") engine::Application::SetDataRoot(folder / "data");
    return folder;
}

void WriteFile(const std::filesystem::path& path, Input bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zt::fuzz
