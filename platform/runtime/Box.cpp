#include "platform/runtime/Box.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace runtime {

namespace {

struct KnownName {
    const std::type_info* type;
    const char* name;
};

const KnownName kKnownNames[] = {
    {&typeid(bool), "Boolean"},
    {&typeid(char), "Char"},
    {&typeid(signed char), "SByte"},
    {&typeid(unsigned char), "Byte"},
    {&typeid(short), "Int16"},
    {&typeid(unsigned short), "UInt16"},
    {&typeid(int), "Int32"},
    {&typeid(unsigned int), "UInt32"},
    {&typeid(long), sizeof(long) == 8 ? "Int64" : "Int32"},
    {&typeid(unsigned long), sizeof(long) == 8 ? "UInt64" : "UInt32"},
    {&typeid(long long), "Int64"},
    {&typeid(unsigned long long), "UInt64"},
    {&typeid(float), "Single"},
    {&typeid(double), "Double"},
    {&typeid(std::string), "String"},
};

}  // namespace

std::string Box::TypeName() const {
    if (IsNull()) return "null";
    const std::type_info& type = value_.type();
    for (const KnownName& known : kKnownNames) {
        if (*known.type == type) return known.name;
    }
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) return demangled.get();
    return type.name();
}

}  // namespace runtime
