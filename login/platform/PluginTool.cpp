/*
 * Lists, copies and tests files through std::filesystem. GetAssetFilesNumber must run first, as it
 * fills the list that GetAssetFileName then reads by index. Listing and testing use error codes,
 * so an unreadable folder gives fewer entries instead of an exception, while copying catches its
 * exceptions and answers false.
 */
#include "login/platform/PluginTool.h"

#include <algorithm>
#include <filesystem>

#include "login/platform/PlatformConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/ios/ProcessState.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace fs = std::filesystem;

namespace {
// A null pointer means that nobody has asked for the tool yet; instance() then creates it.
struct ToolState {
    std::unique_ptr<PluginTool> tool;
};

// A folder's entries in the order the platform lists them, files and folders apart.
void ListFolder(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so that one unreadable entry is left out without
        // ending the listing. A linked file still counts as a file, and a linked folder lands in
        // neither list.
        std::error_code kind;
        // A linked folder could lead back up the tree: only real folders are entered.
        if (it->is_directory(kind) && !it->is_symlink(kind))
            folders.push_back(it->path());
        else if (it->is_regular_file(kind))
            files.push_back(it->path());
    }
}
}  // namespace

PluginTool* PluginTool::instance() {
    auto& state = iOS::ProcessState<ToolState>();
    if (!state.tool) state.tool = std::make_unique<PluginTool>();
    return state.tool.get();
}

// The count covers earlier calls too: after a call that found 3 files, one that finds 2 returns 5,
// and the new names are at indexes 3 and 4.
int PluginTool::GetAssetFilesNumber(const std::string& folder) {
    GetAllFilesByRecursion(
        files_, runtime::Format(PlatformConstants::AssetFolderFormat, engine::Application::dataPath(), folder));
    return static_cast<int>(files_->size());
}

std::string PluginTool::GetAssetFileName(int index) const {
    // Negative values are refused before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(files_->size())) return {};
    return (*files_)[static_cast<size_t>(index)];
}

void PluginTool::GetAllFilesByRecursion(std::unique_ptr<std::vector<std::string>>& list, const std::string& folder) {
    // This comes before the list is created, so an empty folder name leaves a null list null.
    if (folder.empty()) return;
    if (!list) list = std::make_unique<std::vector<std::string>>();
    std::vector<fs::path> files, folders;
    ListFolder(folder, files, folders);
    for (const auto& file : files) list->push_back(file.string());
    for (const auto& sub : folders) GetAllFilesByRecursion(list, sub.string());
}

// The search pattern matches every file.
void PluginTool::GetAllFilesByRecursion2(std::vector<std::string>& list, const std::string& folder) {
    std::error_code error;
    // By default this iterator does not enter linked folders. Files come in the order of the walk,
    // not with a folder's own files first.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind)) list.push_back(it->path().string());
    }
}

bool PluginTool::CopyFile(const std::string& source, const std::string& target) {
    try {
        const fs::path to(target);
        // A bare file name has no parent, and there would be no folder to create.
        if (to.has_parent_path() && !fs::exists(to.parent_path())) fs::create_directories(to.parent_path());
        fs::copy_file(source, to, fs::copy_options::overwrite_existing);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("PluginTool: copying ") + source + " to " + target + " failed: " +
                                  error.what());
        return false;
    }
}

// A missing path or a folder gives false.
bool PluginTool::AssetFileExist(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace zt
