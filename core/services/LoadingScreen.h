#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The loading screen as the updater and the scene resources drive it; each
// operation does nothing while no loading screen is up (and by default).
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void ShowViceLabel(bool) {}
    virtual void SetLabel(const std::string&) {}
    virtual void SetViceLabel(const std::string&) {}
    virtual void setProgress(float) {}
    virtual void close() {}
};

inline ILoadingScreen& LoadingScreen() {
    static ILoadingScreen fallback;
    return Slot<ILoadingScreen>::Get(fallback);
}

}  // namespace zt::services
