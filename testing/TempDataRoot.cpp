/*
 * Makes throwaway folders with mkdtemp and points process-wide state at them: the engine's data
 * root for one class, TMPDIR for the other. Each constructor that makes a folder keeps the value
 * it replaces, and its destructor puts that value back before deleting the folder. Child processes
 * learn of their parent's folders through environment variables and leave them for the parent to
 * delete.
 */
#include "testing/TempDataRoot.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/FileUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace zt::testing {

TempDataRoot::TempDataRoot() {
    // mkdtemp writes the final name over the X's in place, so the pattern must be a writable
    // string and is copied to path_ only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data root");
    path_ = pattern;
    previous_ = engine::Application::dataRoot();
    engine::Application::SetDataRoot(path_);
    // Here the reset follows the switch of root and in the destructor it precedes it, so both run
    // while the temporary root is set.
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

namespace {

// Set beside TMPDIR by the folder's owner: a child that inherits both is in it already.
constexpr const char* ChildTempVariable = "ZT_TEST_CHILD_TEMP";

}  // namespace

ChildTempFolder::ChildTempFolder() {
    const char* named = std::getenv(ChildTempVariable);
    const char* temp = std::getenv("TMPDIR");
    // A marker that no longer equals TMPDIR is stale: the folder is then not adopted and a fresh
    // one is made.
    if (named && temp && std::string(named) == temp) {
        path_ = named;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-children-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for children");
    path_ = pattern;
    owner_ = true;
    if (temp) previous_ = temp;
    ::setenv("TMPDIR", path_.c_str(), 1);
    ::setenv(ChildTempVariable, path_.c_str(), 1);
}

ChildTempFolder::~ChildTempFolder() {
    if (!owner_) return;
    if (previous_) ::setenv("TMPDIR", previous_->c_str(), 1);
    else ::unsetenv("TMPDIR");
    ::unsetenv(ChildTempVariable);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::vector<std::string> ChildTempFolder::Left() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(path_, error))
        names.push_back(entry.path().filename().string());
    return names;
}

std::filesystem::path ProcessRoot() {
    const char* root = std::getenv(TempDataRoot::ProcessRootVariable);
    return root ? std::filesystem::path(root) : std::filesystem::path();
}

void RemoveChildDataRoot() {
    const std::filesystem::path root = engine::Application::dataRoot();
    if (!root.empty() && root != ProcessRoot()) Remove(root);
}

}  // namespace zt::testing
