/*
 * Keeps texts per language in one shared table and looks keys up in the chosen language. Loading
 * fills the table and picks the first language if none is chosen yet, and a reset hook empties it
 * again. Reads go through Find, so a missing language and a missing key end the same way.
 */
#include "platform/widgets/Localization.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace {
struct Table {
    std::string language;
    // std::less<> lets Find search by string_view without building a string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> languages;
};

Table& State() {
    static Table table;
    // A function static, so the hook is registered once, at the first use of the table.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { table = Table(); });
        return true;
    }();
    (void)hooked;
    return table;
}

// Null when the language or the key is absent. The pointer leads into the table and dies with a
// reset.
const std::string* Find(std::string_view key) {
    Table& table = State();
    auto language = table.languages.find(table.language);
    if (language == table.languages.end()) return nullptr;
    auto it = language->second.find(key);
    return it == language->second.end() ? nullptr : &it->second;
}
}  // namespace

const std::string& Localization::language() { return State().language; }

bool Localization::set_language(const std::string& value) {
    Table& table = State();
    if (!table.languages.count(value)) return false;
    table.language = value;
    return true;
}

void Localization::Load(const std::string& language, std::map<std::string, std::string> texts) {
    Table& table = State();
    auto& target = table.languages[language];
    // Merges: keys loaded earlier stay unless the new texts hold them too.
    for (auto& [key, text] : texts) target[key] = std::move(text);
    if (table.language.empty()) table.language = language;
}

std::vector<std::string> Localization::knownLanguages() {
    std::vector<std::string> names;
    for (const auto& [name, texts] : State().languages) names.push_back(name);
    return names;
}

std::string Localization::Get(std::string_view key) {
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

bool Localization::Exists(std::string_view key) { return Find(key) != nullptr; }

std::string Localization::Format(std::string_view key, const std::vector<std::string>& arguments) {
    std::string text = Get(key);
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string mark = "{";
        mark.append(std::to_string(i)).append("}");
        // The search goes on behind the inserted argument, so an argument that contains its own
        // mark is not expanded again and the loop ends. "{0}/{1}" with 2 and 5 gives "2/5".
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size()))
            text.replace(at, mark.size(), arguments[i]);
    }
    return text;
}

void Localization::Set(const std::string& key, const std::string& value) {
    Table& table = State();
    // Changes the chosen language alone; the others keep their text for this key.
    table.languages[table.language][key] = value;
}

}  // namespace zt
