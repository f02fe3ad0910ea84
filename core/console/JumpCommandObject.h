#pragma once

#include <string>
#include <vector>

#include "core/console/CommandItem.h"

namespace engine {
class Object;
}

namespace zt {

// One registered console command: a declared method under a name.
class JumpCommandObject {
public:
    JumpCommandObject(std::string name, CommandMethod method, std::string help, std::string gameObjFullName)
        : Name(std::move(name)), Method(std::move(method)), Help(std::move(help)), GameObjFullName(std::move(gameObjFullName)) {}

    std::string Name;
    CommandMethod Method;
    std::string Help;
    std::string GameObjFullName;

    const std::string& Type() const { return Method.declaringType; }

    // Converts the texts and calls the method on `target` (a component for an
    // instance method). Throws JumpCommandException for a line it cannot call.
    bool Call(const std::vector<std::string>& arguments, engine::Object* target, bool printResult) const;
    std::string ParametersInfoString() const;
    std::string ToString() const;

    static std::any InvokeConstructorByParameterString(const CommandParameter& type, const std::string& text);
    // Splits at commas outside double quotes.
    static std::vector<std::string> ParseParameterString(const std::string& text);

    static constexpr const char* NullResultText = "null";
};

}  // namespace zt
