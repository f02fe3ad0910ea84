/*
 * Cuts paths into folder, name and extension by searching for the last slash and the last dot,
 * without touching the disk. Only PathNormalize converts backslashes; the other functions see '/'
 * alone as a separator, so a path with backslashes must be normalised first.
 */
#include "core/FilePathHelper.h"

#include "core/FileUtility.h"

namespace zt {

namespace {

std::size_t NameStart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the extension's dot, or npos.
std::size_t ExtensionDot(std::string_view path) {
    std::size_t dot = path.rfind('.');
    // A dot in a folder name does not count: "a.b/c" has no extension.
    if (dot == std::string_view::npos || dot < NameStart(path)) return std::string_view::npos;
    return dot;
}

}  // namespace

std::string FilePathHelper::PathNormalize(std::string_view path) { return FileUtility::Normalize(path); }

std::string FilePathHelper::GetDirectoryName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // For "a//b" this is "a/", which the loop trims to "a"; a lone "/" is kept.
    std::string_view folder = path.substr(0, slash);
    // Repeated separators before the name belong to neither piece.
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    // The path "/" has no parent and gives "", unlike a name directly below it.
    if (folder.empty()) return path.size() > 1 ? "/" : "";
    return std::string(folder);
}

std::string FilePathHelper::GetFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string FilePathHelper::GetFileExtension(std::string_view path) {
    std::size_t dot = ExtensionDot(path);
    if (dot == std::string_view::npos || dot + 1 == path.size()) return {};
    return std::string(path.substr(dot));
}

std::string FilePathHelper::ReplaceFileExtension(std::string_view path, std::optional<std::string_view> extension) {
    std::size_t dot = ExtensionDot(path);
    std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
    if (!extension) return result;
    // With "a/b.txt", both "png" and ".png" give "a/b.png".
    if (extension->empty() || extension->front() != '.') result += '.';
    result += *extension;
    return result;
}

}  // namespace zt
