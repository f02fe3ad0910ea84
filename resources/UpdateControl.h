#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zt {

// The update-control document (root `update_control`): resource versions per
// application version and gateway, the resource download base, and per
// platform the application download and the notice address. Members carry
// the record's own names; the reader matches the document's attribute names.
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

    // Numbers the document keeps as text are converted at each read: 0 for
    // an empty text, 0 and an error line for one that is not a number.
    struct PublicInfo {
        std::string m_ControlCode;
        std::string m_DataAddr;
        std::string m_StandbyDataAddr;
        int ControlCode() const;
    };
    struct VersionInfo {
        std::string m_ClientVersion;
        std::string m_DataVersion;
        int ClientVersion() const;
        int DataVersion() const;
    };
    struct Available {
        std::string m_ClientTopVersion;
        std::string m_CheckVersion;
        std::vector<VersionInfo> m_VersionInfoList;
        int ClientTopVersion() const;
        int CheckVersion() const;
        // The data version of the first entry for `clientVersion`; -1 without one.
        int GetDataVersion(int clientVersion) const;
    };
    struct SpecialInfo {
        std::string m_GatewayId;
        std::string m_DataVersion;
        int GatewayId() const;
        int DataVersion() const;
    };
    struct SpecialServer {
        std::vector<SpecialInfo> m_SpecialInfoList;
        // The data version of the first entry for `gatewayId`; -1 for gateway 0 or without one.
        int GetDataVersionBygwId(int gatewayId) const;
    };
    struct VersionControl {
        std::unique_ptr<Available> m_Available;
        std::unique_ptr<SpecialServer> m_SpecialServer;
    };
    struct Platform {
        std::string m_PlatformKey;
        std::string m_ClientVersion;
        std::string m_CheckVersion;
        std::string m_Ignore;
        std::string m_CopyRes;
        std::string m_DownloadAddr;
        int32_t m_DownloadApp_Size = 0;
        std::string m_NewsAddr;
        int ClientVersion() const;
        int CheckVersion() const;
        int Ignore() const;
        // 1 for an absent, empty or malformed text.
        int CopyRes() const;
    };
    struct ClientType {
        std::string m_TypeKey;
        std::string m_dftNewsAddr;
        std::vector<Platform> m_PlatformList;
        // The entry of `platformKey`, else the (last) default entry, its
        // address filled with the key; none without either.
        Platform* GetPlatform(const std::string& platformKey);
    };
    struct ClientDownload {
        std::vector<ClientType> m_ClientTypeList;
    };

    // Typed attributes are converted when the document is read; absent flags are true.
    int32_t m_ListVersion = 0;
    bool m_EnableMini = true;
    bool m_ShutLow = true;
    bool m_DownloadLow = true;
    std::unique_ptr<PublicInfo> m_PublicInfo;
    std::unique_ptr<VersionControl> m_VersionControl;
    std::unique_ptr<ClientDownload> m_ClientDownload;
    bool m_EnableCrasheye = true;

    std::string GetAppAddr(const std::string& platformKey) const;
    int GetAppSize(const std::string& platformKey) const;
    int GetAppUpgradeID(const std::string& platformKey) const;
    // 0 no upgrade, 1 upgrade offered, 2 upgrade required.
    int GetAppControl(const std::string& platformKey, int clientVersion) const;
    int GetCopyResCode(const std::string& platformKey) const;
    std::string GetDataAddr(int clientVersion, int gatewayId) const;
    // The gateway's special data version when it has one, else the client version's; -1 without either.
    int GetDataVersionBygwId(int clientVersion, int gatewayId) const;
    std::string GetNewsAddr(const std::string& platformKey) const;
    std::string GetDefaultNews() const;
    int GetIgnoreCode(const std::string& platformKey) const;
    int GetCheckVersion(const std::string& platformKey) const;
    int GetControlTopVersion(const std::string& platformKey) const;
    std::string GetStandbyDataAddr(int clientVersion, int gatewayId) const;
    // The platform entry of this client; the first one found is kept until Reset.
    const Platform* GetPlatformInfo(const std::string& platformKey) const;
    void Reset() const { m_CachedPlatform = nullptr; }
    // The zone type the server list hides for this application version.
    int HideZoneTypeByCV(const std::string& platformKey, int clientVersion) const;

    // The document of `text`; none for an empty text or one that does not
    // read (logged as an error).
    static std::unique_ptr<UpdateControl> Load(const std::string& text);
    bool ReadXml(const pugi::xml_node& node);

    // `address` when it is an http(s) address of at most MaxAddressBytes, else
    // empty and an error line naming `what`.
    static std::string CheckedAddress(const std::string& address, const char* what);

private:
    const ClientType* ThisClientType() const;
    const Platform* FindPlatform(const std::string& key) const { return GetPlatformInfo(key); }
    std::string DataAddr(const std::string& base, int clientVersion, int gatewayId) const;
    mutable const Platform* m_CachedPlatform = nullptr;
};

}  // namespace zt
