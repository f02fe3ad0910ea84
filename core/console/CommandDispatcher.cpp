/*
 * Turns a typed line into a call of a registered command. Register files each command under its
 * name and parameter count; Execute splits the line with Parse, looks up the best matching key,
 * converts the argument texts to the declared types and passes them to the method as std::any
 * values. Parse appends to the args_ and options_ members, so Execute clears them first, and the
 * later steps read them from there. Problems found on the way are logged and end the call before
 * the method runs.
 */
#include "core/console/CommandDispatcher.h"

#include <charconv>

#include "core/DeveloperTools.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

constexpr const char* ParseFailed = "CommandDispatcher: the line cannot be parsed";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole trimmed text must be a number that fits T: "12abc" fails, and so do "4294967296" and
// "-1" for a 32-bit unsigned type. The value is stored as exactly T, which the exact type matching
// of std::any relies on later, and is left alone on failure.
template <class T>
bool ParseNumber(const std::string& text, std::any& value) {
    const std::string trimmed = Trimmed(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    T parsed{};
    auto [at, error] = std::from_chars(begin, end, parsed);
    if (begin == end || error != std::errc() || at != end) return false;
    value = parsed;
    return true;
}

// Only the text is lowered, and only its ASCII letters, so the word must be given in lower case.
// The last test rejects longer texts: "trueish" matches four letters but has seven.
bool EqualsIgnoringCase(const std::string& text, const char* word) {
    size_t i = 0;
    for (; word[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return i == text.size();
}

// The pointer form of any_cast gives null on another type instead of throwing, so a mismatch is
// simply a false.
template <class T>
bool Store(std::any& array, size_t index, const std::any& value) {
    auto* list = std::any_cast<std::vector<T>>(&array);
    const auto* element = std::any_cast<T>(&value);
    if (!list || !element || index >= list->size()) return false;
    (*list)[index] = *element;
    return true;
}

void LogError(const std::string& text) { engine::Debug::LogError("CommandDispatcher: " + text); }

}  // namespace

// The count includes the array parameter, and the mark keeps a variadic command apart from a plain
// one with the same name and count, so both can be registered.
std::string CommandDispatcher::Key(const std::string& name, size_t count, bool variadic) {
    return name + "/" + std::to_string(count) + (variadic ? VariadicMark : "");
}

void CommandDispatcher::Register(CommandData data, bool badArray, const std::string& badType) {
    if (badArray) {
        LogError(data.name + ": an array parameter must be the last one");
        return;
    }
    if (!badType.empty()) {
        LogError(data.name + ": the parameter type " + badType + " is not supported");
        return;
    }
    // The key has to be built before data is moved into the map.
    const std::string key = Key(data.name, data.paraTypes.size(), data.hasParamsArray);
    if (commands_.count(key)) {
        LogError(key + " is registered already; the first one is kept");
        return;
    }
    commands_.emplace(key, std::move(data));
}

// The value is emptied first, so it holds nothing after a failure. Numbers and booleans ignore
// surrounding white space, while a string is kept exactly as it was typed.
bool CommandDispatcher::TryParseValue(const std::string& text, eParaType type, std::any& value) {
    value.reset();
    switch (type) {
        case eParaType::Int: return ParseNumber<std::int32_t>(text, value);
        case eParaType::UInt: return ParseNumber<std::uint32_t>(text, value);
        case eParaType::Long: return ParseNumber<std::int64_t>(text, value);
        case eParaType::ULong: return ParseNumber<std::uint64_t>(text, value);
        case eParaType::Float: return ParseNumber<float>(text, value);
        case eParaType::Double: return ParseNumber<double>(text, value);
        case eParaType::Bool: {
            const std::string trimmed = Trimmed(text);
            if (EqualsIgnoringCase(trimmed, "true")) value = true;
            else if (EqualsIgnoringCase(trimmed, "false")) value = false;
            return value.has_value();
        }
        case eParaType::String: value = text; return true;
        case eParaType::None: return false;
    }
    return false;
}

// A length of zero still gives a vector of the right type, so a variadic command called without
// extra arguments receives an empty list rather than an empty std::any.
bool CommandDispatcher::TryGetTypeArray(eParaType type, size_t length, std::any& array) {
    array.reset();
    switch (type) {
        case eParaType::Int: array = std::vector<std::int32_t>(length); return true;
        case eParaType::UInt: array = std::vector<std::uint32_t>(length); return true;
        case eParaType::Long: array = std::vector<std::int64_t>(length); return true;
        case eParaType::ULong: array = std::vector<std::uint64_t>(length); return true;
        case eParaType::Float: array = std::vector<float>(length); return true;
        case eParaType::Double: array = std::vector<double>(length); return true;
        case eParaType::Bool: array = std::vector<bool>(length); return true;
        case eParaType::String: array = std::vector<std::string>(length); return true;
        case eParaType::None: return false;
    }
    return false;
}

// Both the array and the value hold one exact type each, so at most one of these attempts can
// succeed. The result is false when the types differ or the index is past the end.
bool CommandDispatcher::StoreElement(std::any& array, size_t index, const std::any& value) {
    return Store<std::int32_t>(array, index, value) || Store<std::uint32_t>(array, index, value) ||
           Store<std::int64_t>(array, index, value) || Store<std::uint64_t>(array, index, value) ||
           Store<float>(array, index, value) || Store<double>(array, index, value) ||
           Store<bool>(array, index, value) || Store<std::string>(array, index, value);
}

// Reads one character at a time in the order name, options, arguments. With options enabled, the
// line give -v -n:5 "big sword" 3 yields the name give, the option v without a value, the option n
// with "5", and the arguments "big sword" and "3". A blank line succeeds with an empty name.
bool CommandDispatcher::Parse(const std::string& line, std::string& name) {
    enum class State { Name, OptionLetters, OptionValue, Arguments };
    State state = State::Name;
    std::string token;
    bool tokenStarted = false;  // a pair of quotes makes a token, even an empty one
    bool inQuote = false;
    bool escaped = false;
    bool justClosedQuote = false;
    std::string error;

    // Files the finished token according to the state and moves the state on. Repeated blanks
    // arrive with no token and change nothing; false is returned only after an error text has been
    // set.
    auto emit = [&](bool endedByColon) {
        if (token.empty() && !tokenStarted) return true;
        switch (state) {
            case State::Name:
                name = token;
                state = State::Arguments;
                break;
            case State::OptionLetters:
                if (endedByColon) {
                    if (token.size() != 1) {
                        error = "an option with a value must be one letter: -" + token;
                        return false;
                    }
                    // Going through unsigned char keeps bytes above 127 from being sign-extended:
                    // 0xE9 becomes 0x00E9 and not 0xFFE9.
                    options_.push_back({static_cast<char16_t>(static_cast<unsigned char>(token[0])), std::nullopt});
                    state = State::OptionValue;
                } else {
                    // Letters may be joined, so -abc gives three options without values.
                    for (char letter : token)
                        options_.push_back({static_cast<char16_t>(static_cast<unsigned char>(letter)), std::nullopt});
                    state = State::Arguments;
                }
                break;
            case State::OptionValue:
                // The option was added when its colon was read, so back() is the one this value
                // belongs to.
                options_.back().value = token;
                state = State::Arguments;
                break;
            case State::Arguments: {
                // An escaped quote arrives as a plain quote.
                std::string argument;
                // Scanning left the backslashes in the token. Only one standing before a quote is
                // dropped here; any other, as in \n, stays as two characters.
                for (size_t i = 0; i < token.size(); ++i) {
                    if (token[i] == '\\' && i + 1 < token.size() && token[i + 1] == '"') continue;
                    argument += token[i];
                }
                args_.push_back(std::move(argument));
                break;
            }
        }
        token.clear();
        tokenStarted = false;
        return true;
    };

    // Runs one step past the last character, so that the end of the line closes the last token as
    // a blank would.
    for (size_t i = 0; i <= line.size() && error.empty(); ++i) {
        const bool atEnd = i == line.size();
        const char c = atEnd ? '\0' : line[i];
        if (justClosedQuote) {
            justClosedQuote = false;
            if (!atEnd && c != ' ' && c != '\t') {
                error = "text follows a closing quote at " + std::to_string(i);
                break;
            }
        }
        if (atEnd) {
            if (inQuote) break;  // the unfinished token is dropped
            if (!emit(false)) break;
            continue;
        }
        // This comes before the tests for quotes and blanks, so an escaped quote neither opens nor
        // closes anything and an escaped blank does not split the token.
        if (escaped) {
            token += c;
            escaped = false;
            continue;
        }
        if (c == '\\') {
            token += c;
            escaped = true;
            continue;
        }
        if (c == '"') {
            if (inQuote) {
                inQuote = false;
                justClosedQuote = true;
            } else if (!token.empty() || tokenStarted) {
                error = "a quote inside a token at " + std::to_string(i);
            } else {
                inQuote = true;
                tokenStarted = true;
            }
            continue;
        }
        // Must precede the dash and separator tests: inside quotes, blanks, colons and dashes are
        // plain text.
        if (inQuote) {
            token += c;
            continue;
        }
        // A dash starts an option only at the beginning of a token, and not in an option's value,
        // so -n:-5 gives n the value "-5". With options enabled a negative argument needs quotes:
        // move "-5" passes -5, while move -5 reads an option named 5.
        if (c == '-' && enableOptions && token.empty() && !tokenStarted && state != State::OptionValue) {
            if (state == State::Name || !args_.empty()) {
                error = "an option is misplaced at " + std::to_string(i);
                break;
            }
            state = State::OptionLetters;
            continue;
        }
        // A colon separates only after option letters; in names, values and arguments it is an
        // ordinary character.
        const bool separator = c == ' ' || c == '\t' || (c == ':' && state == State::OptionLetters);
        if (separator) {
            if (!emit(c == ':')) break;
            continue;
        }
        token += c;
    }
    if (!error.empty()) {
        LogError(error);
        engine::Debug::LogError(ParseFailed);
        return false;
    }
    return true;
}

void CommandDispatcher::Execute(const std::string& line) {
    if (line.empty()) return;
    if (!DeveloperToolsEnabled()) {
        LogError("the dispatcher is not part of this build");
        return;
    }
    args_.clear();
    options_.clear();
    std::string name;
    if (!Parse(line, name)) return;

    const size_t n = args_.size();
    const CommandData* command = nullptr;
    if (auto it = commands_.find(Key(name, n, false)); it != commands_.end()) command = &it->second;
    // A variadic command with m parameters has m - 1 fixed ones, so n arguments allow at most m =
    // n + 1. For two arguments the counts 3, 2 and 1 are tried in turn, so the command with the
    // most fixed parameters wins, and an exact plain match beats them all.
    for (size_t m = n + 1; !command && m >= 1; --m)
        if (auto it = commands_.find(Key(name, m, true)); it != commands_.end()) command = &it->second;
    if (!command) {
        LogError("no command for \"" + line + "\"");
        return;
    }
    if (!options_.empty() && !command->wantsOptions) {
        LogError(name + " takes no options");
        return;
    }
    std::vector<std::any> values;
    // The options come first in the values, before the fixed arguments and the array, and are
    // passed even when the list is empty.
    if (command->wantsOptions) values.emplace_back(options_);
    // The lookup guarantees that fixed is not above n, so args_[i] below stays in range.
    const size_t fixed = command->paraTypes.size() - (command->hasParamsArray ? 1 : 0);
    for (size_t i = 0; i < fixed; ++i) {
        std::any value;
        if (!TryParseValue(args_[i], command->paraTypes[i], value)) {
            LogError("\"" + args_[i] + "\" is not of type " + std::to_string(static_cast<int>(command->paraTypes[i])));
            return;
        }
        values.push_back(std::move(value));
    }
    if (command->hasParamsArray) {
        const eParaType element = command->paraTypes.back();
        std::any array;
        // The array takes what the fixed parameters leave: three arguments with one fixed give two
        // elements, and argument i goes to element i - fixed.
        TryGetTypeArray(element, n - fixed, array);
        std::string failed;
        for (size_t i = fixed; i < n; ++i) {
            std::any value;
            if (!TryParseValue(args_[i], element, value) || !StoreElement(array, i - fixed, value)) failed = args_[i];
        }
        if (!failed.empty()) {
            LogError("\"" + failed + "\" is not of type " + std::to_string(static_cast<int>(element)));
            return;
        }
        values.push_back(std::move(array));
    }
    command->method(values);
}

}  // namespace zt
