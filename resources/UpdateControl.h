#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zt {

// The update-control document (root `update_control`): resource versions per
// application version and gateway, the resource download base, and per
// platform the application download and the notice address. Every attribute
// is kept as its text; integers are converted when read.
class UpdateControl {
public:
    // Appended to the resource base when it does not end with it, and the
    // format joining the base and the resource version.
    static constexpr const char* DataAddrSeparator = "/";
    static constexpr const char* DataAddrFormat = "{0}{1}";
    // Addresses longer than this, or not on the web, are not used.
    static constexpr size_t MaxAddressBytes = 2048;
    // The client type of this build, the platform entry that serves every
    // platform without its own, and the marker in that entry's address that
    // the platform key replaces (as plain text: other braces stay).
    static constexpr const char* ClientTypeKey = "zt";
    static constexpr const char* DefaultPlatformKey = "default";
    static constexpr const char* PlatformMarker = "{0}";
    static constexpr const char* StoreScheme = "itms-apps://";

    struct PublicInfo {
        std::string control_code;
        std::string data_addr;
        std::string standby_data_addr;
    };
    struct VersionInfo {
        std::string client_version;
        std::string data_version;
    };
    struct Available {
        std::string client_top;
        std::string check_version;
        std::vector<VersionInfo> version_info;
    };
    struct SpecialInfo {
        std::string gw_id;
        std::string data_version;
    };
    struct SpecialServer {
        std::vector<SpecialInfo> special_info;
    };
    struct VersionControl {
        std::unique_ptr<Available> available;
        std::unique_ptr<SpecialServer> special_server;
    };
    struct Platform {
        std::string key;
        std::string client_version;
        std::string check_version;
        std::string ignore;
        std::string copy_res;
        std::string addr;
        std::string size;
        std::string news_addr;
    };
    struct ClientType {
        std::string key;
        std::string news_addr;
        std::vector<Platform> platform;
        // The entry of `platformKey`, else the (last) default entry, its
        // address filled with the key; none without either.
        Platform* GetPlatform(const std::string& platformKey);
    };
    struct ClientDownload {
        std::vector<ClientType> client_type;
    };

    std::string version;
    std::string enable_mini;
    std::string shut_low;
    std::string download_low;
    std::unique_ptr<PublicInfo> public_info;
    std::unique_ptr<VersionControl> version_control;
    std::unique_ptr<ClientDownload> client_download;
    std::string enable_crasheye;

    int Version() const;
    // Booleans are true when absent.
    bool EnableMini() const { return Flag(enable_mini); }
    bool ShutLow() const { return Flag(shut_low); }
    bool DownloadLow() const { return Flag(download_low); }
    bool EnableCrasheye() const { return Flag(enable_crasheye); }

    std::string GetAppAddr(const std::string& platformKey) const;
    int GetAppSize(const std::string& platformKey) const;
    int GetAppUpgradeID(const std::string& platformKey) const;
    // 0 no upgrade, 1 upgrade offered, 2 upgrade required.
    int GetAppControl(const std::string& platformKey, int appVersion) const;
    int GetCopyResCode(const std::string& platformKey) const;
    std::string GetDataAddr(int appVersion, int gatewayId) const;
    int GetDataVersionBygwId(int appVersion, int gatewayId) const;
    std::string GetNewsAddr(const std::string& platformKey) const;
    std::string GetDefaultNews() const;
    int GetIgnoreCode(const std::string& platformKey) const;
    int GetCheckVersion(const std::string& platformKey) const;
    int GetControlTopVersion(const std::string& platformKey) const;
    std::string GetStandbyDataAddr(int appVersion, int gatewayId) const;
    // The platform entry of this client; the first one found is kept until Reset.
    const Platform* GetPlatformInfo(const std::string& platformKey) const;
    void Reset() const { cachedPlatform_ = nullptr; }
    // The zone type the server list hides for this application version.
    int HideZoneTypeByCV(const std::string& platformKey, int appVersion) const;

    // The document of `text`; none for an empty text or one that does not
    // read (logged as an error).
    static std::unique_ptr<UpdateControl> Load(const std::string& text);
    bool ReadXml(const pugi::xml_node& node);

    // `address` when it is an http(s) address of at most MaxAddressBytes, else
    // empty and an error line naming `what`.
    static std::string CheckedAddress(const std::string& address, const char* what);

private:
    static bool Flag(const std::string& text) { return text.empty() || text == "true" || text == "1"; }
    const ClientType* ThisClientType() const;
    const Platform* FindPlatform(const std::string& key) const { return GetPlatformInfo(key); }
    std::string DataAddr(const std::string& base, int appVersion, int gatewayId) const;
    mutable const Platform* cachedPlatform_ = nullptr;
};

}  // namespace zt
