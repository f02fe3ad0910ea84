// Replays every saved input of every target, without the fuzzer, so a mended
// fault stays mended in the sanitized test build. Inputs lie under
// <folder>/<target>/; every target also gets the empty input.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"
#include "testing/ProcessReset.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    // The stream buffer iterators copy bytes as they are, without skipping white space. A file
    // that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Replay : public ::testing::Test {
public:
    Replay(zt::fuzz::TargetBody body, std::filesystem::path folder) : body_(body), folder_(std::move(folder)) {}

    void TestBody() override {
        body_({});
        std::vector<std::filesystem::path> inputs;
        // With an error code the iterator does not throw for a missing folder but starts at its
        // end, so a target without saved inputs still runs the empty one.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') inputs.push_back(entry.path());
        }
        // Directory order is unspecified; sorting replays the inputs in the same order on every
        // run.
        std::sort(inputs.begin(), inputs.end());
        for (const auto& path : inputs) {
            SCOPED_TRACE(path.string());
            // Inputs of one target share the process, so its state is reset before each file; the
            // result must not depend on the files before it.
            zt::testing::ResetProcessState();
            const auto bytes = ReadAll(path);
            body_(bytes);
        }
    }

private:
    zt::fuzz::TargetBody body_;
    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zt::testing::InstallProcessResetListener();
    // InitGoogleTest has already taken its own flags out of argv, so the first argument left is
    // the folder.
    const std::filesystem::path crashes = argc > 1 ? argv[1] : "fuzz/crashes";
    for (const auto& target : zt::fuzz::Targets()) {
        const std::string name(target.name);
        ::testing::RegisterTest("SavedInputs", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [body = target.body, folder = crashes / name]() -> ::testing::Test* {
                                    // GoogleTest deletes the object after running it.
                                    return new Replay(body, folder);
                                });
    }
    return RUN_ALL_TESTS();
}
