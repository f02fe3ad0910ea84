/*
 * Reads an XML file that lists configuration groups, and answers lookups of a group by name. The
 * path and the parsed settings share one static state: the first lookup loads the file, and later
 * ones reuse the result. A reset hook puts that state back to its defaults, which invalidates
 * pointers handed out earlier.
 */
#include "config/ConfigPathUtility.h"

#include <mutex>

#include "config/DevXmlDocument.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct State {
    std::string path = ConfigPathUtility::DefaultSettingsPath;
    std::optional<GameConfigGroupsSettings> settings;
};

State& GetState() {
    static State state;
    static std::once_flag hook;
    // Registered once, however often GetState runs. The hook calls GetState itself, so it must not
    // be run from inside this call_once.
    std::call_once(hook, [] { engine::StaticState::AddResetHook([] { GetState() = State(); }); });
    return state;
}

// Keeps a missing attribute (nullopt) apart from one that is present but empty.
std::optional<std::string> Attr(const DevXmlElement& e, const char* name) {
    if (const auto* v = e.Attribute(name)) return *v;
    return std::nullopt;
}

}  // namespace

std::optional<GameConfigGroupsSettings> ConfigPathUtility::ReadSettings(const std::string& path) {
    DevXmlDocument document;
    // A file that does not load and one with another root element both give nullopt; unknown
    // elements further down are just skipped.
    if (!document.Load(path) || document.root().name != "ConfigGroups") return std::nullopt;
    GameConfigGroupsSettings result;
    for (const auto& g : document.root().children) {
        if (g.name == "XmlGroup") {
            auto& group = result.xmlGroups.emplace_back();
            group.comments = Attr(g, "comments");
            group.group = Attr(g, "group");
            for (const auto& f : g.children) {
                if (f.name != "XmlFile") continue;
                // The values are matched by position and share one type, so a swapped pair would
                // still compile.
                group.xmlFiles.push_back({Attr(f, "comments"), Attr(f, "path"), Attr(f, "type_name"), Attr(f, "code_path")});
            }
        } else if (g.name == "XmlSheetGroup") {
            auto& group = result.xmlSheetGroups.emplace_back();
            group.comments = Attr(g, "comments");
            group.group = Attr(g, "group");
            for (const auto& s : g.children) {
                if (s.name != "Sheet") continue;
                auto& sheet = group.sheetFiles.emplace_back();
                sheet.comments = Attr(s, "comments");
                sheet.sheetName = Attr(s, "sheet_name");
                for (const auto& f : s.children)
                    if (f.name == "SheetFile") sheet.files.push_back({Attr(f, "file_path"), Attr(f, "type_name"), Attr(f, "code_path")});
            }
        }
    }
    return result;
}

void ConfigPathUtility::LoadFromDetailConfig() {
    auto& state = GetState();
    // Only a successful read is kept; after a failure the next lookup tries the file again.
    if (state.settings) return;
    state.settings = ReadSettings(state.path);
}

const XmlGroupSettings* ConfigPathUtility::GetXmlGroupSettingsByName(const std::string& name) {
    LoadFromDetailConfig();
    const auto& settings = GetState().settings;
    if (!settings) return nullptr;
    // The first match wins, and a group without the attribute never matches, not even an empty
    // name.
    for (const auto& group : settings->xmlGroups)
        if (group.group == name) return &group;
    return nullptr;
}

const XmlSheetGroupSettings* ConfigPathUtility::GetXmlSheetGroupSettingsByName(const std::string& name) {
    LoadFromDetailConfig();
    const auto& settings = GetState().settings;
    if (!settings) return nullptr;
    for (const auto& group : settings->xmlSheetGroups)
        if (group.group == name) return &group;
    return nullptr;
}

const std::string& ConfigPathUtility::settingsPath() { return GetState().path; }
// Does not drop settings already loaded, so set the path before the first lookup.
void ConfigPathUtility::SetSettingsPath(std::string path) { GetState().path = std::move(path); }
// Does not load anything: the result is null until a lookup or LoadFromDetailConfig has succeeded.
const GameConfigGroupsSettings* ConfigPathUtility::settings() {
    const auto& s = GetState().settings;
    return s ? &*s : nullptr;
}

}  // namespace zt
