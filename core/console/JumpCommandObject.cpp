/*
 * Turns the words of a console line into typed values and calls the registered method with them.
 * Call passes each word through Convert, which either looks up a component by path or runs the
 * parameter's converter and, if that fails, its constructors on the comma-separated parts. A word
 * nothing accepts, an argument without a default or an instance method without its component ends
 * in a JumpCommandException.
 */
#include "core/console/JumpCommandObject.h"

#include "core/console/JumpCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace zt {

namespace {

std::any Convert(const CommandParameter& parameter, const std::string& text) {
    // A component parameter returns here, so its path never reaches the converter or the
    // constructors.
    if (parameter.componentOf) return parameter.componentValue(JumpCommand::FindComponent(text, parameter.componentOf));
    if (parameter.convert) {
        try {
            return parameter.convert(text);
        } catch (const std::exception&) {
            // falls back on the type's constructors
        }
    }
    return JumpCommandObject::InvokeConstructorByParameterString(parameter, text);
}

}  // namespace

bool JumpCommandObject::Call(const std::vector<std::string>& arguments, engine::Object* target, bool printResult) const {
    std::vector<std::any> values;
    values.reserve(Method.parameters.size());
    for (size_t i = 0; i < Method.parameters.size(); ++i) {
        const CommandParameter& parameter = Method.parameters[i];
        // The loop runs over the parameters, not the words, so surplus words are never read: with
        // one parameter, "1 2" uses 1 and ignores 2.
        if (i >= arguments.size()) {
            if (!parameter.defaultValue)
                throw JumpCommandException("argument " + std::to_string(i) + " of " + Method.name + " is missing");
            values.push_back(*parameter.defaultValue);
            continue;
        }
        values.push_back(Convert(parameter, arguments[i]));
    }
    engine::Component* component = nullptr;
    // Checked after the conversions, so a bad argument is reported before a missing target. A
    // static method ignores the target and gets a null component.
    if (!Method.isStatic) {
        component = dynamic_cast<engine::Component*>(target);
        if (!component) throw JumpCommandException("no component of " + Method.declaringType + " to call");
    }
    const std::optional<std::string> result = Method.invoke(component, values);
    if (printResult) engine::Debug::Log(result ? *result : std::string(NullResultText));
    return true;
}

std::string JumpCommandObject::ParametersInfoString() const {
    std::string text;
    for (const auto& parameter : Method.parameters) {
        if (!text.empty()) text += ", ";
        text += parameter.typeName;
    }
    return text;
}

std::string JumpCommandObject::ToString() const {
    const std::string help = Help.empty() ? std::string() : " -- " + Help + " --";
    return Name + " (" + ParametersInfoString() + ")" + help;
}

std::vector<std::string> JumpCommandObject::ParseParameterString(const std::string& text) {
    std::vector<std::string> parts;
    std::string piece;
    bool inQuote = false;
    // Quotes stay in the piece while scanning and are trimmed from its ends only here. A piece
    // that is empty or holds nothing but quotes is dropped and later parts move up: 1,"a,b",,3
    // gives 1, then a,b, then 3.
    auto flush = [&] {
        const size_t first = piece.find_first_not_of('"');
        if (first != std::string::npos) parts.push_back(piece.substr(first, piece.find_last_not_of('"') - first + 1));
        piece.clear();
    };
    for (char c : text) {
        if (c == '"') inQuote = !inQuote;
        if (!inQuote && c == ',') flush();
        else piece += c;
    }
    flush();
    return parts;
}

std::any JumpCommandObject::InvokeConstructorByParameterString(const CommandParameter& type, const std::string& text) {
    const std::vector<std::string> parts = ParseParameterString(text);
    // The first constructor that does not throw wins, so their order matters, and one given the
    // wrong number of parts has to throw for the next to be tried.
    for (const auto& constructor : type.constructors) {
        try {
            return constructor(parts);
        } catch (const std::exception&) {
            // the next constructor
        }
    }
    throw JumpCommandException("no constructor of " + type.typeName + " accepts \"" + text + "\"");
}

}  // namespace zt
