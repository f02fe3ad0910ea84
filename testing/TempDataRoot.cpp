#include "testing/TempDataRoot.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/FileUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace zt::testing {

TempDataRoot::TempDataRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data root");
    path_ = pattern;
    previous_ = engine::Application::dataRoot();
    engine::Application::SetDataRoot(path_);
    engine::PlayerPrefs::ResetForTest();
}

namespace {

void Remove(const std::filesystem::path& root) {
    // No background write may still be renaming into the folder that goes.
    FileUtility::FlushBackgroundWrites();
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

}  // namespace

TempDataRoot::~TempDataRoot() {
    engine::PlayerPrefs::ResetForTest();
    engine::Application::SetDataRoot(previous_);
    Remove(path_);
}

void RemoveChildDataRoot() {
    const std::filesystem::path root = engine::Application::dataRoot();
    const char* processRoot = std::getenv(TempDataRoot::ProcessRootVariable);
    if (!root.empty() && !(processRoot && std::filesystem::path(processRoot) == root)) Remove(root);
}

}  // namespace zt::testing
