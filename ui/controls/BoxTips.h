#pragma once

#include <string>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/UICamera.h"

namespace zt {

// What the box tips panel shows and who closes it: the item tips keep the
// text, the point and the click handler (the shell installs them). The plain
// default has no text, the world origin and no handler.
class IBoxTips {
public:
    virtual ~IBoxTips() = default;
    virtual std::string text() { return {}; }
    virtual engine::Vector3 position() { return engine::Vector3::zero(); }
    // The same handler every time, so taking it off the click event removes
    // the one put on.
    virtual UICamera::VoidDelegate hideHandler() { return {}; }
};

inline IBoxTips& BoxTips() {
    static IBoxTips fallback;
    return services::Slot<IBoxTips>::Get(fallback);
}

}  // namespace zt
