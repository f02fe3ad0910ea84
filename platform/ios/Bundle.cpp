/*
 * Finds files, dictionary entries and translated texts in a bundle folder. Resource and text
 * lookups walk the same list of language folders, from the device's preferences to fixed
 * fallbacks. The dictionary and the text tables are read on first use and kept in a cache guarded
 * by its mutex. Failed reads are kept too, so a file added or changed later goes unseen by a
 * bundle that has already asked for it.
 */
#include "platform/ios/Bundle.h"

#include <cctype>
#include <mutex>
#include <vector>

#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace fs = std::filesystem;

namespace {
std::mutex mainMutex;
std::optional<Bundle>& MainSlot() {
    return ProcessState<std::optional<Bundle>>();
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const auto& language : DeviceProfile::current().preferredLanguages) {
        languages.push_back(language);
        // "zh-Hans-CN" also looks in "zh-Hans" and "zh".
        for (auto cut = language.rfind('-'); cut != std::string::npos; cut = language.rfind('-', cut - 1)) {
            languages.push_back(language.substr(0, cut));
            // With cut at 0, cut - 1 would wrap to npos, rfind would search from the end again and
            // the loop would not finish.
            if (cut == 0) break;
        }
    }
    // The fallbacks come last so that a preferred language wins. "en" may then be listed twice,
    // which costs just a repeated lookup.
    languages.push_back("Base");
    languages.push_back("en");
    return languages;
}
}  // namespace

const Bundle& Bundle::mainBundle() {
    auto& main = MainSlot();
    std::lock_guard lock(mainMutex);
    if (!main) main.emplace(FileManager::applicationDirectory());
    return *main;
}

std::optional<Bundle> Bundle::bundleWithPath(const fs::path& path) {
    bool isDirectory = false;
    if (!FileManager::fileExistsAtPath(path, &isDirectory) || !isDirectory) return std::nullopt;
    return Bundle(path);
}

Bundle::Bundle(fs::path path) : path_(std::move(path)) {}

std::optional<Bundle> Bundle::resourceBundle(const std::string& name) const {
    return bundleWithPath(path_ / (name + ".bundle"));
}

// The root is tried before the language folders, so a file there hides its translated versions.
// The name is tested for emptiness first because front() needs a non-empty string; ".." is refused
// anywhere, even in "a..b".
std::string Bundle::pathForResource(const std::string& name, const std::string& type) const {
    std::string file = type.empty() ? name : name + "." + type;
    // Names come from settings and the game: they must not leave the bundle.
    if (name.empty() || file.find("..") != std::string::npos || file.front() == '/') return {};
    if (FileManager::fileExistsAtPath(path_ / file)) return (path_ / file).string();
    for (const auto& language : Languages()) {
        auto candidate = path_ / (language + ".lproj") / file;
        if (FileManager::fileExistsAtPath(candidate)) return candidate.string();
    }
    return {};
}

Value Bundle::infoDictionary() const {
    std::lock_guard lock(cache_->mutex);
    if (!cache_->info) {
        auto bytes = FileStore::Read(path_ / "Info.json", MaxInfoBytes);
        auto parsed = bytes ? JSONSerialization::Parse(*bytes, MaxInfoBytes) : std::nullopt;
        // A missing, oversized or malformed file, or one whose top level is no object, is stored
        // as an empty object, so callers can search the result without a check.
        cache_->info = parsed && parsed->is_object() ? *parsed : Value::object();
    }
    return *cache_->info;
}

std::string Bundle::objectForInfoDictionaryKey(const std::string& key) const {
    // The copy must outlive the iterator, which points into it.
    Value info = infoDictionary();
    auto it = info.find(key);
    return it != info.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The returned pointer leads into the cache. Later inserts do not move std::map nodes, so it stays
// valid while other tables load.
const std::map<std::string, std::string>* Bundle::Table(const std::string& language, const std::string& table) const {
    std::string id = language + "/" + table;
    auto& tables = cache_->tables;
    auto it = tables.find(id);
    if (it == tables.end()) {
        std::optional<std::map<std::string, std::string>> parsed;
        auto bytes = FileStore::Read(path_ / (language + ".lproj") / (table + ".strings"), MaxStringsBytes);
        if (bytes) parsed = ParseStrings(*bytes);
        // An unreadable table is stored as an empty optional, so the next lookup skips the disk.
        it = tables.emplace(id, std::move(parsed)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// The fallback works per key, not per table: a key missing from the "zh-Hans" table is still
// looked for in "zh", then in "Base" and "en".
std::string Bundle::localizedString(const std::string& key, const std::string& value, const std::string& table) const {
    std::string name = table.empty() ? "Localizable" : table;
    std::lock_guard lock(cache_->mutex);
    for (const auto& language : Languages())
        if (auto* strings = Table(language, name))
            if (auto found = strings->find(key); found != strings->end()) return found->second;
    return value.empty() ? key : value;
}

namespace {
// Reads one quoted text at `i` (on the opening quote); false on a bad one.
bool Quoted(std::string_view text, std::size_t& i, std::string& out) {
    if (i >= text.size() || text[i] != '"') return false;
    for (++i; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c == '\\' && i + 1 < text.size()) {
            char e = text[++i];
            // An escaped character other than n, t or r stands for itself, which covers the quote
            // and the backslash.
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        } else {
            out += c;
        }
    }
    return false;
}

void SkipBlanksAndComments(std::string_view text, std::size_t& i) {
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text.substr(i, 2) == "//") {
            auto end = text.find('\n', i);
            // Stops on the newline itself, which the next round skips as a blank.
            i = end == std::string_view::npos ? text.size() : end;
        } else if (text.substr(i, 2) == "/*") {
            auto end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            return;
        }
    }
}
}  // namespace

// Each step runs only while the ones before it succeeded, so on a bad entry i stays where parsing
// stopped and recovery starts from there.
std::map<std::string, std::string> Bundle::ParseStrings(std::string_view text) {
    std::map<std::string, std::string> strings;
    std::size_t i = 0;
    while (true) {
        SkipBlanksAndComments(text, i);
        if (i >= text.size()) break;
        std::string key, value;
        bool ok = Quoted(text, i, key);
        if (ok) SkipBlanksAndComments(text, i);
        ok = ok && i < text.size() && text[i] == '=';
        if (ok) {
            ++i;
            SkipBlanksAndComments(text, i);
            ok = Quoted(text, i, value);
        }
        if (ok) SkipBlanksAndComments(text, i);
        ok = ok && i < text.size() && text[i] == ';';
        if (ok) {
            ++i;
            // A key given twice keeps its last value.
            strings[key] = value;
        } else {
            // Skip to the end of the bad line.
            auto end = text.find('\n', i);
            // An unclosed quote has already run to the end of the text, so parsing ends here with
            // the entries read so far.
            if (end == std::string_view::npos) break;
            i = end + 1;
        }
    }
    return strings;
}

}  // namespace zt::iOS
