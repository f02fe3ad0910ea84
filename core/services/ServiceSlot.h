#pragma once

namespace zt::services {

// Where a lower folder reaches a service that a higher one implements: the
// shell installs a provider at start-up (shell/GameServices.h), callers ask
// through the service's accessor and get the plain default while none is
// installed or the provider has nothing yet. A provider, not an object, so
// a manager is still made at its first use, as a direct call made it, and a
// process reset that drops the manager needs no new install.
template <class Service>
class Slot {
public:
    using Provider = Service* (*)();

    // Null puts the plain default back.
    static void Install(Provider provider) { provider_ = provider; }
    // Installs one adapter of the installer's, made at its first use: the
    // form of the shell's services whose answers come from elsewhere.
    template <class Adapter>
    static void InstallAdapter() {
        Install(+[]() -> Service* {
            static Adapter adapter;
            return &adapter;
        });
    }
    static bool installed() { return provider_ != nullptr; }

    static Service& Get(Service& fallback) {
        Service* service = provider_ != nullptr ? provider_() : nullptr;
        return service != nullptr ? *service : fallback;
    }

private:
    // Constant-initialised, so a provider installed by a static initialiser
    // is never overwritten by this definition.
    inline static Provider provider_ = nullptr;
};

}  // namespace zt::services
