#include "core/SafePath.h"

#include <filesystem>

#include "platform/engine/Debug.h"

namespace zt {

namespace {

bool HasDriveLetter(std::string_view name) {
    // "C:" at the start, or any colon: no platform of ours needs one in a name.
    return name.find(':') != std::string_view::npos;
}

bool HasParentSegment(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool SafePath::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (HasDriveLetter(name) || HasParentSegment(name)) return false;
    return true;
}

std::string SafePath::Join(std::string_view root, std::string_view name, std::string_view reader) {
    if (!IsSafeName(name)) {
        engine::Debug::LogError(std::string(reader) + ": refused the name \"" + std::string(name) +
                                "\": it may not lead out of its folder");
        return {};
    }
    std::string rootText(root);
    while (rootText.size() > 1 && rootText.back() == '/') rootText.pop_back();
    std::string joined = rootText.empty() ? std::string(name) : rootText + "/" + std::string(name);
    // Plain segments cannot climb, but check the result itself as well, so a
    // later change to the name rules cannot open a way out.
    if (!rootText.empty()) {
        std::string base = std::filesystem::path(rootText).lexically_normal().generic_string();
        if (base.back() != '/') base += '/';
        const std::string full = std::filesystem::path(joined).lexically_normal().generic_string();
        if (full.compare(0, base.size(), base) != 0 || full.size() == base.size()) {
            engine::Debug::LogError(std::string(reader) + ": refused the name \"" + std::string(name) +
                                    "\": it leads out of " + rootText);
            return {};
        }
    }
    return joined;
}

}  // namespace zt
