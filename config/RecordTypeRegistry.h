#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "config/RecordBases.h"

namespace zt {

// Name -> record class, for the type tables of the containers and the codec
// preparation at start-up. The runtime's own records are always known; the
// schema library adds its classes with Register (and tests add theirs).
class RecordTypeRegistry {
public:
    static RecordTypeRegistry& Instance();

    // Nothing for a name that names no record class.
    const RecordClass* Find(std::string_view name) const;
    // A later class under a known name replaces it (used to override in tests).
    void Register(const RecordClass& type);
    template <class R>
    void Register() {
        Register(R::StaticClass());
    }

private:
    RecordTypeRegistry();
    void RegisterBuiltIns();
    std::unordered_map<std::string, const RecordClass*> classes_;
};

}  // namespace zt
