#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/console/CommandTraits.h"
#include "core/console/JumpCommandException.h"
#include "core/console/JumpCommandObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The command console: one line of text becomes a call of a declared method.
// A developer facility only: in a build without the developer switch,
// Execute runs nothing. Nothing feeds it from chat, the network or Lua.
class JumpCommand {
public:
    static constexpr int historyCapacity = 100;
    static constexpr const char* HistoryFileName = "jump_command_history.txt";
    // Options, directly behind the command name.
    static constexpr const char* PrintOption = "-p";
    static constexpr const char* AllOption = "-a";
    static constexpr const char* BothOption = "-pa";
    static constexpr const char* BothOptionToo = "-ap";

    static void Init();
    static void Deinit();
    static void RegisterAllCommandObjects();
    static void RegisterAllCommandObjects(const std::vector<console::CommandClass>& classes);
    static bool IsComponentType(std::type_index type);
    static bool ConstainsCommand(const std::string& name);
    static void Execute(const std::string& line);
    static std::vector<std::string> ParseArguments(const std::string& line);
    template <class T>
    static void RemoveAt(std::vector<T>& array, int index) {
        array.erase(array.begin() + index);
    }

    static void AddHistory(const std::string& line);
    static int HistoryNum() { return static_cast<int>(history_.size()); }
    static std::string GetHistory(int n);
    static void CleanHistory();
    static void ReadHistoryFile();
    static void SaveHistoryFile();
    static const std::string& historyFilePath() { return historyFilePath_; }

    static std::optional<std::string> GetAutoCompletionCommand(const std::string& prefix, const std::string& current);
    static std::vector<std::string> GetAutoCompletionCommands(const std::string& prefix);
    static std::vector<const JumpCommandObject*> GetAutoCompletionCommandObjects(const std::string& prefix);
    static void OutputAllCommnd(std::string prefix);

    static engine::Object* Callee() { return callee_.get(); }
    static void set_Callee(engine::Object* callee) { callee_ = callee; }
    static void SetCallee(engine::Object* callee);
    static runtime::Delegate<void(engine::Object*)> OnChangeCallee;

    static engine::Component* FindComponent(const std::string& path,
                                            const std::function<engine::Component*(engine::GameObject*)>& componentOf);

    static const std::map<std::string, std::vector<JumpCommandObject>>& commands() { return commands_; }
    // Forgets commands, callee, history and the file path (process reset).
    static void Reset();

private:
    inline static std::map<std::string, std::vector<JumpCommandObject>> commands_;
    inline static std::set<std::type_index> componentTypes_;
    inline static engine::Ref<engine::Object> callee_;
    inline static std::vector<std::string> history_;
    inline static int historyIndex_ = -1;
    inline static std::string historyFilePath_;
};

// The client's own command classes (the registration table).
std::vector<console::CommandClass> ClientCommandClasses();

}  // namespace zt
