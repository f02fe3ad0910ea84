/*
 * Holds one account record and converts its password between plain and stored form. The local flag
 * says which form the password has, so the two are set together: UpdateInfo gets both from
 * StoredForm, LoadFromPB takes both from its caller, and GetPwd goes by the flag.
 */
#include "login/flow/AccountInfo.h"

#include "core/DES.h"
#include "login/service/ServerZoneList.h"
#include "login/service/ServiceManager.h"

namespace zt {

std::string AccountInfo::GetPwd() const { return local ? DES::DecryptDES(password) : password; }

std::string AccountInfo::StoredForm(const std::string& plain, bool* isLocal) {
    if (IsMd5Pwd(plain)) {
        *isLocal = false;
        return plain;
    }
    *isLocal = true;
    // Never stored in the clear: a text that cannot be obscured is not kept.
    return DES::TryEncryptDES(plain).value_or(std::string());
}

bool AccountInfo::UpdateInfo(const std::string& accountName, const std::string& plainPassword, int server, bool keep) {
    account = accountName;
    password = StoredForm(plainPassword, &local);
    serverId = server;
    save = keep;
    return true;
}

void AccountInfo::LoadFromPB(const std::string& accountName, const std::string& storedPassword, int server, int gateway,
                             bool isLocal) {
    account = accountName;
    // Already in stored form; passing it through StoredForm would obscure it twice.
    password = storedPassword;
    serverId = server;
    local = isLocal;
    save = true;
    gatewayId = FixGWId(gateway);
}

int AccountInfo::FixGWId(int id) {
    if (!MonoBehaviourSingle<ServiceManager>::HasInstance()) return 0;
    auto* services = MonoBehaviourSingle<ServiceManager>::GetInstance();
    // The gateway match comes first, so an id that is both a gateway and a server id stays
    // unchanged.
    if (services->GetServerInfoByGatewayId(id)) return id;
    if (const ServerInfo* server = services->GetServerInfoByServerId(id)) return server->GatewayId();
    return 0;
}

void AccountInfo::Clear() {
    account.clear();
    password.clear();
    serverId = 0;
    local = true;
}

}  // namespace zt
