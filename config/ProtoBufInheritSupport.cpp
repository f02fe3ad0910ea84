#include "config/ProtoBufInheritSupport.h"

#include <mutex>

#include "config/RecordTypeRegistry.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

std::unordered_set<const RecordClass*>& Registered() {
    static std::unordered_set<const RecordClass*> set;
    static std::once_flag hook;
    std::call_once(hook, [] { engine::StaticState::AddResetHook([] { set.clear(); }); });
    return set;
}

}  // namespace

void ProtoBufInheritSupport::AddType(const RecordClass* type) {
    // Only record classes reach here; plain field types never have a RecordClass.
    if (!type || !type->create) return;
    auto& set = Registered();
    if (!set.insert(type).second) return;  // inserted first, so self-referencing records end
    for (const RecordClass* c = type; c; c = c->parent) {
        if (!c->fieldClasses) continue;
        for (const RecordClass* field : c->fieldClasses()) AddType(field);
    }
}

bool ProtoBufInheritSupport::AddType(std::string_view typeName) {
    const RecordClass* type = RecordTypeRegistry::Instance().Find(typeName);
    AddType(type);
    return type != nullptr;
}

bool ProtoBufInheritSupport::IsRegistered(const RecordClass* type) { return type && Registered().count(type) != 0; }

bool ProtoBufInheritSupport::HasType(std::string_view typeName) {
    return RecordTypeRegistry::Instance().Find(typeName) != nullptr;
}

std::size_t ProtoBufInheritSupport::registeredCount() { return Registered().size(); }

}  // namespace zt
