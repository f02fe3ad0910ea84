#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>

// One parser of outside bytes fed by libFuzzer (the fuzz tree) or, in the
// test tree, by the replay of the saved inputs under fuzz/crashes/<target>/.
// A target body returns normally for any input the parser must survive and
// calls ZT_FUZZ_CHECK for the properties that must hold on every input.
namespace zt::fuzz {

using Input = std::span<const std::uint8_t>;
using TargetBody = void (*)(Input input);

struct TargetEntry {
    std::string_view name;
    TargetBody body;
};

// The targets linked into this program (one in a fuzz program, all in the replay).
std::span<const TargetEntry> Targets();
bool AddTarget(std::string_view name, TargetBody body);

// Engine and protobuf logs to nowhere, so millions of inputs do not flood the console.
void QuietLog();

// Drops the coverage counted so far in this input, so that libFuzzer judges
// the input by what runs after the call alone: a set-up every input repeats
// then adds no feature to weigh and count (in a set-up as large as the
// game's, that bookkeeping cost more than the set-up). Nothing without the
// coverage counters.
void ForgetCoverage();

// A folder of this process for parsers that read files, removed at exit;
// the engine's data root lies inside it.
const std::filesystem::path& ScratchFolder();
void WriteFile(const std::filesystem::path& path, Input bytes);

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "property violated at %s:%d: %s\n", file, line, what);
    std::abort();
}

}  // namespace zt::fuzz

#define ZT_FUZZ_CHECK(condition)                                                    \
    do {                                                                            \
        if (!(condition)) ::zt::fuzz::CheckFailed(#condition, __FILE__, __LINE__); \
    } while (0)

#ifdef ZT_FUZZ_LIBFUZZER
#define ZT_FUZZ_ENTRY(Name)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {      \
        static const bool quiet = (::zt::fuzz::QuietLog(), true);                            \
        (void)quiet;                                                                         \
        Name##Body(::zt::fuzz::Input(data, size));                                           \
        return 0;                                                                            \
    }
#else
#define ZT_FUZZ_ENTRY(Name) \
    [[maybe_unused]] static const bool Name##Added = ::zt::fuzz::AddTarget(#Name, &Name##Body);
#endif

// ZT_FUZZ_TARGET(FrameCodecFuzz) { ... input ... }
#define ZT_FUZZ_TARGET(Name)                                \
    static void Name##Body(::zt::fuzz::Input input);        \
    ZT_FUZZ_ENTRY(Name)                                     \
    static void Name##Body(::zt::fuzz::Input input)
