#pragma once

#include "core/SingleManager.h"
#include "login/platform/PlatformConstants.h"

namespace zt {

// Starts the crash-report kit with the application's key.
class CrsahManager : public SingleBase<CrsahManager> {
public:
    static constexpr const char* AppKey = PlatformConstants::CrashReportKey;

    void Init() override;
    void DoUpdate(float) override {}
    void OnReConnect() override {}
    void Clear() override {}
};

}  // namespace zt
