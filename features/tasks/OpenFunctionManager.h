#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfOpenFunctionConfig.h"
#include "core/SingletonBase.h"

namespace zt {

class ClientEvent;

// Which game functions are open to the player: a function id names its
// unlock conditions and two event texts ("event id:argument:..."); the
// first failing condition shows its text and runs the failure text,
// otherwise the success text runs. Pushing that event is what opens the
// panel or starts the action, in whichever feature listens.
//   OpenFunctionManager::GetInstance()->OpenFunctionById(105);
class OpenFunctionManager : public SingletonBase<OpenFunctionManager> {
public:
    static constexpr int OpenFunctionEvent = 26;
    static constexpr const char* ConfigName = "ConfOpenFunctionConfig";
    enum ConditionType : int { Guild = 1, Camp = 2, Level = 3 };

    // Registers the open-function event; called once by the logic start-up.
    void Init();
    void OnOpenFunctionEvent(const ClientEvent& event);
    // False when no function has the id; true once it ran (passed or failed).
    bool OpenFunctionById(int functionId);
    const ConfOpenFunction* GetOpenFunctionById(int functionId);
    static bool CheckCondition(const std::vector<ConfOpenCondition>& conditions, int& msgCode);
    static bool CheckLevelCondition(int level);
    static bool CheckGuildCondition(bool hasGuild);
    static bool CheckCampCondition(bool hasCamp);
    static void ExecuteSuccessEvent(const std::string& text) { ExecuteEvent(text); }
    static void ExecuteFaildEvent(const std::string& text, int msgCode);
    // Pushes the event the text names with its other fields as one list of
    // texts; a text whose first field is not a number pushes nothing.
    static void ExecuteEvent(const std::string& text);

    // Every function id asked for, in order, whether or not it exists.
    const std::vector<int>& openedFunctions() const { return openedFunctions_; }

private:
    const ConfOpenFunctionConfig* openFunctionConfig = nullptr;
    std::vector<int> openedFunctions_;
};

}  // namespace zt
