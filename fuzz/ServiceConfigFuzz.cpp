// The service configuration file read at start-up: it loads (code 0) or is
// reported unreadable or malformed, and the client goes on either way.
#include "fuzz/FuzzInput.h"
#include "login/ServiceManager.h"

ZT_FUZZ_TARGET(ServiceConfigFuzz) {
    const auto path = zt::fuzz::ScratchFolder() / zt::ServiceManager::DefaultFileName;
    zt::fuzz::WriteFile(path, input);
    zt::ServiceManager::SetServiceConfAddress(path.string());
    int code = -1;
    auto& manager = *zt::ServiceManager::GetInstance();
    manager.StartLoadServiceConf(zt::ServiceManager::ServiceDelegate([&code](int result) { code = result; }));
    ZT_FUZZ_CHECK(code == 0 || code == zt::ServiceManager::ReadFailed || code == zt::ServiceManager::Malformed);
    if (code == 0) {
        for (const auto& [key, value] : manager.values()) (void)value.size();
    }
}
