/*
 * Parses an action script by recursive descent into a tree of action nodes. analysis starts at
 * offset 0, and Get reads a name, its '(' and then either nested actions through getSubAction,
 * which calls Get one level deeper, or plain texts through ReadParam. They advance one shared byte
 * position, so each continues where the one before stopped. A nesting level works in its own entry
 * of scratch_, which belongs to the single instance, so one parse must end before another begins.
 * Errors leave through Fail as exceptions, and the nodes built so far are freed on the way out.
 */
#include "ui/actions/ActionScriptAnalysis.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Utf16.h"

namespace zt {

namespace {

// Set by the first constructor call and never cleared, so an instance made directly makes a later
// Instance() call throw.
bool constructed = false;

// Positions are byte offsets while parsing, but an error reports UTF-16 units, so the text before
// the offset is measured. After one two-byte 'é', offset 2 becomes 1. A negative value means no
// place and passes through.
int TextPosition(const std::string& text, int position) {
    if (position < 0) return position;
    return runtime::Utf16::Length(std::string_view(text).substr(0, static_cast<size_t>(position)));
}

[[noreturn]] void Fail(ActionScriptException::Kind kind, std::string message, const std::string& text, int position) {
    const int at = TextPosition(text, position);
    if (at >= 0) {
        message += " at ";
        message += std::to_string(at);
    }
    throw ActionScriptException(kind, std::move(message), at);
}

// Wider than the blanks getSegment stops at: '\v' and '\f' are trimmed from parameters but stay
// part of an action name.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

const std::unordered_map<std::string, Ease>& EaseNames() {
    static const std::unordered_map<std::string, Ease> names = [] {
        static constexpr const char* families[] = {"Quad", "Cubic", "Quart", "Quint", "Expo",
                                                   "Circ", "Sine",  "Elastic", "Bounce", "Back"};
        static constexpr const char* variants[] = {"In", "Out", "InOut", "OutIn"};
        std::unordered_map<std::string, Ease> table;
        table.emplace("easeLinear", Ease::easeLinear);
        for (int family = 0; family < 10; ++family)
            for (int variant = 0; variant < 4; ++variant) {
                std::string name = "ease";
                name += variants[variant];
                name += families[family];
                // The value is computed, so Ease must keep its members family by family in this
                // order, four variants each: easeOutQuad is 1 + 0 + 1 = 2 and easeOutInBack is 1 +
                // 36 + 3 = 40.
                table.emplace(std::move(name), static_cast<Ease>(1 + 4 * family + variant));
            }
        return table;
    }();
    return names;
}

}  // namespace

ActionScriptAnalysis& ActionScriptAnalysis::Instance() {
    static ActionScriptAnalysis instance;
    return instance;
}

ActionScriptAnalysis::ActionScriptAnalysis() {
    if (constructed) throw ActionScriptException(ActionScriptException::SecondParser, "There is one action script parser only", -1);
    constructed = true;
    // Sized once: a deeper level must not move the lists of the levels above.
    scratch_.resize(MaxNesting + 1);
}

// The match is case-sensitive after trimming. On failure ease is still overwritten with
// easeLinear, so a caller must not expect its old value back.
bool ActionScriptAnalysis::GetEase(std::string_view text, Ease& ease) {
    ease = Ease::easeLinear;
    const std::string name = Trim(std::string(text));
    if (name.empty()) return false;
    const auto& names = EaseNames();
    auto it = names.find(name);
    if (it == names.end()) return false;
    ease = it->second;
    return true;
}

ActionDataBase* ActionScriptAnalysis::analysis(const std::string& text) {
    int position = 0;
    return get(text, position);
}

ActionDataBase* ActionScriptAnalysis::get(const std::string& text, int& position) {
    if (text.size() > MaxScriptLength)
        Fail(ActionScriptException::TooLong, "Action script longer than 64 KiB", text,
             static_cast<int>(MaxScriptLength));
    return Get(text, position, 0);
}

// Leaves position on the character that ended the name, so Get can see the '('. At a delimiter or
// the end of the text it returns an empty name.
std::string ActionScriptAnalysis::getSegment(const std::string& text, int& position) {
    std::string name;
    const int length = static_cast<int>(text.size());
    while (position < length) {
        const char c = text[position];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!name.empty()) break;
            ++position;
            continue;
        }
        if (c == '(' || c == ')' || c == ',') break;
        if (static_cast<unsigned char>(c) >= 128) {
            // Steps over the UTF-8 continuation bytes (10xxxxxx), so the message quotes the whole
            // character and not just its first byte.
            int end = position + 1;
            while (end < length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
            std::string message = "Character '";
            message += text.substr(position, end - position);
            message += "' is not allowed in an action name";
            Fail(ActionScriptException::CharacterNotAllowed, std::move(message), text, position);
        }
        name += c;
        ++position;
    }
    return name;
}

// Looks from index + 1 on, which is why Get passes position - 1 to include the current character.
// Line breaks are not skipped, so a name and its '(' must share a line. A ' ' is returned when
// nothing is left.
char ActionScriptAnalysis::getNextChar(const std::string& text, int index) {
    for (int i = index + 1; i < static_cast<int>(text.size()); ++i)
        if (text[i] != ' ' && text[i] != '\t') return text[i];
    return ' ';
}

std::pair<std::string, bool> ActionScriptAnalysis::getParam(const std::string& text, int& position) {
    std::string param;
    const bool more = ReadParam(text, position, param);
    return {std::move(param), more};
}

// Every character but the terminator belongs to the parameter, so it is one
// stretch of the text, trimmed at both ends.
bool ActionScriptAnalysis::ReadParam(const std::string& text, int& position, std::string& param) {
    const int length = static_cast<int>(text.size());
    if (position >= length) Fail(ActionScriptException::UnexpectedEnd, "Unexpected end of action script", text, -1);
    const int start = position;
    // Without a terminator the rest of the text is the parameter and more stays true, so the
    // caller's next read hits the end and raises UnexpectedEnd.
    int end = length;
    int depth = 0;
    bool more = true;
    while (position < length) {
        const char c = text[position++];
        // Commas split only outside inner parentheses. From "1, max(2, 3))" the first call takes
        // "1"; the second takes "max(2, 3)", whose ')' brings depth back to 0, and the last ')'
        // makes it -1 and ends the list.
        if (c == ')') {
            if (--depth < 0) {
                more = false;
                end = position - 1;
                break;
            }
        } else if (c == ',' && depth <= 0) {
            end = position - 1;
            break;
        } else if (c == '(') {
            ++depth;
        }
    }
    int first = start;
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    param.assign(text, static_cast<size_t>(first), static_cast<size_t>(end - first));
    return more;
}

std::pair<ActionDataBase*, bool> ActionScriptAnalysis::getSubAction(const std::string& text, int& position, int depth) {
    std::unique_ptr<ActionDataBase> node(Get(text, position, depth));
    const int length = static_cast<int>(text.size());
    while (position < length) {
        const char c = text[position++];
        if (c == ',') return {node.release(), true};
        if (c == ')') return {node.release(), false};
    }
    Fail(ActionScriptException::UnexpectedEnd, "Unexpected end of action script", text, -1);
}

ActionDataBase* ActionScriptAnalysis::Get(const std::string& text, int& position, int depth) {
    // The root is depth 0 and depth 64 is the last one allowed, which matches the MaxNesting + 1
    // entries of scratch_.
    if (depth > MaxNesting)
        Fail(ActionScriptException::TooDeep, "Action script nested deeper than 64 levels", text, position);
    const int length = static_cast<int>(text.size());
    std::string name;
    bool named = false;
    while (position < length) {
        if (!named) {
            name = getSegment(text, position);
            if (getNextChar(text, position - 1) != '(') {
                std::string message = "Action name '";
                message += name;
                message += "' is not followed by '('";
                Fail(ActionScriptException::NameWithoutParenthesis, std::move(message), text, position);
            }
            // An empty name before '(' would be read again and again.
            if (name.empty()) Fail(ActionScriptException::NameMissing, "Action name missing before '('", text, position);
            named = true;
            continue;
        }
        if (text[position] != '(') {
            ++position;
            continue;
        }
        ++position;
        // Lists of this level, kept between parses so their room is reused.
        Scratch& lists = scratch_[depth];
        std::vector<std::string>& params = lists.params;
        std::vector<ActionDataBase*>& children = lists.children;
        params.clear();
        children.clear();
        // Children already built are freed when the parse fails below them.
        struct Owner {
            std::vector<ActionDataBase*>& nodes;
            ~Owner() {
                for (ActionDataBase* node : nodes) delete node;
                nodes.clear();
            }
        } owner{children};
        const bool list = name == SequenceKeyword || name == SpawnKeyword;
        const bool repeat = name == RepeatKeyword;
        if (repeat) {
            params.emplace_back();
            // The count must be ended by ',' and must not be blank: "Repeat(3)" and "Repeat(,
            // Delay(1))" both fail here.
            if (!ReadParam(text, position, params.back()) || params.back().empty())
                Fail(ActionScriptException::RepeatCountMissing, "Repeat count missing", text, position);
        }
        if (list || repeat) {
            for (bool more = true; more;) {
                auto [child, next] = getSubAction(text, position, depth + 1);
                if (child) children.push_back(child);
                more = next;
            }
        } else {
            for (bool more = true; more;) {
                params.emplace_back();
                more = ReadParam(text, position, params.back());
            }
        }
        if (name == SequenceKeyword) return ActionDataSequence::Create(std::move(children));
        if (name == SpawnKeyword) return ActionDataSpawn::Create(std::move(children));
        if (repeat) {
            if (params.size() != 1 || children.size() != 1)
                Fail(ActionScriptException::RepeatMalformed, "Repeat takes a count and one action", text, position);
            ActionDataBase* node = ActionDataRepeat::Create(params.front(), children.front());
            // The Repeat node holds the child now; left in the list, it would be deleted by Owner
            // on return.
            children.clear();
            return node;
        }
        if (name == CallKeyword) {
            if (params.empty() || params.size() > 6)
                Fail(ActionScriptException::CallMalformed, "CallFunc takes a function name and up to five arguments",
                     text, position);
            std::string funcName = std::move(params.front());
            params.erase(params.begin());
            return ActionDataCallFunc::Create(funcName, std::move(params));
        }
        Ease ease = Ease::easeLinear;
        // A last parameter that names an ease is taken off, so the executers count only their
        // values: "MoveTo(0, 10, 0, 0.5, easeOutQuad)" keeps four. A misspelt name stays and
        // upsets that count.
        if (!params.empty() && GetEase(params.back(), ease)) params.pop_back();
        return ActionDataGerenic::Create(name, std::move(params), ease);
    }
    return nullptr;
}

}  // namespace zt
