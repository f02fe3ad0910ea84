#include "fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

// The bounds of the inline coverage counters, which the linker gives a
// section of that name; absent without coverage.
extern "C" {
__attribute__((weak)) extern std::uint8_t __start___sancov_cntrs[];
__attribute__((weak)) extern std::uint8_t __stop___sancov_cntrs[];
}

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

void ForgetCoverage() {
    if (__start___sancov_cntrs == nullptr || __stop___sancov_cntrs == nullptr) return;
    std::memset(__start___sancov_cntrs, 0, static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs));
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
