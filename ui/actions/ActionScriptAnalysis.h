#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EaseFunctions.h"
#include "platform/runtime/Exceptions.h"
#include "ui/actions/ActionDataBase.h"

namespace zt {

// A script the parser refused: what went wrong and where (a character index
// counted as the game counts text, -1 when no place applies).
class ActionScriptException : public runtime::Exception {
public:
    enum Kind {
        NameWithoutParenthesis,
        NameMissing,
        CharacterNotAllowed,
        UnexpectedEnd,
        RepeatCountMissing,
        RepeatMalformed,
        CallMalformed,
        SecondParser,
        TooLong,
        TooDeep,
    };

    ActionScriptException(Kind kind, std::string message, int position)
        : runtime::Exception(std::move(message)), kind_(kind), position_(position) {}

    Kind kind() const noexcept { return kind_; }
    int position() const noexcept { return position_; }
    const char* TypeName() const noexcept override { return "ActionScriptException"; }

private:
    Kind kind_;
    int position_;
};

// Turns an action script into a tree of action nodes:
//   Sequence(MoveTo(0, 10, 0, 0.5, easeOutQuad), Repeat(n * 2, RotateByZ(90, t)), CallFunc(done, a))
// Sequence, Spawn, Repeat and CallFunc are the keywords; any other name is a
// generic step. Parameters stay trimmed texts; the player evaluates them.
class ActionScriptAnalysis {
public:
    static constexpr std::string_view SequenceKeyword = "Sequence";
    static constexpr std::string_view SpawnKeyword = "Spawn";
    static constexpr std::string_view RepeatKeyword = "Repeat";
    static constexpr std::string_view CallKeyword = "CallFunc";
    // The parser recurses per level, and scripts are one line of a prefab.
    static constexpr size_t MaxScriptLength = 64 * 1024;
    static constexpr int MaxNesting = 64;

    // The one parser; a second one cannot be made.
    static ActionScriptAnalysis& Instance();
    ActionScriptAnalysis();
    ActionScriptAnalysis(const ActionScriptAnalysis&) = delete;
    ActionScriptAnalysis& operator=(const ActionScriptAnalysis&) = delete;

    // The root of the script's tree, or null for the empty text. The caller
    // owns the tree; a refused script raises ActionScriptException and leaves
    // nothing behind.
    ActionDataBase* analysis(const std::string& text);
    // One action from `position`, which is left after its closing ')'; null
    // when `position` is at the end already.
    ActionDataBase* get(const std::string& text, int& position);

    // One of the 41 ease names (easeLinear, easeInQuad, ... easeOutInBack).
    static bool GetEase(std::string_view text, Ease& ease);

    static std::string getSegment(const std::string& text, int& position);
    static char getNextChar(const std::string& text, int index);
    // The parameter's trimmed text, and true when more follow (',' ended it).
    static std::pair<std::string, bool> getParam(const std::string& text, int& position);

private:
    struct Scratch {
        std::vector<std::string> params;
        std::vector<ActionDataBase*> children;
    };

    static bool ReadParam(const std::string& text, int& position, std::string& param);
    ActionDataBase* Get(const std::string& text, int& position, int depth);
    // One nested action, and true when more follow (',' after it).
    std::pair<ActionDataBase*, bool> getSubAction(const std::string& text, int& position, int depth);

    // One pair of lists per nesting level.
    std::vector<Scratch> scratch_;
};

}  // namespace zt
