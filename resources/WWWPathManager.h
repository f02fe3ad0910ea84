#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/MonoBehaviourSingle.h"

namespace zt {

// Where each known file loads from: the downloaded copy under the persistent
// data folder or the copy packaged with the application. The resource update
// fills the table from its manifests; names are matched ignoring ASCII case.
class WWWPathManager : public MonoBehaviourSingle<WWWPathManager> {
public:
    enum class Location { Packaged, Downloaded };

    // A relative path that is absolute or climbs out with ".." is refused
    // (logged, false): manifests arrive by download.
    bool SetFile(const std::string& name, const std::string& relativePath, Location location);
    void RemoveFile(const std::string& name);
    // The base folder of the entry's location followed by its relative path;
    // nothing, with an error naming the file, for a file not in the table.
    std::optional<std::string> GetWWWLoadPath(const std::string& name) const;

    static std::string BasePath(Location location);

private:
    struct Entry {
        std::string relativePath;
        Location location = Location::Packaged;
    };
    std::unordered_map<std::string, Entry> files_;
};

}  // namespace zt
