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

TempDataRoot::~TempDataRoot() {
    // No background write may still be renaming into the folder that goes.
    FileUtility::FlushBackgroundWrites();
    engine::PlayerPrefs::ResetForTest();
    engine::Application::SetDataRoot(previous_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace zt::testing
