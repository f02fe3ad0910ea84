/*
 * Keeps typed key-value settings in one in-memory map, filled from a text file at the first access
 * and written back by Save. Getters, setters and deletions reach the map through Loaded, which
 * reads the file once; a change only marks the map dirty, so it is lost unless Save follows. The
 * file is a header line, one tab-separated line per entry and a closing end line. The map lives in
 * a single static object shared by all callers, without a lock.
 */
#include "platform/engine/PlayerPrefs.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Compared as a whole line on reading, so changing it makes Load treat existing stores as corrupt
// and set them aside.
constexpr const char* Header = "ztprefs 1";
// Bounds on what a store may hold; a file beyond them is treated as corrupt.
constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

using Value = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    bool dirty = false;
    // Saves follow every change: a failing store is reported once, not per change.
    bool failing = false;
    std::filesystem::path path;
    // The transparent comparator lets a string_view be looked up without building a std::string
    // first.
    std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Runs without an escape are copied whole: a store is mostly long cached
// documents, written on every save.
void AppendEscaped(std::string& out, std::string_view text) {
    // Marks the first character not yet copied. For a, tab, b the tab at index 1 flushes "a", adds
    // a backslash and t, and moves start to 2; the tail "b" is copied after the loop.
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* code;
        switch (text[i]) {
            case '\\': code = "\\\\"; break;
            case '\t': code = "\\t"; break;
            case '\n': code = "\\n"; break;
            case '\r': code = "\\r"; break;
            default: continue;
        }
        out.append(text.data() + start, i - start);
        out.append(code, 2);
        start = i + 1;
    }
    out.append(text.data() + start, text.size() - start);
}

// Reverses AppendEscaped. A lone backslash at the end or an unknown escape returns false, which
// makes Load reject the whole store.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// Gives the shortest text that reads back as the same float, such as 0.1 for 0.1f, independent of
// the locale.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Splits a line into kind, key and value: "i", tab, "coins", tab, "5" gives the int 5 under coins.
// AppendEscaped leaves no raw tab in a key, so the first tab after the kind ends it. Numbers must
// use up the whole text, so "5x" is refused.
bool ParseLine(std::string_view line, std::string& key, Value& value) {
    if (line.size() < 3 || line[1] != '\t') return false;
    char kind = line[0];
    std::string_view rest = line.substr(2);
    size_t tab = rest.find('\t');
    if (tab == std::string_view::npos) return false;
    if (!Unescape(rest.substr(0, tab), key)) return false;
    std::string_view text = rest.substr(tab + 1);
    if (kind == 'i') {
        int v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
        value = v;
    } else if (kind == 'f') {
        float v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
        value = v;
    } else if (kind == 's') {
        std::string s;
        if (!Unescape(text, s)) return false;
        value = std::move(s);
    } else {
        return false;
    }
    return true;
}

// The seconds in the name keep stores set aside at different times apart, and moving the file away
// leaves the path free for the next Save.
void SetAside(const std::filesystem::path& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    auto aside = path;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        Debug::LogError("PlayerPrefs: could not set the corrupt store aside: " + error.message());
    else
        Debug::LogWarning("PlayerPrefs: the corrupt store was kept as " + aside.string());
}

void Load(Store& store) {
    store.path = std::filesystem::path(Application::persistentDataPath()) / PlayerPrefs::FileName;
    store.values.clear();
    store.dirty = false;
    // Set before anything can fail, so a missing or unreadable file is not tried again on every
    // access.
    store.loaded = true;
    std::error_code error;
    if (!std::filesystem::exists(store.path, error)) return;
    auto size = std::filesystem::file_size(store.path, error);
    std::ifstream in;
    if (!error) {
        in.open(store.path, std::ios::binary);
        if (!in) error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        // Unreadable is not corrupt: the store stays where it is, untouched.
        Debug::LogError("PlayerPrefs: could not read the store " + store.path.string() + ": " + error.message() +
                        "; starting empty");
        return;
    }
    bool ok = size <= MaxFileBytes;
    // Entries gather in a local map, so a bad line halfway leaves none of the file's values in the
    // store.
    std::map<std::string, Value, std::less<>> values;
    if (ok) {
        std::string line;
        ok = static_cast<bool>(std::getline(in, line)) && line == Header;
        bool ended = false;
        while (ok && std::getline(in, line)) {
            // Cannot be mistaken for an entry, since an entry has a tab as its second character.
            if (line == "end") {
                ended = true;
                break;
            }
            std::string key;
            Value value;
            if (!ParseLine(line, key, value)) ok = false;
            else values[std::move(key)] = std::move(value);
        }
        // A store without its end line was cut short.
        ok = ok && ended;
    }
    if (!ok) {
        Debug::LogError("PlayerPrefs: the store " + store.path.string() + " is corrupt; starting empty");
        SetAside(store.path);
        return;
    }
    store.values = std::move(values);
}

Store& Loaded() {
    auto& store = TheStore();
    if (!store.loaded) Load(store);
    return store;
}

template <class T>
void Set(std::string_view key, T value) {
    auto& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end())
        store.values.emplace(std::string(key), Value(std::move(value)));
    else
        it->second = Value(std::move(value));
    store.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    // Kinds are not converted: a key stored as a float yields the default here, just like a
    // missing key.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return;
    store.values.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& store = Loaded();
    store.values.clear();
    // Marked even if the map was already empty; the next Save then writes just the header and end
    // lines.
    store.dirty = true;
}

void PlayerPrefs::Save() {
    // Uses TheStore rather than Loaded, so saving before any access neither reads nor writes the
    // file.
    auto& store = TheStore();
    if (!store.loaded || !store.dirty) return;
    std::string text = std::string(Header) + '\n';
    for (const auto& [key, value] : store.values) {
        // Non-null just for string entries, which is why the last branch below may dereference it.
        const auto* string = std::get_if<std::string>(&value);
        text += std::holds_alternative<int>(value) ? "i\t" : string ? "s\t" : "f\t";
        AppendEscaped(text, key);
        text += '\t';
        if (auto* i = std::get_if<int>(&value))
            text += std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value))
            text += FloatText(*f);
        else
            AppendEscaped(text, *string);
        text += '\n';
    }
    text += "end\n";
    // The temporary file sits beside the store, since rename replaces a file in one step only
    // within a filesystem.
    auto temp = store.path;
    temp += ".tmp";
    int error = 0;
    auto check = [&error](bool done) {
        // Keeps the first errno, so a later failing close does not hide the cause that gets
        // logged.
        if (!done && error == 0) error = errno;
        return done;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = check(fd >= 0);
    size_t written = 0;
    while (ok && written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = check(false);
            break;
        }
        // A write may take fewer bytes than asked for; the loop goes on from where it stopped.
        written += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the store's name on
    // incomplete contents.
    if (ok) ok = check(::fsync(fd) == 0);
    // The close stands before "&& ok" so that the descriptor is released after a failed write too.
    if (fd >= 0) ok = check(::close(fd) == 0) && ok;
    if (ok) ok = check(std::rename(temp.c_str(), store.path.c_str()) == 0);
    // The store stays dirty on failure, so the next Save tries again with the same values.
    if (!ok) {
        if (!store.failing)
            Debug::LogError("PlayerPrefs: could not save " + store.path.string() + ": " + std::strerror(error));
        store.failing = true;
        ::unlink(temp.c_str());
        return;
    }
    store.dirty = false;
    store.failing = false;
}

// Drops unsaved changes as well, and clears the path, which Load works out again.
void PlayerPrefs::ResetForTest() { TheStore() = Store{}; }

}  // namespace engine
