/*
 * Turns a tree of JSON values into a keyed archive and back. Writing wraps the root in an envelope
 * with name and version; reading checks that envelope and then walks the whole root before handing
 * it out, so callers get either a fully tagged tree or nullopt. The file variants only add
 * FileStore around the in-memory ones. The check is on reading alone: an untagged object can be
 * archived but will not load again.
 */
#include "platform/ios/KeyedArchiver.h"

#include "platform/ios/FileStore.h"

namespace zt::iOS {

namespace {
constexpr const char* ArchiverName = "ZtKeyedArchiver";
constexpr int Version = 1;

// Lists and objects are searched to the leaves, and one untagged object fails the whole tree. The
// "$class" member is itself visited and passes as a plain string.
bool Tagged(const Value& node) {
    if (node.is_array()) {
        for (const auto& element : node)
            if (!Tagged(element)) return false;
        return true;
    }
    if (!node.is_object()) return true;
    auto cls = node.find(KeyedArchiver::ClassKey);
    if (cls == node.end() || !cls->is_string() || cls->get_ref<const std::string&>().empty()) return false;
    for (const auto& [key, member] : node.items())
        if (!Tagged(member)) return false;
    return true;
}
}  // namespace

Value KeyedArchiver::Object(const std::string& className, Value members) {
    if (!members.is_object()) members = Value::object();
    // Set last, so a "$class" already among the members is replaced.
    members[ClassKey] = className;
    return members;
}

std::string KeyedArchiver::ClassOf(const Value& node) {
    if (!node.is_object()) return {};
    auto cls = node.find(ClassKey);
    return cls != node.end() && cls->is_string() ? cls->get<std::string>() : std::string();
}

std::string KeyedArchiver::archivedDataWithRootObject(const Value& root) {
    Value archive = {{"$archiver", ArchiverName}, {"$version", Version}, {"$top", {{"root", root}}}};
    return JSONSerialization::WriteCompact(archive);
}

std::optional<Value> KeyedArchiver::unarchiveObjectWithData(std::string_view data) {
    auto archive = JSONSerialization::Parse(data, MaxArchiveBytes, MaxDepth);
    if (!archive || !archive->is_object()) return std::nullopt;
    auto name = archive->find("$archiver");
    auto version = archive->find("$version");
    auto top = archive->find("$top");
    // The version must match exactly, so raising Version makes existing archives unreadable.
    if (name == archive->end() || *name != ArchiverName || version == archive->end() || *version != Version ||
        top == archive->end() || !top->is_object() || !top->contains("root"))
        return std::nullopt;
    Value root = (*top)["root"];
    if (!Tagged(root)) return std::nullopt;
    return root;
}

bool KeyedArchiver::archiveRootObject(const Value& root, const std::filesystem::path& path) {
    return FileStore::WriteAtomically(path, archivedDataWithRootObject(root));
}

std::optional<Value> KeyedArchiver::unarchiveObjectWithFile(const std::filesystem::path& path) {
    auto bytes = FileStore::Read(path, MaxArchiveBytes);
    if (!bytes) return std::nullopt;
    return unarchiveObjectWithData(*bytes);
}

}  // namespace zt::iOS
