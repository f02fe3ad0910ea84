#pragma once

#include <string>

namespace zt {

// One remembered account. The password is kept in its stored form: a text
// of 32 characters is taken for a digest and kept as it is (not local); any
// other is obscured with DES (local). The stored form only obscures: whoever
// has the key setting and the store file can read it back.
class AccountInfo {
public:
    const std::string& GetAccount() const { return account; }
    const std::string& GetEncryptPwd() const { return password; }
    // The plain password: decrypted when local (a text that does not decrypt
    // stands as it is), the stored text otherwise.
    std::string GetPwd() const;
    int GetSeverId() const { return serverId; }
    int GetGWId() const { return gatewayId; }
    bool IsLocal() const { return local; }
    bool GetIsSave() const { return save; }

    static bool IsMd5Pwd(const std::string& password) { return password.size() == 32; }
    // The password taken into its stored form, with `local` set to match.
    static std::string StoredForm(const std::string& password, bool* local);

    bool UpdateInfo(const std::string& accountName, const std::string& plainPassword, int server, bool keep);
    void LoadFromPB(const std::string& accountName, const std::string& storedPassword, int server, int gateway,
                    bool isLocal);
    // The id itself when a listed server has it as gateway; else the gateway
    // of the server with that server id; else 0.
    static int FixGWId(int id);
    void Clear();

    // In declaration order, as the JSON list stores them.
    std::string account;
    std::string password;
    int serverId = 0;
    int gatewayId = 0;
    bool local = true;
    bool save = true;
};

}  // namespace zt
