/*
 * Makes a folder with its parents; an existing folder succeeds before the data root is checked, so
 * that check applies only to new ones.
 */
#include "core/DirFileHelper.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/FileHelper.h"
#include "core/FileUtility.h"
#include "platform/engine/Debug.h"

namespace zt {

int DirFileHelper::CreateDirIfNotExist(std::string_view folder) {
    if (folder.empty()) return FileHelper::EmptyFolder;
    std::string path(folder);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return FileHelper::Success;
    if (!FileUtility::IsInsideDataRoot(path)) {
        engine::Debug::LogError("CreateDirIfNotExist refused a folder outside the data root: " + path);
        return FileHelper::IoFailed;
    }
    // This overload reports failure through error instead of throwing, and on success clears what
    // is_directory may have left there.
    std::filesystem::create_directories(path, error);
    return error ? FileHelper::IoFailed : FileHelper::Success;
}

}  // namespace zt
