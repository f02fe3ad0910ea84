/*
 * Keeps one process-wide table from registry name to record class, filled with the built-in
 * classes on construction. A reset hook, added once on the first Instance call, empties the same
 * table and fills it again.
 */
#include "config/RecordTypeRegistry.h"

#include <mutex>

#include "config/ConfAllSheetProto.h"
#include "config/ConfRecordRegistration.h"
#include "config/ConfRuntimeRecordRegistration.h"
#include "platform/engine/StaticState.h"

namespace zt {

RecordTypeRegistry& RecordTypeRegistry::Instance() {
    static RecordTypeRegistry registry;
    static std::once_flag hook;
    std::call_once(hook, [] {
        // Classes registered by one test must not leak into the next.
        engine::StaticState::AddResetHook([] {
            // Refilling in place keeps references that callers got from Instance valid.
            registry.classes_.clear();
            registry.RegisterBuiltIns();
        });
    });
    return registry;
}

RecordTypeRegistry::RecordTypeRegistry() { RegisterBuiltIns(); }

void RecordTypeRegistry::RegisterBuiltIns() {
    Register<PBEntityXml>();
    Register<PBIEntitySheet>();
    Register<PBSEntitySheet>();
    Register<ConfAllSheetProto>();
    Register<ConfSheetInfo>();
    RegisterConfRecords(*this);
    RegisterConfRuntimeRecords(*this);
}

const RecordClass* RecordTypeRegistry::Find(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? nullptr : it->second;
}

// The table stores only the address, so the class object must outlive it, as the function-local
// statics behind StaticClass do.
void RecordTypeRegistry::Register(const RecordClass& type) { classes_[type.name] = &type; }

}  // namespace zt
