/*
 * Caches two version numbers over the key-value store. Getters go through Read and setters through
 * Write, both on the one Versions object that State returns, and the string forms are built from
 * the getters.
 */
#include "resources/update/ClientVersion.h"

#include "core/services/ServiceConf.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct Versions {
    int app = -1;
    int res = -1;
};

// The hook is registered once, on the first call, and puts both fields back to -1 so that the next
// read goes to the store again.
Versions& State() {
    static Versions versions;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { versions = Versions{}; });
        return true;
    }();
    (void)hooked;
    return versions;
}

// A missing key caches 0, so the store isn't asked again.
int Read(int& cached, const std::string& key) {
    if (cached == -1) cached = engine::PlayerPrefs::GetInt(key, 0);
    return cached;
}

void Write(int& cached, const std::string& key, int value) {
    cached = value;
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace

int ClientVersion::get_AppVersion() { return Read(State().app, services::ServiceConf().ClientVersionKey()); }
void ClientVersion::set_AppVersion(int value) { Write(State().app, services::ServiceConf().ClientVersionKey(), value); }
int ClientVersion::get_ResVersion() { return Read(State().res, services::ServiceConf().ResVersionKey()); }
void ClientVersion::set_ResVersion(int value) { Write(State().res, services::ServiceConf().ResVersionKey(), value); }
std::string ClientVersion::get_StrAppVersion() { return services::ServiceConf().AppVersionInt2String(get_AppVersion()); }
std::string ClientVersion::get_StrResVersion() { return services::ServiceConf().VersionInt2String(get_ResVersion()); }
// Forgets only the cached values. The store keeps its own.
void ClientVersion::ResetStatics() { State() = Versions{}; }

}  // namespace zt
