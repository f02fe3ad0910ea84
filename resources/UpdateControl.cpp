/*
 * Holds the update-control document as a tree of records and answers which application build and
 * resource version a client should have and where to fetch them. ReadXml fills the tree and leaves
 * a null pointer for a section the document lacks, so each getter tests the pointers on its way
 * down. Most numbers stay as text and are converted on request; version, flags and sizes are
 * converted during reading and can reject the document. Platform getters share GetPlatformInfo and
 * its cached entry. Addresses pass CheckedAddress before they are returned, except short enough
 * store links.
 */
#include "resources/UpdateControl.h"

#include <algorithm>
#include <optional>

#include <pugixml.hpp>

#include "config/XmlConfigManager.h"
#include "core/IntText.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

// pugixml gives an empty string for a missing attribute, so absent and empty attributes cannot be
// told apart from here on. The readers below treat both as absent.
std::string Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

int Int(const std::string& text, const char* what) { return IntText(text, std::string("update_control ") + what); }

// Attributes the document types as numbers or booleans: a malformed one fails the whole document.
bool Malformed(const char* what) {
    engine::Debug::LogError(std::string("UpdateControl: the document's ") + what + " is malformed");
    // The constant false lets ReadXml log and reject in a single return statement.
    return false;
}

// An absent (empty) typed attribute leaves its default.
bool ReadInt(const std::string& text, int32_t& into) {
    if (text.empty()) return true;
    const std::optional<int> value = ParseIntText(text);
    // Written only after a successful parse, so a malformed text leaves the default in place while
    // the false result reports it.
    if (value) into = *value;
    return value.has_value();
}

bool ReadBool(const std::string& text, bool& into) {
    if (text.empty()) return true;
    // The match is exact and case-sensitive: "True" or "yes" is malformed, not false.
    if (text == "true" || text == "1") into = true;
    else if (text == "false" || text == "0") into = false;
    else return false;
    return true;
}

}  // namespace

// These conversions run at each call, so a bad number here shows up when it is asked for and does
// not reject the document as a bad version or size does.
int UpdateControl::PublicInfo::ControlCode() const { return Int(m_ControlCode, "control_code"); }
int UpdateControl::VersionInfo::ClientVersion() const { return Int(m_ClientVersion, "client_version"); }
int UpdateControl::VersionInfo::DataVersion() const { return Int(m_DataVersion, "data_version"); }
int UpdateControl::Available::ClientTopVersion() const { return Int(m_ClientTopVersion, "client_top"); }
int UpdateControl::Available::CheckVersion() const { return Int(m_CheckVersion, "check_version"); }
int UpdateControl::SpecialInfo::GatewayId() const { return Int(m_GatewayId, "gw_id"); }
int UpdateControl::SpecialInfo::DataVersion() const { return Int(m_DataVersion, "data_version"); }
int UpdateControl::Platform::ClientVersion() const { return Int(m_ClientVersion, "client_version"); }
int UpdateControl::Platform::CheckVersion() const { return Int(m_CheckVersion, "check_version"); }
int UpdateControl::Platform::Ignore() const { return Int(m_Ignore, "ignore"); }

int UpdateControl::Platform::CopyRes() const {
    if (m_CopyRes.empty()) return 1;
    // Tested before Int is called because Int turns a malformed text into 0, while the default for
    // this attribute is 1.
    if (!ParseIntText(m_CopyRes)) {
        // Only the first 32 bytes are quoted, which keeps a damaged document from filling the log.
        engine::Debug::LogError("UpdateControl: copy_res \"" + m_CopyRes.substr(0, 32) + "\" is not a number");
        return 1;
    }
    return Int(m_CopyRes, "copy_res");
}

int UpdateControl::Available::GetDataVersion(int clientVersion) const {
    // Document order decides between duplicates: with entries 100 to 7 and 100 to 9, client 100
    // gets 7.
    for (const VersionInfo& info : m_VersionInfoList)
        if (info.ClientVersion() == clientVersion) return info.DataVersion();
    return -1;
}

int UpdateControl::SpecialServer::GetDataVersionBygwId(int gatewayId) const {
    // An entry with an empty or malformed gw_id converts to 0 and would match gateway 0, so that
    // gateway is turned away before the scan.
    if (gatewayId == 0) return -1;
    for (const SpecialInfo& info : m_SpecialInfoList)
        if (info.GatewayId() == gatewayId) return info.DataVersion();
    return -1;
}

UpdateControl::Platform* UpdateControl::ClientType::GetPlatform(const std::string& platformKey) {
    Platform* fallback = nullptr;
    for (Platform& entry : m_PlatformList) {
        // An exact key returns at once, even when a default entry came earlier; the fallback
        // counts only after the whole list has been scanned.
        if (entry.m_PlatformKey == platformKey) return &entry;
        if (entry.m_PlatformKey == DefaultPlatformKey) fallback = &entry;
    }
    if (!fallback) {
        engine::Debug::Log("UpdateControl: no platform entry for " + platformKey);
        return nullptr;
    }
    // Plain replacement, so other braces in the address cannot break it.
    std::string& address = fallback->m_DownloadAddr;
    const std::string marker = PlatformMarker;
    // With key "x1", "a/{0}/b/{0}" becomes "a/x1/b/x1". The search resumes behind the inserted
    // key, so a key that itself contains the marker is not expanded again and the loop ends.
    for (size_t at = address.find(marker); at != std::string::npos; at = address.find(marker, at + platformKey.size()))
        address.replace(at, marker.size(), platformKey);
    return fallback;
}

const UpdateControl::ClientType* UpdateControl::ThisClientType() const {
    if (!m_ClientDownload) return nullptr;
    for (const ClientType& type : m_ClientDownload->m_ClientTypeList)
        if (type.m_TypeKey == ClientTypeKey) return &type;
    return nullptr;
}

const UpdateControl::Platform* UpdateControl::GetPlatformInfo(const std::string& platformKey) const {
    if (!m_ClientDownload || m_ClientDownload->m_ClientTypeList.empty()) return nullptr;
    // Only a hit is cached; after a miss the next call searches again. The pointer refers into
    // m_PlatformList, so changing that list after a lookup requires a Reset first.
    if (m_CachedPlatform) return m_CachedPlatform;
    const ClientType* type = ThisClientType();
    if (!type) return nullptr;
    // The record owns its entries; the default's address is filled in place, once.
    m_CachedPlatform = const_cast<ClientType*>(type)->GetPlatform(platformKey);
    return m_CachedPlatform;
}

std::string UpdateControl::GetAppAddr(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    if (!platform) return {};
    // The store's own scheme is an upgrade address too.
    const std::string& address = platform->m_DownloadAddr;
    // A store link is checked for length only. One that is too long falls through to
    // CheckedAddress, which refuses its scheme and logs it.
    if (address.starts_with(StoreScheme) && address.size() <= MaxAddressBytes) return address;
    return CheckedAddress(address, "addr");
}

int UpdateControl::GetAppSize(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? platform->m_DownloadApp_Size : 0;
}

int UpdateControl::GetAppUpgradeID(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? platform->ClientVersion() : 0;
}

int UpdateControl::GetIgnoreCode(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? platform->Ignore() : 0;
}

int UpdateControl::GetCheckVersion(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    int check = platform ? platform->CheckVersion() : 0;
    // The document can set a check version per platform and for all platforms; the larger one
    // counts and a missing one counts as 0. Platform 5 and available 8 give 8.
    if (m_VersionControl && m_VersionControl->m_Available)
        check = std::max(check, m_VersionControl->m_Available->CheckVersion());
    return check;
}

int UpdateControl::GetControlTopVersion(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    int top = platform ? platform->ClientVersion() : 0;
    // The same rule as in GetCheckVersion: a newer build may be announced in either section, and
    // the higher number wins.
    if (m_VersionControl && m_VersionControl->m_Available)
        top = std::max(top, m_VersionControl->m_Available->ClientTopVersion());
    return top;
}

int UpdateControl::GetAppControl(const std::string& platformKey, int clientVersion) const {
    // An ignore code above 0 switches upgrades off before any version is compared. With top
    // version 120 and a version list holding only 110, client 120 gets 0, client 110 gets 1 and
    // client 100 gets 2.
    if (GetIgnoreCode(platformKey) > 0 || clientVersion >= GetControlTopVersion(platformKey)) return 0;
    const Available* available = m_VersionControl ? m_VersionControl->m_Available.get() : nullptr;
    // Without a version list no older client counts as still supported, so the upgrade is
    // required.
    if (!available) return 2;
    // Data version 0 is a valid entry, hence the comparison with >= 0; only a negative result
    // means that the client is not listed.
    return available->GetDataVersion(clientVersion) >= 0 ? 1 : 2;
}

int UpdateControl::GetCopyResCode(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    // No platform entry gives 0, whereas an entry without the attribute gives 1 through CopyRes.
    return platform ? platform->CopyRes() : 0;
}

std::string UpdateControl::DataAddr(const std::string& address, int clientVersion, int gatewayId) const {
    std::string base = CheckedAddress(address, "data_addr");
    // An empty base stays empty; a separator is added only where none ends it.
    if (!base.empty() && !base.ends_with(DataAddrSeparator)) base += DataAddrSeparator;
    // A base ending in "/res" and one ending in "/res/" both give "/res/42" for data version 42.
    return runtime::Format(DataAddrFormat, base, GetDataVersionBygwId(clientVersion, gatewayId));
}

std::string UpdateControl::GetDataAddr(int clientVersion, int gatewayId) const {
    // A missing public_info is passed on as an empty address, which CheckedAddress accepts without
    // an error line.
    return DataAddr(m_PublicInfo ? m_PublicInfo->m_DataAddr : std::string(), clientVersion, gatewayId);
}

std::string UpdateControl::GetStandbyDataAddr(int clientVersion, int gatewayId) const {
    return DataAddr(m_PublicInfo ? m_PublicInfo->m_StandbyDataAddr : std::string(), clientVersion, gatewayId);
}

int UpdateControl::GetDataVersionBygwId(int clientVersion, int gatewayId) const {
    // The special list is consulted only when an available section exists; without that section a
    // gateway's own version is not looked up either.
    if (!m_VersionControl || !m_VersionControl->m_Available) return -1;
    // An absent special-server element is a list without entries.
    if (m_VersionControl->m_SpecialServer) {
        const int special = m_VersionControl->m_SpecialServer->GetDataVersionBygwId(gatewayId);
        // A negative special version counts as no special version and falls through to the
        // client's.
        if (special >= 0) return special;
    }
    return m_VersionControl->m_Available->GetDataVersion(clientVersion);
}

std::string UpdateControl::GetDefaultNews() const {
    const ClientType* type = ThisClientType();
    return type ? CheckedAddress(type->m_dftNewsAddr, "news_addr") : std::string();
}

std::string UpdateControl::GetNewsAddr(const std::string& platformKey) const {
    // A non-empty platform address decides the result: if CheckedAddress refuses it, the answer is
    // empty and the default news address is not tried.
    if (const Platform* platform = FindPlatform(platformKey); platform && !platform->m_NewsAddr.empty())
        return CheckedAddress(platform->m_NewsAddr, "news_addr");
    return GetDefaultNews();
}

int UpdateControl::HideZoneTypeByCV(const std::string& platformKey, int clientVersion) const {
    const int check = GetCheckVersion(platformKey);
    // Gives 0 only for a client that is exactly the check version: with 130, client 130 gets 0 and
    // client 129 gets 1. A check version of 0 means none is set, so client 0 does not match it.
    return check != 0 && check == clientVersion ? 0 : 1;
}

std::string UpdateControl::CheckedAddress(const std::string& address, const char* what) {
    // An absent address is an ordinary case, so it returns before anything is logged.
    if (address.empty()) return address;
    // Only the lower-case scheme at the very start is tested; the rest of the address is not
    // examined.
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (web && address.size() <= MaxAddressBytes) return address;
    engine::Debug::LogError(std::string("UpdateControl: ") + what + " is not used: " +
                            (web ? "longer than 2 KiB" : "not an http(s) address \"" + address.substr(0, 64) + "\""));
    return {};
}

std::unique_ptr<UpdateControl> UpdateControl::Load(const std::string& text) {
    // Empty text gives null without a log line, which sets it apart from a document that was there
    // but could not be read.
    if (text.empty()) return nullptr;
    auto record = XmlConfigManager::GetInstance()->GetXmlByStringText<UpdateControl>(text);
    if (!record) engine::Debug::LogError("UpdateControl: the update-control document does not read");
    return record;
}

bool UpdateControl::ReadXml(const pugi::xml_node& node) {
    // Checks the root name before touching any member. Later failures leave the members read so
    // far filled in, so a record whose ReadXml returned false must be discarded.
    if (std::string_view(node.name()) != "update_control") return false;
    if (!ReadInt(Attr(node, "version"), m_ListVersion)) return Malformed("version");
    // Absent booleans keep their default, true.
    if (!ReadBool(Attr(node, "enable_mini"), m_EnableMini) || !ReadBool(Attr(node, "shut_low"), m_ShutLow) ||
        !ReadBool(Attr(node, "download_low"), m_DownloadLow))
        return Malformed("a flag");
    // A missing child is a null node that tests false, and the pointer then stays null; the
    // getters take that as an absent section.
    if (pugi::xml_node info = node.child("public_info")) {
        m_PublicInfo = std::make_unique<PublicInfo>(
            PublicInfo{Attr(info, "control_code"), Attr(info, "data_addr"), Attr(info, "standby_data_addr")});
    }
    if (pugi::xml_node control = node.child("version_control")) {
        // Created even when both children are missing, which is why the getters test m_Available
        // separately from m_VersionControl.
        m_VersionControl = std::make_unique<VersionControl>();
        if (pugi::xml_node available = control.child("available")) {
            auto& into = *(m_VersionControl->m_Available = std::make_unique<Available>());
            into.m_ClientTopVersion = Attr(available, "client_top");
            into.m_CheckVersion = Attr(available, "check_version");
            // Entries are appended in document order, on which the first-match rule of
            // GetDataVersion rests.
            for (pugi::xml_node info : available.children("version_info"))
                into.m_VersionInfoList.push_back({Attr(info, "client_version"), Attr(info, "data_version")});
        }
        if (pugi::xml_node special = control.child("special_server")) {
            auto& into = *(m_VersionControl->m_SpecialServer = std::make_unique<SpecialServer>());
            for (pugi::xml_node info : special.children("special_info"))
                into.m_SpecialInfoList.push_back({Attr(info, "gw_id"), Attr(info, "data_version")});
        }
    }
    if (pugi::xml_node download = node.child("client_download")) {
        m_ClientDownload = std::make_unique<ClientDownload>();
        for (pugi::xml_node type : download.children("client_type")) {
            // This reference stays valid through the inner loop because the next client type is
            // appended only after that loop has ended.
            ClientType& into = m_ClientDownload->m_ClientTypeList.emplace_back();
            into.m_TypeKey = Attr(type, "key");
            into.m_dftNewsAddr = Attr(type, "news_addr");
            for (pugi::xml_node platform : type.children("platform")) {
                Platform& entry = into.m_PlatformList.emplace_back();
                entry.m_PlatformKey = Attr(platform, "key");
                entry.m_ClientVersion = Attr(platform, "client_version");
                entry.m_CheckVersion = Attr(platform, "check_version");
                entry.m_Ignore = Attr(platform, "ignore");
                entry.m_CopyRes = Attr(platform, "copy_res");
                entry.m_DownloadAddr = Attr(platform, "addr");
                // The only platform attribute converted here, so one bad size rejects the whole
                // document while a bad client_version does not.
                if (!ReadInt(Attr(platform, "size"), entry.m_DownloadApp_Size)) return Malformed("size");
                entry.m_NewsAddr = Attr(platform, "news_addr");
            }
        }
    }
    // This flag is the text of an element, not an attribute; an element without text keeps the
    // default.
    if (pugi::xml_node crasheye = node.child("enable_crasheye"))
        if (!ReadBool(crasheye.text().get(), m_EnableCrasheye)) return Malformed("a flag");
    return true;
}

}  // namespace zt
