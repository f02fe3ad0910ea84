#pragma once

#include <string_view>

namespace zt {

class DirFileHelper {
public:
    // 0 when the folder exists or was made with its missing parents; -22912
    // for an empty path; -22902 when it cannot be made or lies outside the
    // engine's data root.
    static int CreateDirIfNotExist(std::string_view folder);
};

}  // namespace zt
