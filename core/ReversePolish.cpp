/*
 * Converts a formula to reverse Polish order in one pass and evaluates the result with a stack of
 * doubles. Init reads the text left to right, writes operands straight to items_ and holds
 * operators back on operatorStack_ until their right side is complete, while functionStack_ counts
 * the arguments of each open group. The Calculate overloads check and merge the variable tables,
 * then hand them to Calc, which walks items_ without changing it, so one conversion serves many
 * evaluations. The counter behind random() is shared by all formulas.
 */
#include "core/ReversePolish.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/engine/StaticState.h"

namespace zt {

// The position in this table is the function's identity: functionParamCounts uses the same order
// and the switch in CallFunction uses the same numbers. "pow" is entry 15, takes 2 arguments and
// is case 15, so a new or moved name needs all three changed together.
const char* const ReversePolish::functionNames[FunctionCount] = {
    "abs",  "acos", "asin", "atan", "atan2", "ceiling", "cos",   "cosh",  "exp", "floor", "log10", "ln",
    "log",  "max",  "min",  "pow",  "round", "sign",    "sin",   "sinh",  "sqrt", "tan",  "tanh",
};

// 0 means any number of arguments, as for max and min, because Init checks the count only when it
// is at least 1.
const int ReversePolish::functionParamCounts[FunctionCount] = {
    1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1,
};

// Row: operator on the stack, column: incoming operator. Above 0 lets the
// incoming one wait above; the sign of the level difference does exactly that.
const int ReversePolish::priority[6][6] = {
    // +  -  *  /  %  ^
    {0, 0, 1, 1, 1, 2},      // +
    {0, 0, 1, 1, 1, 2},      // -
    {-1, -1, 0, 0, 0, 1},    // *
    {-1, -1, 0, 0, 0, 1},    // /
    {-1, -1, 0, 0, 0, 1},    // %
    {-2, -2, -1, -1, -1, 0}, // ^
};

// Underscore and dot are absent, so a variable may be called hp_max or a.b. Operators, parentheses
// and the comma need no entry, as they end a token before this check sees them.
const std::string_view ReversePolish::illegalChars = "!\"#$&':;<=>?@[\\]`{|}~";

namespace {

// The kind of token read last, which decides what may follow. Start also applies right after an
// opening parenthesis or a comma, where a new expression begins.
enum State { Start = 0, NumberState = 1, OperatorState = 2, VariableState = 3, FunctionState = 4 };

int randomSeed = 0;

std::unordered_map<std::string, int>& FunctionMap() {
    static std::unordered_map<std::string, int> map = [] {
        std::unordered_map<std::string, int> m(ReversePolish::FunctionCount);
        for (int i = 0; i < ReversePolish::FunctionCount; ++i) m.emplace(ReversePolish::functionNames[i], i);
        return m;
    }();
    return map;
}

const bool registered = [] {
    engine::StaticState::AddResetHook([] { randomSeed = 0; });
    return true;
}();

// Takes an unsigned char because bytes above 127 would be negative in a signed one and miss the
// first test. That test limits names to ASCII.
bool IsIllegal(unsigned char c) {
    if (c >= 128 || c == 127) return true;
    if (c < 32 && c != '\t') return true;
    return ReversePolish::illegalChars.find(static_cast<char>(c)) != std::string_view::npos;
}

// An operator ends a token even inside what looks like a number: "1e-5" gives the token "1e",
// which ParseNumber then refuses for its missing exponent digits.
bool EndsToken(char c) {
    return c == ' ' || c == '\t' || c == '(' || c == ')' || c == ',' || ReversePolish::OperatorIndex(c) >= 0;
}

// The offending character as text: a whole UTF-8 sequence when it starts one.
std::string CharacterAt(const std::string& s, size_t pos) {
    // The lead byte tells the length: 0xE4 starts a sequence of three bytes. If the text ends
    // early, substr returns what is left.
    const auto lead = static_cast<unsigned char>(s[pos]);
    size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    return s.substr(pos, length);
}

// Reads one name or number token from `position`; `start` gets the position
// of its first character (after blanks).
std::string ReadSegment(const std::string& statement, int& position, int& start) {
    const int length = static_cast<int>(statement.size());
    while (position < length && (statement[position] == ' ' || statement[position] == '\t')) ++position;
    // Kept apart from position, which ends up behind the token, so that an error can point at the
    // token's first character.
    start = position;
    while (position < length && !EndsToken(statement[position])) {
        if (IsIllegal(static_cast<unsigned char>(statement[position]))) {
            throw ReversePolishException("Illegal character '" + CharacterAt(statement, position) + "' at position " +
                                             std::to_string(position),
                                         statement, position);
        }
        ++position;
    }
    return statement.substr(static_cast<size_t>(start), static_cast<size_t>(position - start));
}

// Digits, an optional "." with digits, an optional unsigned exponent; read
// the same way whatever the device's number format.
bool ParseNumber(const std::string& token, double& value) {
    size_t i = 0;
    const size_t n = token.size();
    while (i < n && ReversePolish::IsNumber(token[i])) ++i;
    if (i < n && token[i] == '.') {
        ++i;
        while (i < n && ReversePolish::IsNumber(token[i])) ++i;
    }
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        const size_t digits = i;
        while (i < n && ReversePolish::IsNumber(token[i])) ++i;
        // "1e5" passes and "1e" does not. A dot without digits behind it, as in "1.", is accepted.
        if (i == digits) return false;
    }
    if (i != n) return false;
    const auto result = std::from_chars(token.data(), token.data() + n, value, std::chars_format::general);
    // Fails on a value too large for a double, such as 1e999, as well as on text left over.
    return result.ec == std::errc() && result.ptr == token.data() + n;
}

[[noreturn]] void Fail(const std::string& statement, std::string message, int index) {
    throw ReversePolishException(std::move(message), statement, index);
}

double Pop(std::vector<double>& stack) {
    if (stack.empty()) throw runtime::InvalidOperationException("Stack empty.");
    const double value = stack.back();
    stack.pop_back();
    return value;
}

// A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 because its floor
// -3 is odd. Infinity and NaN come back unchanged, before the subtraction below could turn
// infinity into NaN.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction != 0.5) return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

ReversePolish::Item ReversePolish::Item::GetNumber(double value) {
    Item item;
    item.type = Number;
    item.number = value;
    return item;
}

ReversePolish::Item ReversePolish::Item::GetOperator(char op) {
    Item item;
    item.type = Operator;
    item.op = op;
    return item;
}

ReversePolish::Item ReversePolish::Item::GetVariable(std::string name) {
    Item item;
    item.type = Variable;
    item.variable = std::move(name);
    return item;
}

ReversePolish::Item ReversePolish::Item::GetFunction(std::optional<std::string> name, int paramCount) {
    Item item;
    item.type = Function;
    item.function = std::move(name);
    // Starts at 1 because each comma adds one and Init refuses empty parentheses: max(1,2,3) has
    // two commas and ends at 3.
    item.argCount = 1;
    item.paramCount = paramCount;
    return item;
}

ReversePolish::ReversePolish(const std::string& statement) { SetStatement(statement); }

ReversePolish& ReversePolish::SetStatement(const std::string& statement) {
    Init(statement);
    return *this;
}

int ReversePolish::OperatorIndex(char c) {
    const size_t index = operators.find(c);
    return index == std::string_view::npos || c == '\0' ? -1 : static_cast<int>(index);
}

// The match is exact and case-sensitive, so "Sin" is read as a variable.
int ReversePolish::FunctionIndex(std::string_view name) {
    for (int i = 0; i < FunctionCount; ++i)
        if (name == functionNames[i]) return i;
    return -1;
}

std::string ReversePolish::GetSegment(const std::string& statement, int& position) {
    int start = 0;
    return ReadSegment(statement, position, start);
}

// Looks ahead without moving the caller's position, so "sin (1)" is accepted with a blank before
// the parenthesis. At the end of the text it returns a blank, which cannot be mistaken for a
// parenthesis.
char ReversePolish::GetNextChar(const std::string& statement, int position) {
    for (int i = std::max(position, 0); i < static_cast<int>(statement.size()); ++i)
        if (statement[i] != ' ' && statement[i] != '\t') return statement[i];
    return ' ';
}

void ReversePolish::Init(const std::string& s) {
    // The stacks are cleared too, since a conversion that threw can leave entries on them.
    items_.clear();
    operatorStack_ = {};
    functionStack_ = {};

    const int length = static_cast<int>(s.size());
    int pos = 0;
    int state = Start;
    char previous = '#';
    // State Function is also entered by closing a group; only a name just
    // read may be followed by its argument list.
    bool afterFunctionName = false;

    auto isMarker = [](const Item& item) { return item.type == Operator && item.op == '('; };

    while (pos < length) {
        const char c = s[static_cast<size_t>(pos)];
        if (c == ',') {
            if (state == Start || state == OperatorState)
                Fail(s, "Misplaced comma at position " + std::to_string(pos), pos);
            // The nameless default covers a comma outside any group. Both "1,2" and "(1,2)"
            // therefore fail the name test below; only a named function may take a list.
            Item group = Item::GetFunction(std::nullopt, 0);
            if (!functionStack_.empty()) {
                group = functionStack_.top();
                functionStack_.pop();
            }
            if (!group.function) Fail(s, "Misplaced comma at position " + std::to_string(pos), pos);
            // Finishes the argument before the comma but leaves the '(' marker in place, so the
            // next argument is closed off from operators outside the call.
            while (!operatorStack_.empty() && !isMarker(operatorStack_.top())) {
                items_.push_back(operatorStack_.top());
                operatorStack_.pop();
            }
            // Only the copy on functionStack_ is counted up. The copy on operatorStack_ keeps its
            // 1, which is why the closing parenthesis emits the functionStack_ one.
            ++group.argCount;
            functionStack_.push(group);
            ++pos;
            state = Start;
            afterFunctionName = false;
        } else if (c == ')') {
            if (previous == '(') Fail(s, "Empty parentheses at position " + std::to_string(pos), pos);
            if (state == Start || state == OperatorState)
                Fail(s, "Misplaced closing parenthesis at position " + std::to_string(pos), pos);
            // Emits the operators of the last argument and removes the marker. Running out of
            // entries means that no parenthesis was open.
            while (true) {
                if (operatorStack_.empty())
                    Fail(s, "Misplaced closing parenthesis at position " + std::to_string(pos), pos);
                Item top = operatorStack_.top();
                operatorStack_.pop();
                if (isMarker(top)) break;
                items_.push_back(std::move(top));
            }
            if (functionStack_.empty())
                Fail(s, "Misplaced closing parenthesis at position " + std::to_string(pos), pos);
            Item group = functionStack_.top();
            functionStack_.pop();
            state = VariableState;
            // Below each marker lies the function's name or the nameless entry pushed for a bare
            // group. It is dropped here and the counted copy goes to items_, after its arguments.
            if (!operatorStack_.empty()) {
                const Item top = operatorStack_.top();
                operatorStack_.pop();
                if (top.type == Function) {
                    items_.push_back(group);
                    state = FunctionState;
                }
            }
            // atan2(1) and sqrt(1,2) are refused here, while max(1,2,3) passes because its
            // paramCount is 0.
            if (group.function && group.paramCount >= 1 && group.argCount != group.paramCount) {
                Fail(s,
                     "The function " + *group.function + " takes " + std::to_string(group.paramCount) +
                         " argument(s).",
                     pos);
            }
            ++pos;
            afterFunctionName = false;
        } else if (c == '(') {
            // There is no implied multiplication: "2(3)" and "(1)(2)" both fail.
            if (state == NumberState || state == VariableState || (state == FunctionState && !afterFunctionName))
                Fail(s, "Missing operator at position " + std::to_string(pos), pos);
            if (state == FunctionState) {
                // The top is the function name just read, as nothing else is pushed between a name
                // and its parenthesis.
                functionStack_.push(operatorStack_.top());
            } else {
                // A bare group gets a nameless function entry, so that one closing path serves
                // both kinds; Calc hands its value through.
                operatorStack_.push(Item::GetFunction(std::nullopt, 0));
                functionStack_.push(Item::GetFunction(std::nullopt, 0));
            }
            operatorStack_.push(Item::GetOperator('('));
            ++pos;
            state = Start;
            afterFunctionName = false;
        } else if (const int incoming = OperatorIndex(c); incoming >= 0) {
            // Nothing has to be popped here, because at Start the stack is empty or has a marker
            // on top. "-2^2" becomes 0 2 2 ^ - and gives -4. A sign right after another operator
            // is refused, so "2*-3" must be written "2*(-3)".
            if ((c == '+' || c == '-') && state == Start) {
                // A leading sign reads as 0 + x or 0 - x.
                items_.push_back(Item::GetNumber(0.0));
                operatorStack_.push(Item::GetOperator(c));
            } else if (state == Start || state == OperatorState) {
                Fail(s, std::string("Misplaced operator '") + c + "' at position " + std::to_string(pos), pos);
            } else {
                auto isOperator = [](const Item& item) { return item.type == Operator && OperatorIndex(item.op) >= 0; };
                if (!operatorStack_.empty() && isOperator(operatorStack_.top())) {
                    const int t = OperatorIndex(operatorStack_.top().op);
                    // 0 or less means the waiting operator binds at least as tightly and has to go
                    // out first. At the '+' of "1-2*3+4" this emits '*', and the loop below then
                    // emits '-', giving 1 2 3 * - 4 + and the value -1. Equal levels are emitted
                    // too, so operators group from the left, '^' included: 2^3^2 is 64.
                    if (priority[t][incoming] <= 0) {
                        items_.push_back(operatorStack_.top());
                        operatorStack_.pop();
                        // The table is read the other way round here, with the incoming operator
                        // as the row, so the test is >= 0. A '(' marker is not an operator by this
                        // check and stops the loop.
                        while (!operatorStack_.empty() && isOperator(operatorStack_.top()) &&
                               priority[incoming][OperatorIndex(operatorStack_.top().op)] >= 0) {
                            items_.push_back(operatorStack_.top());
                            operatorStack_.pop();
                        }
                    }
                }
                operatorStack_.push(Item::GetOperator(c));
            }
            ++pos;
            state = OperatorState;
            afterFunctionName = false;
        } else {
            int start = pos;
            std::string token = ReadSegment(s, pos, start);
            // Only blanks were skipped, so pos has moved and the loop goes on. Skipping the update
            // of previous keeps "( )" recognised as empty parentheses.
            if (token.empty()) continue;
            if (state == NumberState || state == VariableState || state == FunctionState)
                Fail(s, "Missing operator at position " + std::to_string(pos), pos);
            // Function names are tested before variables, so a function name without a parenthesis
            // is an error and not a variable.
            if (const int index = FunctionIndex(token); index >= 0) {
                if (GetNextChar(s, pos) != '(')
                    Fail(s, "Missing parenthesis after function " + token + " at position " + std::to_string(pos), pos);
                operatorStack_.push(Item::GetFunction(token, functionParamCounts[index]));
                state = FunctionState;
                afterFunctionName = true;
            } else if (IsNumber(token[0])) {
                double value = 0.0;
                if (!ParseNumber(token, value))
                    Fail(s, "Invalid number " + token + " at position " + std::to_string(start), start);
                items_.push_back(Item::GetNumber(value));
                state = NumberState;
                afterFunctionName = false;
            } else {
                items_.push_back(Item::GetVariable(std::move(token)));
                state = VariableState;
                afterFunctionName = false;
            }
        }
        previous = s[static_cast<size_t>(pos - 1)];
    }

    // Empty or blank text passes these checks with no items, and Calc then returns 0.
    if (state == OperatorState) Fail(s, "The formula ends with an operator.", -1);
    if (!functionStack_.empty()) Fail(s, "The formula has an unclosed parenthesis.", -1);
    // With every parenthesis closed, only operators are left here, and the innermost one goes out
    // first.
    while (!operatorStack_.empty()) {
        items_.push_back(operatorStack_.top());
        operatorStack_.pop();
    }
}

// VariableValue resolves the constants before it looks at a table, and Init reads function names
// as calls, so an entry under such a name could not be reached. Refusing it makes the clash
// visible.
void ReversePolish::CheckVariableKey(const std::string& key) {
    if (key == EName || key == PiName || key == RandomName || FunctionIndex(key) >= 0)
        throw runtime::Exception("A variable may not take a reserved name: " + key);
}

double ReversePolish::Calculate() const { return Calc(nullptr); }

double ReversePolish::Calculate(std::span<const DoubleTable* const> variables) const {
    DoubleTable merged;
    for (const DoubleTable* table : variables) {
        if (table == nullptr) throw runtime::ArgumentException("Value cannot be null.");
        for (const auto& [key, value] : *table) {
            CheckVariableKey(key);
            // A key may occur in only one of the tables; a second one throws instead of replacing
            // the first, so the order of the tables does not matter.
            if (!merged.emplace(key, value).second)
                throw runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
        }
    }
    return Calc(&merged);
}

double ReversePolish::Calculate(std::span<const FloatTable* const> variables) const {
    DoubleTable merged;
    for (const FloatTable* table : variables) {
        if (table == nullptr) throw runtime::ArgumentException("Value cannot be null.");
        for (const auto& [key, value] : *table) {
            CheckVariableKey(key);
            // Widening keeps the float's own rounding: 0.1f arrives as about 0.10000000149, not as
            // 0.1.
            if (!merged.emplace(key, static_cast<double>(value)).second)
                throw runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
        }
    }
    return Calc(&merged);
}

double ReversePolish::Calculate(const DoubleTable& variables) const {
    const DoubleTable* tables[] = {&variables};
    return Calculate(std::span<const DoubleTable* const>(tables));
}

double ReversePolish::Calculate(const FloatTable& variables) const {
    const FloatTable* tables[] = {&variables};
    return Calculate(std::span<const FloatTable* const>(tables));
}

// Each call seeds a fresh generator with the shared counter, so after a reset the same series of
// values comes back. Seeds run from 0 to 0x100000 and then start again at 0.
double ReversePolish::random() {
    std::mt19937 generator(static_cast<std::uint32_t>(randomSeed));
    ++randomSeed;
    if (randomSeed > 0x100000) randomSeed = 0;
    const std::uint32_t high = generator() >> 5;  // 27 bits
    const std::uint32_t low = generator() >> 6;   // 26 bits
    // Joins the two parts into 53 bits, high * 2^26 + low, and divides by 2^53. The result is at
    // least 0 and below 1.
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

// The order sets who wins: built-in names first, then variableGetter, then the table. A NaN from
// the getter falls through to the table, and a name found nowhere throws instead of counting as 0.
// Each use of "random" in a formula makes its own draw.
double ReversePolish::VariableValue(const std::string& name, const DoubleTable* variables) const {
    if (name == EName) return 2.718281828459045;
    if (name == PiName) return 3.141592653589793;
    if (name == RandomName) return random();
    if (variableGetter) {
        const double value = variableGetter(name);
        if (!std::isnan(value)) return value;
    }
    if (variables != nullptr) {
        if (auto found = variables->find(name); found != variables->end()) return found->second;
    }
    throw runtime::Exception("No value for the variable: " + name);
}

double ReversePolish::CallFunction(const std::string& name, const std::vector<double>& args) {
    const auto found = FunctionMap().find(name);
    if (found == FunctionMap().end()) throw runtime::Exception("Unknown function: " + name);
    const double a = args.empty() ? 0.0 : args[0];
    const double b = args.size() > 1 ? args[1] : 0.0;
    switch (found->second) {
        case 0: return std::fabs(a);
        case 1: return std::acos(a);
        case 2: return std::asin(a);
        case 3: return std::atan(a);
        case 4: return std::atan2(a, b);
        case 5: return std::ceil(a);
        case 6: return std::cos(a);
        case 7: return std::cosh(a);
        case 8: return std::exp(a);
        case 9: return std::floor(a);
        case 10: return std::log10(a);
        case 11: return std::log(a);
        case 12: {
            // The logarithm of a to base b: log(8,2) gives 3. A negative zero, as from log(1,0.5),
            // is returned as plain zero.
            const double value = std::log(a) / std::log(b);
            return value == 0.0 ? 0.0 : value;
        }
        case 13: {
            // Starts from the lowest finite double so that any larger argument replaces it.
            // Comparisons with NaN are false, so NaN arguments are passed over.
            double best = -1.7976931348623157e308;
            for (double v : args)
                if (v > best) best = v;
            return best;
        }
        case 14: {
            double best = 1.7976931348623157e308;
            for (double v : args)
                if (v < best) best = v;
            return best;
        }
        case 15: return std::pow(a, b);
        case 16: return RoundHalfEven(a);
        case 17:
            // NaN would fail both comparisons below and come out as 0, so it is refused first.
            if (std::isnan(a)) throw runtime::Exception("Function does not accept floating point Not-a-Number values.");
            return a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0);
        case 18: return std::sin(a);
        case 19: return std::sinh(a);
        case 20: return std::sqrt(a);
        case 21: return std::tan(a);
        case 22: return std::tanh(a);
        default: return 0.0;
    }
}

// Operands go onto a local stack, and each operator or function replaces its operands with one
// result. The value left on top at the end is the answer.
double ReversePolish::Calc(const DoubleTable* variables) const {
    if (items_.empty()) return 0.0;
    std::vector<double> stack;
    stack.reserve(items_.size());
    for (const Item& item : items_) {
        switch (item.type) {
            case Number: stack.push_back(item.number); break;
            case Operator: {
                // The right operand was pushed last and comes off first; swapping these two lines
                // would turn 7-2 into 2-7.
                const double right = Pop(stack);
                const double left = Pop(stack);
                double result = 0.0;
                switch (item.op) {
                    case '+': result = left + right; break;
                    case '-': result = left - right; break;
                    case '*': result = left * right; break;
                    case '/': result = left / right; break;
                    case '%': result = std::fmod(left, right); break;
                    case '^': result = std::pow(left, right); break;
                    default: break;
                }
                stack.push_back(result);
                break;
            }
            case Variable: stack.push_back(VariableValue(item.variable, variables)); break;
            case Function: {
                std::vector<double> args(static_cast<size_t>(std::max(item.argCount, 0)));
                // Filled from the back, as the last argument is on top: for pow(2,3) the 3 goes to
                // args[1] and then the 2 to args[0].
                for (size_t i = args.size(); i-- > 0;) args[i] = Pop(stack);
                if (!item.function) {
                    stack.push_back(args.empty() ? 0.0 : args[0]);
                } else {
                    stack.push_back(CallFunction(*item.function, args));
                }
                break;
            }
            default: break;
        }
    }
    if (stack.empty()) throw runtime::InvalidOperationException("Stack empty.");
    return stack.back();
}

}  // namespace zt
