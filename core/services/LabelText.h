#pragma once

#include <string>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Object.h"

namespace zt {
class UILabel;
}

namespace zt::services {

// The interface's labels as the core's counters write them (the widgets sit
// above the core). The default sees no label alive and writes nothing.
class ILabelText {
public:
    virtual ~ILabelText() = default;
    virtual bool IsAlive(const engine::Ref<UILabel>&) { return false; }
    virtual void SetText(const engine::Ref<UILabel>&, std::string) {}
};

inline ILabelText& LabelText() {
    static ILabelText fallback;
    return Slot<ILabelText>::Get(fallback);
}

}  // namespace zt::services
