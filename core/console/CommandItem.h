#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace zt {

// The declaration that makes a method a console command.
struct CommandItem {
    std::string name;
    std::string help;
    // The object whose component receives an instance command; empty: the callee.
    std::string gameObjFullName;
};

// One parameter of a command method, as the console converts text for it.
struct CommandParameter {
    std::string typeName;
    // Set for a component class: the text is an object path.
    std::function<engine::Component*(engine::GameObject*)> componentOf;
    std::function<std::any(engine::Component*)> componentValue;
    // The type's standard conversion; throws on failure. Missing: no such conversion.
    std::function<std::any(const std::string&)> convert;
    // The type's constructors, tried in order on comma-separated parts.
    std::vector<std::function<std::any(const std::vector<std::string>&)>> constructors;
    std::optional<std::any> defaultValue;
};

// A declared method: what it takes, how to call it, and the class declaring it.
struct CommandMethod {
    std::string name;
    std::string declaringType;
    std::type_index declaringIndex = typeid(void);
    bool isStatic = true;
    std::vector<CommandParameter> parameters;
    // The declaring class's component of a game object, and its components in
    // the object and its active descendants (instance methods only).
    std::function<engine::Component*(engine::GameObject*)> componentOf;
    std::function<std::vector<engine::Component*>(engine::GameObject*)> componentsInChildren;
    // Calls the method (target null for a static one); the result as text, or
    // nullopt for a method without result.
    std::function<std::optional<std::string>(engine::Component*, std::vector<std::any>&)> invoke;
};

}  // namespace zt
