/*
 * Runs the developer command line: a line is split into words, the first is looked up, and the
 * methods under that name are tried until one accepts the arguments. Init fills the command table
 * from the class declarations, sets the history path and loads earlier lines; Deinit writes them
 * back, so it depends on Init. The table, callee and history are static state, which Reset clears.
 * Completion reads the same table as Execute.
 */
#include "core/console/JumpCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/DeveloperTools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace zt {

runtime::Delegate<void(engine::Object*)> JumpCommand::OnChangeCallee;

namespace {

// The initializer runs during static initialization, so the reset hook is in place without an
// explicit call.
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { JumpCommand::Reset(); });
    return true;
}();

// Covers Unicode white space, so a no-break space (0xa0) separates words too. It needs a decoded
// code point, since in UTF-8 the byte 0xa0 can also be the tail of another character.
bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
           c == 0x3000;
}

// Decodes one UTF-8 sequence at `i` (a broken one reads as its first byte).
char32_t Next(const std::string& text, size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length. A byte that fits no pattern, or a sequence
    // running past the end of the text, counts as one byte, so i always advances.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 1;
    if (i + length > text.size()) length = 1;
    // The shifted mask keeps the payload bits of the first byte: 0x1f for length 2, 0x0f for 3,
    // 0x07 for 4. Bytes c3 a9 give 3, then (3 << 6) | 0x29 = 0xe9.
    char32_t c = length == 1 ? byte : byte & (0x7f >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    i += length;
    return c;
}

// Splits outside double quotes at characters `isSeparator` accepts; empty
// pieces dropped, surrounding quotes stripped. A newline splits even in quotes.
template <class IsSeparator>
std::vector<std::string> Split(const std::string& line, IsSeparator isSeparator) {
    std::string marked;
    bool inQuote = false;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        const char32_t c = Next(line, i);
        if (c == '"') inQuote = !inQuote;
        // Separators outside quotes become newlines, the mark at which the second pass cuts.
        // Quotes stay in the text for now: say "a b" c turns into three pieces, the middle one
        // still quoted. An unclosed quote keeps the rest of the line together, apart from
        // newlines.
        if (!inQuote && isSeparator(c)) marked += '\n';
        else marked.append(line, start, i - start);
    }
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= marked.size()) {
        size_t end = marked.find('\n', start);
        if (end == std::string::npos) end = marked.size();
        std::string piece = marked.substr(start, end - start);
        start = end + 1;
        // Dropped before the quotes are stripped, so runs of separators vanish while a typed ""
        // survives as an empty argument.
        if (piece.empty()) continue;
        const size_t first = piece.find_first_not_of('"');
        piece = first == std::string::npos ? std::string() : piece.substr(first, piece.find_last_not_of('"') - first + 1);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::string Upper(std::string text) {
    // Changes ASCII letters only; the bytes of multi-byte UTF-8 characters stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A starts-with test that ignores ASCII case. The prefix must already be in upper case; an empty
// one matches every name.
bool Matches(const std::string& name, const std::string& upperPrefix) { return Upper(name).rfind(upperPrefix, 0) == 0; }

// An active object by name, or by path from a root object ("root/child").
engine::GameObject* FindObject(const std::string& path) {
    if (path.empty()) return nullptr;
    // The search starts at 1 so that a leading slash is not taken for the divider. For
    // "/root/child" it finds 5, giving the root name "root" and the remainder "child".
    const size_t slash = path.find('/', 1);
    if (slash == std::string::npos) return engine::GameObject::Find(path[0] == '/' ? path.substr(1) : path);
    const std::string rootName = path.substr(path[0] == '/' ? 1 : 0, slash - (path[0] == '/' ? 1 : 0));
    for (engine::GameObject* go : engine::AllGameObjects()) {
        if (!go->activeInHierarchy() || go->transform()->parent() || go->name() != rootName) continue;
        engine::Transform* found = go->transform()->Find(path.substr(slash + 1));
        // Several roots may share a name, so the search goes on when this one has no such active
        // child.
        if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
    return nullptr;
}

}  // namespace

void JumpCommand::Reset() {
    commands_.clear();
    componentTypes_.clear();
    callee_ = nullptr;
    OnChangeCallee = nullptr;
    history_.clear();
    // AddHistory increments before storing, so -1 makes the first line land in slot 0.
    historyIndex_ = -1;
    historyFilePath_.clear();
}

ZT_COMMANDS(JumpCommand) {
    // The default is an empty prefix, so "help" without an argument lists every command.
    c.Static({"help", "list all the command", ""}, &JumpCommand::OutputAllCommnd, "OutputAllCommnd", {std::string()});
}

std::vector<console::CommandClass> ClientCommandClasses() {
    std::vector<console::CommandClass> classes;
    ZT_USE_COMMANDS(classes, JumpCommand);
    return classes;
}

// The order matters: ReadHistoryFile throws when the file cannot be opened, so a missing file is
// created first. The error_code overloads do not throw for file system errors, so a failure to
// create it surfaces in that read.
void JumpCommand::Init() {
    (void)resetHookRegistered;
    RegisterAllCommandObjects();
    historyFilePath_ = engine::Application::temporaryCachePath() + "/" + HistoryFileName;
    std::error_code error;
    if (!std::filesystem::exists(historyFilePath_, error)) {
        std::filesystem::create_directories(std::filesystem::path(historyFilePath_).parent_path(), error);
        std::ofstream create(historyFilePath_);
    }
    ReadHistoryFile();
}

void JumpCommand::Deinit() { SaveHistoryFile(); }

void JumpCommand::RegisterAllCommandObjects() {
    commands_.clear();
    componentTypes_.clear();
    RegisterAllCommandObjects(ClientCommandClasses());
}

void JumpCommand::RegisterAllCommandObjects(const std::vector<console::CommandClass>& classes) {
    for (const auto& type : classes) {
        if (type.isComponent || IsComponentType(type.index)) componentTypes_.insert(type.index);
        // Methods of the same name share one list, in declaration order, which is the order
        // Execute tries them.
        for (const auto& [item, method] : type.commands)
            commands_[item.name].emplace_back(item.name, method, item.help, item.gameObjFullName);
    }
}

bool JumpCommand::IsComponentType(std::type_index type) {
    // Walks the registered base classes up to MonoBehaviour.
    for (const engine::ScriptType* script = engine::ScriptRegistry::ByIndex(type); script; script = script->base) {
        // Types already collected count as well, so a class deriving from one of them is
        // recognized.
        if (script->name == "MonoBehaviour" || componentTypes_.count(script->type->index())) return true;
    }
    return componentTypes_.count(type) > 0;
}

bool JumpCommand::ConstainsCommand(const std::string& name) { return commands_.count(name) > 0; }

std::vector<std::string> JumpCommand::ParseArguments(const std::string& line) { return Split(line, IsWhiteSpace); }

// Options are read directly after the command name; the first word that is not an option ends
// them. A lookup failure or a line without words throws.
void JumpCommand::Execute(const std::string& line) {
    if (!DeveloperToolsEnabled()) {
        engine::Debug::LogError("JumpCommand: the console is not part of this build");
        return;
    }
    // Stored before parsing, so a mistyped line can be recalled and corrected.
    AddHistory(line);
    std::vector<std::string> texts = ParseArguments(line);
    bool printResult = false;
    bool allObjects = false;
    while (texts.size() >= 2) {
        const std::string& option = texts[1];
        if (option == PrintOption) printResult = true;
        else if (option == AllOption) allObjects = true;
        else if (option == BothOption || option == BothOptionToo) printResult = allObjects = true;
        else break;
        // The next word moves into position 1, so the loop keeps testing the same index.
        RemoveAt(texts, 1);
    }
    if (texts.empty()) throw runtime::ArgumentOutOfRangeException("the line holds no command");
    const std::string name = texts.front();
    const auto found = commands_.find(name);
    if (found == commands_.end()) throw JumpCommandException("unknown command: " + name);
    const std::vector<std::string> arguments(texts.begin() + 1, texts.end());

    std::string lastError;
    for (const JumpCommandObject& command : found->second) {
        try {
            if (command.Method.isStatic) {
                command.Call(arguments, Callee(), printResult);
            } else if (allObjects) {
                // Starts from active root objects only, because componentsInChildren already
                // covers their descendants; starting from children as well would call components
                // repeatedly.
                for (engine::GameObject* go : engine::AllGameObjects()) {
                    if (!go->activeInHierarchy() || go->transform()->parent()) continue;
                    for (engine::Component* component : command.Method.componentsInChildren(go))
                        command.Call(arguments, component, printResult);
                }
            } else {
                engine::GameObject* target = nullptr;
                // An object named in the declaration takes precedence over the callee, which
                // serves only if it is a GameObject.
                if (!command.GameObjFullName.empty()) target = FindObject(command.GameObjFullName);
                else target = dynamic_cast<engine::GameObject*>(Callee());
                if (!target) throw JumpCommandException("no target object was found");
                command.Call(arguments, command.Method.componentOf(target), printResult);
            }
            // The first method to finish without a JumpCommandException ends the search, even if
            // the all-objects option matched no component.
            return;
        } catch (const JumpCommandException& error) {
            // Just this exception type moves on to the next method; others leave Execute at once.
            // If none succeeds, the last message is the one reported.
            lastError = error.Message();
        }
    }
    throw JumpCommandException(lastError);
}

void JumpCommand::AddHistory(const std::string& line) {
    // A ring buffer: it grows until full, then overwrites the oldest line. With capacity 3, lines
    // one to three fill slots 0 to 2 and the fourth replaces slot 0.
    historyIndex_ = (historyIndex_ + 1) % historyCapacity;
    if (static_cast<int>(history_.size()) >= historyCapacity) history_[historyIndex_] = line;
    else history_.push_back(line);
}

std::string JumpCommand::GetHistory(int n) {
    if (history_.empty()) return {};
    // n counts back from the newest line, which is 0. Adding the capacity handles the wrap: with
    // capacity 3 and index 0, n = 1 gives slot 2. Slots not filled yet, or a negative result,
    // yield an empty text.
    const int slot = (historyCapacity + historyIndex_ - n) % historyCapacity;
    if (slot < 0 || slot >= static_cast<int>(history_.size())) return {};
    return history_[slot];
}

void JumpCommand::CleanHistory() {
    history_.clear();
    historyIndex_ = -1;
}

void JumpCommand::ReadHistoryFile() {
    std::ifstream in(historyFilePath_);
    if (!in) throw runtime::Exception("cannot read " + historyFilePath_);
    std::string line;
    while (std::getline(in, line)) AddHistory(line);
}

void JumpCommand::SaveHistoryFile() {
    std::ofstream out(historyFilePath_, std::ios::trunc);
    if (!out) throw runtime::Exception("cannot write " + historyFilePath_);
    // Writes the oldest line first, so that reading the file back through AddHistory restores the
    // same order.
    for (int n = HistoryNum() - 1; n >= 0; --n) out << GetHistory(n) << '\n';
}

std::optional<std::string> JumpCommand::GetAutoCompletionCommand(const std::string& prefix, const std::string& current) {
    std::vector<std::string> names;
    const std::string upper = Upper(prefix);
    for (const auto& [name, list] : commands_)
        if (Matches(name, upper)) names.push_back(name);
    if (names.empty()) return std::nullopt;
    std::sort(names.begin(), names.end());
    const auto at = std::find(names.begin(), names.end(), current);
    // Repeated calls cycle through the sorted matches: with "hello" and "help", current "hello"
    // gives "help", and "help" wraps to "hello". A current text that is no match starts at the
    // first.
    if (at == names.end() || at + 1 == names.end()) return names.front();
    return *(at + 1);
}

std::vector<const JumpCommandObject*> JumpCommand::GetAutoCompletionCommandObjects(const std::string& prefix) {
    std::vector<const JumpCommandObject*> found;
    const std::string upper = Upper(prefix);
    for (const auto& [name, list] : commands_)
        if (Matches(name, upper))
            for (const auto& command : list) found.push_back(&command);
    return found;
}

std::vector<std::string> JumpCommand::GetAutoCompletionCommands(const std::string& prefix) {
    std::vector<std::string> texts;
    for (const auto* command : GetAutoCompletionCommandObjects(prefix)) texts.push_back(command->ToString());
    return texts;
}

void JumpCommand::OutputAllCommnd(std::string prefix) {
    for (const auto& text : GetAutoCompletionCommands(prefix)) engine::Debug::Log(text);
}

void JumpCommand::SetCallee(engine::Object* callee) {
    if (callee == Callee()) return;
    // Stored before the handlers run, and an unchanged callee returns above without notifying
    // them.
    callee_ = callee;
    if (OnChangeCallee) OnChangeCallee(callee);
}

engine::Component* JumpCommand::FindComponent(const std::string& path,
                                              const std::function<engine::Component*(engine::GameObject*)>& componentOf) {
    // Null covers an empty path, an object that was not found and, through componentOf, an object
    // without the component.
    engine::GameObject* go = path.empty() ? nullptr : FindObject(path);
    return go ? componentOf(go) : nullptr;
}

}  // namespace zt
