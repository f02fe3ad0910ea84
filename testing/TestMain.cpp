#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "testing/ProcessReset.h"
#include "testing/TempDataRoot.h"

namespace {

// GoogleTest's own filter language: ':'-separated globs ('*', '?'), with the
// patterns after the first '-' excluding.
bool GlobMatches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*')
        return GlobMatches(pattern.substr(1), name) || (!name.empty() && GlobMatches(pattern, name.substr(1)));
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return GlobMatches(pattern.substr(1), name.substr(1));
}

bool AnyMatches(std::string_view patterns, std::string_view name) {
    while (true) {
        const auto colon = patterns.find(':');
        if (GlobMatches(patterns.substr(0, colon), name)) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

bool FilterSelects(std::string_view filter, std::string_view name) {
    const auto dash = filter.find('-');
    const std::string_view positive = dash == std::string_view::npos ? filter : filter.substr(0, dash);
    const bool included = positive.empty() ? true : AnyMatches(positive, name);
    return included && (dash == std::string_view::npos || !AnyMatches(filter.substr(dash + 1), name));
}

bool InFolder(std::string_view file, std::string_view folder) {
    const std::string needle = std::string(folder) + "/tests/";
    return file.starts_with(needle) || file.find("/" + needle) != std::string_view::npos;
}

// One test program holds the tests of several module folders; each CTest
// entry runs one folder's tests by naming it with --zt_tests_under=<folder>.
// The selection narrows whatever --gtest_filter already chose; a folder whose
// tests are not in the program is an error, never a silent pass.
bool SelectFolder(std::string_view folder) {
    const std::string filter = GTEST_FLAG_GET(filter);
    std::string selected;
    const auto& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& info = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (!InFolder(info.file(), folder) || !FilterSelects(filter, name)) continue;
            if (!selected.empty()) selected += ':';
            selected += name;
        }
    }
    if (selected.empty() && filter != "*" && !filter.empty()) {
        // Nothing of the folder passed the caller's filter: run nothing, as GoogleTest would.
        GTEST_FLAG_SET(filter, std::string("-*"));
        return true;
    }
    if (selected.empty()) return false;
    GTEST_FLAG_SET(filter, selected);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFolderFlag = "--zt_tests_under=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(kFolderFlag)) continue;
        const auto folder = arg.substr(kFolderFlag.size());
        if (!SelectFolder(folder)) {
            std::fprintf(stderr, "no tests of %.*s/tests/ are in this program\n", static_cast<int>(folder.size()),
                         folder.data());
            return 1;
        }
    }
    zt::testing::InstallProcessResetListener();
    // A test without a data root of its own must not write the user's (the
    // log file there grows with every run, and parallel programs would share
    // its key-value store): the process gets a temporary one. A test program
    // that a test starts again as its child (a death test, a client that is
    // killed) ends without cleaning up: it shares its parent's, which the
    // parent removes.
    constexpr const char* ProcessRootVariable = zt::testing::TempDataRoot::ProcessRootVariable;
    std::optional<zt::testing::TempDataRoot> processRoot;
    if (const char* inherited = std::getenv(ProcessRootVariable); inherited && *inherited) {
        engine::Application::SetDataRoot(inherited);
    } else {
        processRoot.emplace();
        ::setenv(ProcessRootVariable, processRoot->path().c_str(), 1);
    }
    return RUN_ALL_TESTS();
}
