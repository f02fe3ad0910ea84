/*
 * Keeps one shared list of managers and forwards update, reconnect and clear calls to its non-null
 * entries in list order. First use creates the list and registers a hook that empties it on a
 * static-state reset.
 */
#include "core/MgrBase.h"

#include "platform/engine/StaticState.h"

namespace zt {

std::vector<MgrBase*>& MgrBase::managers() {
    static std::vector<MgrBase*> list = [] {
        engine::StaticState::AddResetHook([] { MgrBase::managers().clear(); });
        return std::vector<MgrBase*>();
    }();
    return list;
}

void MgrBase::UpdateAll(float deltaTime) {
    auto& list = managers();
    // Indexing with a fresh size check stays valid if a callback appends to the list, where
    // iterators could be invalidated.
    for (size_t i = 0; i < list.size(); ++i)
        if (MgrBase* manager = list[i]) manager->OnUpdate(deltaTime);
}

void MgrBase::ReConnectAll() {
    auto& list = managers();
    for (size_t i = 0; i < list.size(); ++i)
        if (MgrBase* manager = list[i]) manager->OnReConnect();
}

void MgrBase::ClearAll() {
    auto& list = managers();
    // Clears the managers themselves; they stay in the list.
    for (size_t i = 0; i < list.size(); ++i)
        if (MgrBase* manager = list[i]) manager->Clear();
}

}  // namespace zt
