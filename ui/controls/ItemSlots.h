#pragma once

#include <cstdint>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Object.h"

namespace zt {

class UIItemNormalScr;
struct ConsumeInfo;

// The item slot the confirmations and the special award rows fill; the slot
// component and its filling belong to the items (the shell installs them).
// The plain default finds no slot on any object, so nothing gets listed.
class IItemSlots {
public:
    using SlotRef = engine::Ref<UIItemNormalScr>;

    virtual ~IItemSlots() = default;
    // The object's item slot; null for none.
    virtual SlotRef SlotOn(engine::GameObject* object) { return {}; }
    // The slot's object; null once the slot is gone.
    virtual engine::GameObject* ObjectOf(const SlotRef& slot) { return nullptr; }
    // A cost slot of the entry's item: the owned and the needed count.
    virtual void ShowCost(const SlotRef& slot, const ConsumeInfo& cost) {}
    // A plain slot of the template with its count.
    virtual void ShowItem(const SlotRef& slot, std::int32_t templateId, std::int64_t count) {}
};

inline IItemSlots& ItemSlots() {
    static IItemSlots fallback;
    return services::Slot<IItemSlots>::Get(fallback);
}

}  // namespace zt
