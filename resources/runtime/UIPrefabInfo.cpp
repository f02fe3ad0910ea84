/*
 * Keeps a prefab's lists of names and listeners free of duplicates as entries are added.
 */
#include "resources/runtime/UIPrefabInfo.h"

#include <algorithm>
#include "platform/runtime/Exceptions.h"

namespace zt {

// The joined string is rebuilt from the whole set at each new name, and the trailing separator is
// then removed. A repeated name changes neither.
void UIPrefabInfo::AddName(std::vector<std::string>& set, std::string& joined, const std::string& name) {
    if (std::find(set.begin(), set.end(), name) != set.end()) return;
    set.push_back(name);
    joined.clear();
    for (const auto& entry : set) {
        joined += entry;
        joined += Separator;
    }
    if (!joined.empty()) joined.pop_back();
}

// The listener must not be null; both callers check. Names are unique per list, and a destroyed
// entry no longer blocks its name.
void UIPrefabInfo::AddListener(std::vector<engine::Ref<MyUIEventListener>>& list, MyUIEventListener* listener) {
    for (const auto& held : list) {
        if (held && held->listenerName == listener->listenerName)
            throw runtime::InvalidOperationException("UIPrefabInfo: a listener named \"" + listener->listenerName + "\" is already listed");
    }
    list.emplace_back(listener);
}

// A listener without a fixed id is silently ignored here.
void UIPrefabInfo::AddFixIDMyEventListener(MyUIEventListener* listener) {
    if (listener && listener->fixedId) AddListener(fixedIdListeners, listener);
}

void UIPrefabInfo::AddDynamicIDMyEventListener(MyUIEventListener* listener) {
    if (listener && !listener->fixedId) AddListener(dynamicIdListeners, listener);
}

}  // namespace zt
