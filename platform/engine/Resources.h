#pragma once

#include <optional>
#include <string>

namespace engine {

// Assets built into the program. Least form: text assets only, kept as files
// under Application::dataPath() + "/Resources"; a path names one relative to
// that folder, with or without its extension (.txt, .xml, .bytes).
class Resources {
public:
    // The asset's bytes, or nothing when there is no such asset (or the path
    // leads out of the folder).
    static std::optional<std::string> LoadText(const std::string& path);
};

}  // namespace engine
