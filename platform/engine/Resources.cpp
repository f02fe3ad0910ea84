#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Application.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path relative = fs::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
    const fs::path folder = fs::path(Application::dataPath()) / "Resources";
    for (const char* extension : {"", ".txt", ".xml", ".bytes"}) {
        fs::path file = folder / relative;
        file += extension;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return std::nullopt;
}

}  // namespace engine
