#pragma once

#include <optional>
#include <string>

namespace zt {

// The client of the portrait signature service ("sign_url" of upload.cfg):
// fetches the multi-use signature asynchronously and registers it with the
// upload kit, and fetches one file's one-time signature synchronously
// (bounded by `OneTimeSeconds`; null on any failure). One shared instance.
class AuthenticationMgr {
public:
    static constexpr double RequestSeconds = 10.0;

    static AuthenticationMgr& shareInstance();

    std::string appId;
    std::string userId = "0";
    std::string bucket;
    std::string signature;

    void init();
    void registerAuthentication();
    void signatureWithURL(const std::string& address);
    void UploadManagerInit(const std::optional<std::string>& sign);
    // The file id is form-encoded into the query.
    std::optional<std::string> getOneTimeSignature(const std::string& fileId);
    // Letters, digits and "-._~" stay, a blank becomes "+", every other
    // byte "%XX".
    static std::string encodeURL(const std::string& text);

    void Reset() { *this = AuthenticationMgr(); }

private:
    bool made_ = false;
};

}  // namespace zt
