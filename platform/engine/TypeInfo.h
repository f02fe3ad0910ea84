#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {
std::string Demangle(const char* mangled);
std::string SimpleName(std::string_view fullName);
}  // namespace detail

// The run-time type of a component: what the engine keeps per script
// class (its name, how to create and copy one, which callbacks it declares).
class Type {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    Type(std::type_index index, std::string fullName, Factory factory, Cloner cloner, bool hasUpdate,
         bool hasLateUpdate, bool hasRenderImage = false, bool copiesOnInstantiate = false, bool isScript = false,
         bool hasFixedUpdate = false);

    std::type_index index() const { return index_; }
    // Namespace-qualified C++ name, e.g. "zt::ClientEventManager".
    const std::string& FullName() const { return fullName_; }
    // Without namespaces or template arguments' namespaces, e.g. "ClientEventManager".
    const std::string& Name() const { return name_; }
    bool hasUpdate() const { return hasUpdate_; }
    bool hasLateUpdate() const { return hasLateUpdate_; }
    bool hasFixedUpdate() const { return hasFixedUpdate_; }
    // Declares OnRenderImage: an image effect of the camera it sits on.
    bool hasRenderImage() const { return hasRenderImage_; }
    // Instantiate runs the copy constructor (CopyOnInstantiate) instead of
    // copying the registered fields.
    bool copiesOnInstantiate() const { return copiesOnInstantiate_; }
    // A MonoBehaviour: the frame loop's callbacks apply to it.
    bool isScript() const { return isScript_; }
    std::unique_ptr<Component> Create() const;
    std::unique_ptr<Component> Clone(const Component& original) const;

    bool operator==(const Type& other) const { return index_ == other.index_; }

private:
    std::type_index index_;
    std::string fullName_;
    std::string name_;
    Factory factory_;
    Cloner cloner_;
    bool hasUpdate_;
    bool hasLateUpdate_;
    bool hasRenderImage_;
    bool copiesOnInstantiate_;
    bool isScript_;
    bool hasFixedUpdate_;
};

template <class T>
const Type& TypeOf();

// Simple and full names of any C++ type, for objects named after their class.
template <class T>
const std::string& TypeName() {
    static const std::string name = detail::SimpleName(detail::Demangle(typeid(T).name()));
    return name;
}

template <class T>
const std::string& FullTypeName() {
    static const std::string name = detail::Demangle(typeid(T).name());
    return name;
}

}  // namespace engine
