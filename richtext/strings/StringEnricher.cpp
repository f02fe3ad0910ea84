/*
 * Expands references inside a text by rewriting it pass after pass until none is found.
 * EnrichString replaces the innermost references and hands each body to GetString, which reads it
 * as plain text, a variable or a function call. TryParseValue converts a call's arguments to the
 * registered kinds and sends string arguments back into GetString, so evaluation is recursive. The
 * members nesting_ and bodyOffset_ follow that recursion, so one instance cannot expand texts on
 * two threads at once. Syntax errors leave as exceptions, while an unknown function or an unfit
 * argument is logged and yields no value.
 */
#include "richtext/strings/StringEnricher.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"

namespace zt {

namespace {

bool IsSeparator(char ch) { return StringEnricher::Separators.find(ch) != std::string_view::npos; }

// An empty text counts as blank, which lets GetString take "F()" and "F( )" alike as a call
// without arguments.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; });
}

std::string Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text.substr(b, 1))) ++b;
    while (e > b && IsBlank(text.substr(e - 1, 1))) --e;
    return std::string(text.substr(b, e - b));
}

[[noreturn]] void Unexpected(char ch, std::size_t position) {
    throw StringEnricherSyntaxError(std::string("Unexpected character '") + ch + "' at position " + std::to_string(position));
}

// The next reference: "${" and the body up to the first '}' with no brace
// between, so an inner reference is found before the one around it.
bool NextReference(std::string_view text, std::size_t from, std::size_t& start, std::size_t& end) {
    for (std::size_t at = text.find(StringEnricher::Opening, from); at != std::string_view::npos;
         at = text.find(StringEnricher::Opening, at + 1)) {
        // In "${A(${B})}" the scan from 0 stops at the inner '{' and gives up; the "${" at 4 then
        // reaches the '}' at 7, so start is 4 and end is 8, one past the brace.
        std::size_t q = at + 2;
        while (q < text.size() && text[q] != '}' && text[q] != '{') ++q;
        if (q < text.size() && text[q] == '}') {
            start = at;
            end = q + 1;
            return true;
        }
    }
    return false;
}

// The table follows the numbering of eParaType, so a new kind needs its name at the same index and
// a wider bound below.
const char* KindName(eParaType kind) {
    static const char* names[] = {"unsupported", "int", "uint", "long", "ulong", "float", "double", "bool", "string"};
    const int i = static_cast<int>(kind);
    return i >= 0 && i <= 8 ? names[i] : names[0];
}

// Truncation comes before the range test, so -0.5 fits an unsigned kind as 0 and 2147483647.9 fits
// an int, while 2147483648 is refused. Infinity and NaN fail the comparison as well.
template <class T>
bool Integral(double value, std::any& out) {
    const double truncated = std::trunc(value);
    // The top as a power of two: the largest 64-bit values round up to it
    // as doubles, and it is already out of range.
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(truncated >= static_cast<double>(std::numeric_limits<T>::min()) && truncated < end))
        return false;  // out of the kind's range: no value rather than a wrapped one
    // The stored type must be exactly T, because the any_cast that reads it back does not convert.
    out = static_cast<T>(truncated);
    return true;
}

}  // namespace

std::string StringEnricher::EnrichString(const std::string& source) {
    std::string text = source;
    for (int pass = 0;; ++pass) {
        std::size_t start = 0, end = 0;
        if (!NextReference(text, 0, start, end)) return text;
        // Tested only once a reference has been found, so a long text without references passes
        // whole. At pass 16 sixteen rewrites are done, and a value that contains its own reference
        // ends here instead of looping for ever.
        if (pass == MaxPasses || text.size() > MaxLength) {
            engine::Debug::LogError("StringEnricher: references still unexpanded after " + std::to_string(pass) +
                                    " passes (" + std::to_string(text.size()) + " bytes); the text is shown as it is");
            return text;
        }
        std::string next;
        std::size_t copied = 0;
        do {
            // Values go into next while the search stays on text, so what a value brings in is
            // first scanned in the following pass.
            next.append(text, copied, start - copied);
            // The body lies between the two-character opening and the closing brace: for start 4
            // and end 8 it begins at 6 and is 8 - 4 - 3 = 1 long.
            const std::optional<std::string> value = GetString(std::string_view(text).substr(start + 2, end - start - 3));
            // A reference without a value disappears from the text.
            if (value) next.append(*value);
            copied = end;
        } while (NextReference(text, copied, start, end));
        next.append(text, copied, std::string::npos);
        text = std::move(next);
    }
}

// Plain text comes back whole, with its leading separators and quotes. An empty body has no value,
// and a body of separators alone throws because no name can be read from it.
std::optional<std::string> StringEnricher::GetString(std::string_view body) {
    if (body.empty()) return std::nullopt;
    // Positions in the outermost body count from 0. For an argument, the calling level has already
    // set bodyOffset_ to where that argument starts.
    if (nesting_ == 0) bodyOffset_ = 0;
    const std::size_t offset = bodyOffset_;
    // Puts both members back on every way out, exceptions included; otherwise one syntax error
    // would leave the enricher counting from a wrong depth. It is built before the increment, so
    // the throw just below is balanced too.
    struct Level {
        StringEnricher& self;
        std::size_t offset;
        ~Level() {
            --self.nesting_;
            self.bodyOffset_ = offset;
        }
    } level{*this, offset};
    // The outermost body counts as level 1, so the extra one leaves the full 64 levels to
    // arguments.
    if (++nesting_ > MaxNesting + 1)
        throw StringEnricherSyntaxError("Arguments nested deeper than " + std::to_string(MaxNesting) + " at position " +
                                        std::to_string(offset));
    std::size_t p = 0;
    while (p < body.size() && IsSeparator(body[p])) ++p;
    const std::size_t nameStart = p;
    while (p < body.size() && !IsSeparator(body[p]) && body[p] != '(' && body[p] != ')' && body[p] != ',') ++p;
    const std::string name(body.substr(nameStart, p - nameStart));
    std::size_t look = p;
    while (look < body.size() && IsSeparator(body[look])) ++look;
    const char lookahead = look < body.size() ? body[look] : ' ';
    if (name.empty()) Unexpected(lookahead, p);
    if (lookahead != '(') {
        // Text behind the name is kept: "$name rest" gives the value followed by " rest".
        if (name[0] == '$') return GetVariableString(name.substr(1)) + std::string(body.substr(p));
        return std::string(body);
    }

    // Each call keeps its own arguments, so calls inside them do not disturb it.
    std::vector<std::string> arguments;
    std::vector<std::size_t> argumentStarts;
    int depth = 0;
    bool inString = false;
    bool backslashOpen = false;  // the previous character is a backslash that escapes
    std::size_t argumentStart = p + 1;
    bool closed = false;
    // Splits at commas that stand outside quotes and at depth 0, and stops at the ')' that closes
    // this call. F(G(1,2),"a,b") gives the two arguments G(1,2) and "a,b", the second with its
    // quotes still on.
    for (std::size_t i = p + 1; i < body.size(); ++i) {
        const char c = body[i];
        const bool escaped = backslashOpen;
        // A backslash that is itself escaped does not escape the next character, so a quote after
        // two backslashes ends the string and a quote after one does not.
        backslashOpen = c == '\\' && !escaped;
        if (c == '"') {
            if (!escaped) inString = !inString;
            continue;
        }
        if (inString) continue;
        if (c == '(') {
            ++depth;
        } else if (c == ',' && depth == 0) {
            std::string_view argument = body.substr(argumentStart, i - argumentStart);
            if (IsBlank(argument)) Unexpected(',', i);
            arguments.emplace_back(argument);
            argumentStarts.push_back(argumentStart);
            argumentStart = i + 1;
        } else if (c == ')') {
            if (depth > 0) {
                --depth;
                continue;
            }
            // A blank last argument is accepted only when nothing came before it: "F()" has no
            // arguments, "F(1,)" throws.
            std::string_view argument = body.substr(argumentStart, i - argumentStart);
            if (!IsBlank(argument)) {
                arguments.emplace_back(argument);
                argumentStarts.push_back(argumentStart);
            } else if (!arguments.empty())
                Unexpected(')', i);
            closed = true;
            break;
        }
    }
    if (!closed) throw StringEnricherSyntaxError("Unterminated function call");

    const int n = static_cast<int>(arguments.size());
    const FunctionData* function = nullptr;
    // A function with exactly n fixed parameters is preferred to a variadic one.
    if (auto it = functions_.find(Key(name, n, false)); it != functions_.end()) function = &it->second;
    // The count in a variadic key includes the array, which may be empty, so n arguments can serve
    // at most n + 1 kinds. For two arguments "F/3...", "F/2..." and "F/1..." are tried in turn,
    // and the longest fixed part wins.
    for (int c = n + 1; !function && c >= 1; --c)
        if (auto it = functions_.find(Key(name, c, true)); it != functions_.end()) function = &it->second;
    if (!function) {
        engine::Debug::LogError("StringEnricher: no function for \"" + std::string(body) + "\"");
        return std::nullopt;
    }
    const int fixed = static_cast<int>(function->kinds.size()) - (function->variadic ? 1 : 0);
    std::vector<std::any> values;
    for (int i = 0; i < fixed; ++i) {
        std::any value;
        // Set before parsing, since a string argument reads it on entry to GetString. In
        // "F(G(H(1)))" with string parameters, G starts at 2 and H at 2 within that argument, so H
        // is reported at 4.
        bodyOffset_ = offset + argumentStarts[static_cast<std::size_t>(i)];
        if (!TryParseValue(arguments[static_cast<std::size_t>(i)], function->kinds[static_cast<std::size_t>(i)], value)) {
            engine::Debug::LogError("StringEnricher: \"" + arguments[static_cast<std::size_t>(i)] + "\" is no " +
                                    KindName(function->kinds[static_cast<std::size_t>(i)]));
            return std::nullopt;
        }
        values.push_back(std::move(value));
    }
    if (function->variadic) {
        const eParaType element = function->kinds.back();
        std::any array;
        TryGetTypeArray(element, n - fixed, array);
        std::vector<std::any> elements;
        const std::string* failed = nullptr;
        for (int i = fixed; i < n; ++i) {
            std::any value;
            bodyOffset_ = offset + argumentStarts[static_cast<std::size_t>(i)];
            // The loop goes on after a failure, so the message names the last argument that did
            // not fit. A failed element stays an empty any, which is why the check must come
            // before the fill.
            if (!TryParseValue(arguments[static_cast<std::size_t>(i)], element, value)) failed = &arguments[static_cast<std::size_t>(i)];
            elements.push_back(std::move(value));
        }
        if (failed) {
            engine::Debug::LogError("StringEnricher: \"" + *failed + "\" is no " + KindName(element));
            return std::nullopt;
        }
        // Moves the parsed elements into a vector of the parameter's own type, since the invoker
        // casts to precisely that vector.
        auto fill = [&]<class T>(std::vector<T>& into) {
            for (std::any& value : elements) into.push_back(std::any_cast<T>(value));
        };
        switch (element) {
            case eParaType::Int32: fill(std::any_cast<std::vector<std::int32_t>&>(array)); break;
            case eParaType::UInt32: fill(std::any_cast<std::vector<std::uint32_t>&>(array)); break;
            case eParaType::Int64: fill(std::any_cast<std::vector<std::int64_t>&>(array)); break;
            case eParaType::UInt64: fill(std::any_cast<std::vector<std::uint64_t>&>(array)); break;
            case eParaType::Float: fill(std::any_cast<std::vector<float>&>(array)); break;
            case eParaType::Double: fill(std::any_cast<std::vector<double>&>(array)); break;
            case eParaType::Bool: fill(std::any_cast<std::vector<bool>&>(array)); break;
            case eParaType::String: fill(std::any_cast<std::vector<std::string>&>(array)); break;
            default: return std::nullopt;
        }
        // Pushed even when it is empty, because the invoker reads one value for each registered
        // kind.
        values.push_back(std::move(array));
    }
    return function->invoke(values);
}

// The key holds name, parameter count and the variadic mark, so one name can have several
// overloads. A second registration under the same key is logged, leaves the first in force and
// still returns true. An array parameter that is not last arrives here with an extra NotSupported
// kind and is refused.
bool StringEnricher::Add(const std::string& name, FunctionData data) {
    for (eParaType kind : data.kinds)
        if (kind == eParaType::NotSupported) {
            engine::Debug::LogError("StringEnricher: function " + name + " has a parameter of no supported kind");
            return false;
        }
    const std::string key = Key(name, static_cast<int>(data.kinds.size()), data.variadic);
    if (functions_.contains(key)) {
        engine::Debug::LogError("StringEnricher: function " + key + " is registered already");
        return true;
    }
    functions_.emplace(key, std::move(data));
    return true;
}

// Getters are asked in the order they were added, and a null or repeated one is refused.
bool StringEnricher::RegisterStringGetter(StringGetterDelegate getter) {
    if (!getter || std::find(getters_.begin(), getters_.end(), getter) != getters_.end()) return false;
    getters_.push_back(getter);
    return true;
}

bool StringEnricher::UnregisterStringGetter(StringGetterDelegate getter) {
    if (!getter) return false;
    return std::erase(getters_, getter) > 0;
}

// An installed calculator replaces the plain number parser entirely and reports failure by NaN.
bool StringEnricher::Calculate(const std::string& text, double& value) const {
    if (calculator) {
        value = calculator(text);
        return !std::isnan(value);
    }
    std::string trimmed = Trim(text);
    // std::from_chars accepts neither leading blanks nor a '+', so both are taken off first.
    if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
    if (trimmed.empty()) return false;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole text has to be consumed, so "12abc" is no number although its start parses.
    return error == std::errc() && end == trimmed.data() + trimmed.size();
}

bool StringEnricher::TryParseValue(const std::string& text, eParaType kind, std::any& value) {
    double number = 0.0;
    switch (kind) {
        // The NaN test is still needed after a success, since std::from_chars reads the word "nan"
        // as a value.
        case eParaType::Int32: return Calculate(text, number) && !std::isnan(number) && Integral<std::int32_t>(number, value);
        case eParaType::UInt32: return Calculate(text, number) && !std::isnan(number) && Integral<std::uint32_t>(number, value);
        case eParaType::Int64: return Calculate(text, number) && !std::isnan(number) && Integral<std::int64_t>(number, value);
        case eParaType::UInt64: return Calculate(text, number) && !std::isnan(number) && Integral<std::uint64_t>(number, value);
        case eParaType::Float:
            if (!Calculate(text, number) || std::isnan(number)) return false;
            value = static_cast<float>(number);
            return true;
        case eParaType::Double:
            if (!Calculate(text, number) || std::isnan(number)) return false;
            value = number;
            return true;
        case eParaType::Bool: {
            std::string word = Trim(text);
            // Case does not matter, but digits are no bool: "True" is accepted and "1" is refused.
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (word != "true" && word != "false") return false;
            value = word == "true";
            return true;
        }
        // Does not fail: an argument without a value becomes an empty string, though a syntax
        // error inside it still throws.
        case eParaType::String: value = GetString(text).value_or(std::string()); return true;
        default: return false;
    }
}

// The vector starts empty and GetString appends to it. Its element type must match the one
// TryParseValue stores for the same kind, so a new kind has to be added in both.
bool StringEnricher::TryGetTypeArray(eParaType kind, int count, std::any& array) {
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    switch (kind) {
        case eParaType::Int32: array = std::vector<std::int32_t>(); break;
        case eParaType::UInt32: array = std::vector<std::uint32_t>(); break;
        case eParaType::Int64: array = std::vector<std::int64_t>(); break;
        case eParaType::UInt64: array = std::vector<std::uint64_t>(); break;
        case eParaType::Float: array = std::vector<float>(); break;
        case eParaType::Double: array = std::vector<double>(); break;
        case eParaType::Bool: array = std::vector<bool>(); break;
        case eParaType::String: array = std::vector<std::string>(); break;
        default: array.reset(); return false;
    }
    (void)size;
    return true;
}

// The first getter with a value wins. An unknown name is shown itself, so "${$foo}" becomes "foo".
std::string StringEnricher::GetVariableString(const std::string& name) {
    for (StringGetterDelegate getter : getters_)
        if (std::optional<std::string> value = getter(name)) return *value;
    engine::Debug::LogError("StringEnricher: no value for variable " + name);
    return name;
}

}  // namespace zt
