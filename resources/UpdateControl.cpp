#include "resources/UpdateControl.h"

#include <algorithm>

#include <pugixml.hpp>

#include "config/XmlConfigManager.h"
#include "core/IntText.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

std::string Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

int Int(const std::string& text, const char* what) { return IntText(text, std::string("update_control ") + what); }

// Attributes the document types as numbers or booleans: a malformed one fails the whole document.
bool Malformed(const char* what) {
    engine::Debug::LogError(std::string("UpdateControl: the document's ") + what + " is malformed");
    return false;
}

bool IsXmlInt(const std::string& text) { return text.empty() || ParseIntText(text).has_value(); }
bool IsXmlBool(const std::string& text) {
    return text.empty() || text == "true" || text == "false" || text == "1" || text == "0";
}

}  // namespace

int UpdateControl::Version() const { return Int(version, "version"); }

UpdateControl::Platform* UpdateControl::ClientType::GetPlatform(const std::string& platformKey) {
    Platform* fallback = nullptr;
    for (Platform& entry : platform) {
        if (entry.key == platformKey) return &entry;
        if (entry.key == DefaultPlatformKey) fallback = &entry;
    }
    if (!fallback) {
        engine::Debug::Log("UpdateControl: no platform entry for " + platformKey);
        return nullptr;
    }
    // Plain replacement, so other braces in the address cannot break it.
    std::string& address = fallback->addr;
    const std::string marker = PlatformMarker;
    for (size_t at = address.find(marker); at != std::string::npos; at = address.find(marker, at + platformKey.size()))
        address.replace(at, marker.size(), platformKey);
    return fallback;
}

const UpdateControl::ClientType* UpdateControl::ThisClientType() const {
    if (!client_download) return nullptr;
    for (const ClientType& type : client_download->client_type)
        if (type.key == ClientTypeKey) return &type;
    return nullptr;
}

const UpdateControl::Platform* UpdateControl::GetPlatformInfo(const std::string& platformKey) const {
    if (!client_download || client_download->client_type.empty()) return nullptr;
    if (cachedPlatform_) return cachedPlatform_;
    const ClientType* type = ThisClientType();
    if (!type) return nullptr;
    // The record owns its entries; the default's address is filled in place, once.
    cachedPlatform_ = const_cast<ClientType*>(type)->GetPlatform(platformKey);
    return cachedPlatform_;
}

std::string UpdateControl::GetAppAddr(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    if (!platform) return {};
    // The store's own scheme is an upgrade address too.
    if (platform->addr.starts_with(StoreScheme) && platform->addr.size() <= MaxAddressBytes) return platform->addr;
    return CheckedAddress(platform->addr, "addr");
}

int UpdateControl::GetAppSize(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? Int(platform->size, "size") : 0;
}

int UpdateControl::GetAppUpgradeID(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? Int(platform->client_version, "client_version") : 0;
}

int UpdateControl::GetIgnoreCode(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? Int(platform->ignore, "ignore") : 0;
}

int UpdateControl::GetCheckVersion(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    int check = platform ? Int(platform->check_version, "check_version") : 0;
    if (version_control && version_control->available)
        check = std::max(check, Int(version_control->available->check_version, "check_version"));
    return check;
}

int UpdateControl::GetControlTopVersion(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    int top = platform ? Int(platform->client_version, "client_version") : 0;
    if (version_control && version_control->available)
        top = std::max(top, Int(version_control->available->client_top, "client_top"));
    return top;
}

namespace {
int DataVersionOf(const UpdateControl::Available& available, int appVersion) {
    for (const UpdateControl::VersionInfo& info : available.version_info)
        if (Int(info.client_version, "client_version") == appVersion) return Int(info.data_version, "data_version");
    return -1;
}
}  // namespace

int UpdateControl::GetAppControl(const std::string& platformKey, int appVersion) const {
    if (GetIgnoreCode(platformKey) > 0 || appVersion >= GetControlTopVersion(platformKey)) return 0;
    const Available* available = version_control ? version_control->available.get() : nullptr;
    if (!available) return 2;
    return DataVersionOf(*available, appVersion) >= 0 ? 1 : 2;
}

int UpdateControl::GetCopyResCode(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    if (!platform) return 0;
    if (platform->copy_res.empty()) return 1;
    if (!ParseIntText(platform->copy_res)) {
        engine::Debug::LogError("UpdateControl: copy_res \"" + platform->copy_res.substr(0, 32) + "\" is not a number");
        return 1;
    }
    return Int(platform->copy_res, "copy_res");
}

std::string UpdateControl::DataAddr(const std::string& address, int appVersion, int gatewayId) const {
    std::string base = CheckedAddress(address, "data_addr");
    // An empty base stays empty; a separator is added only where none ends it.
    if (!base.empty() && !base.ends_with(DataAddrSeparator)) base += DataAddrSeparator;
    return runtime::Format(DataAddrFormat, base, GetDataVersionBygwId(appVersion, gatewayId));
}

std::string UpdateControl::GetDataAddr(int appVersion, int gatewayId) const {
    return DataAddr(public_info ? public_info->data_addr : std::string(), appVersion, gatewayId);
}

std::string UpdateControl::GetStandbyDataAddr(int appVersion, int gatewayId) const {
    return DataAddr(public_info ? public_info->standby_data_addr : std::string(), appVersion, gatewayId);
}

int UpdateControl::GetDataVersionBygwId(int appVersion, int gatewayId) const {
    if (!version_control || !version_control->available) return -1;
    // An absent special-server element is a list without entries.
    if (gatewayId != 0 && version_control->special_server) {
        for (const SpecialInfo& info : version_control->special_server->special_info) {
            if (Int(info.gw_id, "gw_id") != gatewayId) continue;
            const int dataVersion = Int(info.data_version, "data_version");
            if (dataVersion >= 0) return dataVersion;
            break;
        }
    }
    return DataVersionOf(*version_control->available, appVersion);
}

std::string UpdateControl::GetDefaultNews() const {
    const ClientType* type = ThisClientType();
    return type ? CheckedAddress(type->news_addr, "news_addr") : std::string();
}

std::string UpdateControl::GetNewsAddr(const std::string& platformKey) const {
    if (const Platform* platform = FindPlatform(platformKey); platform && !platform->news_addr.empty())
        return CheckedAddress(platform->news_addr, "news_addr");
    return GetDefaultNews();
}

int UpdateControl::HideZoneTypeByCV(const std::string& platformKey, int appVersion) const {
    const int check = GetCheckVersion(platformKey);
    return check != 0 && check == appVersion ? 0 : 1;
}
std::string UpdateControl::CheckedAddress(const std::string& address, const char* what) {
    if (address.empty()) return address;
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (web && address.size() <= MaxAddressBytes) return address;
    engine::Debug::LogError(std::string("UpdateControl: ") + what + " is not used: " +
                            (web ? "longer than 2 KiB" : "not an http(s) address \"" + address.substr(0, 64) + "\""));
    return {};
}

std::unique_ptr<UpdateControl> UpdateControl::Load(const std::string& text) {
    if (text.empty()) return nullptr;
    auto record = XmlConfigManager::GetInstance()->GetXmlByStringText<UpdateControl>(text);
    if (!record) engine::Debug::LogError("UpdateControl: the update-control document does not read");
    return record;
}

bool UpdateControl::ReadXml(const pugi::xml_node& node) {
    if (std::string_view(node.name()) != "update_control") return false;
    version = Attr(node, "version");
    // Absent booleans stay empty, which reads as true.
    enable_mini = Attr(node, "enable_mini");
    shut_low = Attr(node, "shut_low");
    download_low = Attr(node, "download_low");
    if (pugi::xml_node info = node.child("public_info")) {
        public_info = std::make_unique<PublicInfo>(
            PublicInfo{Attr(info, "control_code"), Attr(info, "data_addr"), Attr(info, "standby_data_addr")});
    }
    if (pugi::xml_node control = node.child("version_control")) {
        version_control = std::make_unique<VersionControl>();
        if (pugi::xml_node available = control.child("available")) {
            auto& into = *(version_control->available = std::make_unique<Available>());
            into.client_top = Attr(available, "client_top");
            into.check_version = Attr(available, "check_version");
            for (pugi::xml_node info : available.children("version_info"))
                into.version_info.push_back({Attr(info, "client_version"), Attr(info, "data_version")});
        }
        if (pugi::xml_node special = control.child("special_server")) {
            auto& into = *(version_control->special_server = std::make_unique<SpecialServer>());
            for (pugi::xml_node info : special.children("special_info"))
                into.special_info.push_back({Attr(info, "gw_id"), Attr(info, "data_version")});
        }
    }
    if (pugi::xml_node download = node.child("client_download")) {
        client_download = std::make_unique<ClientDownload>();
        for (pugi::xml_node type : download.children("client_type")) {
            ClientType& into = client_download->client_type.emplace_back();
            into.key = Attr(type, "key");
            into.news_addr = Attr(type, "news_addr");
            for (pugi::xml_node platform : type.children("platform")) {
                into.platform.push_back({Attr(platform, "key"), Attr(platform, "client_version"),
                                         Attr(platform, "check_version"), Attr(platform, "ignore"),
                                         Attr(platform, "copy_res"), Attr(platform, "addr"), Attr(platform, "size"),
                                         Attr(platform, "news_addr")});
                if (!IsXmlInt(into.platform.back().size)) return Malformed("size");
            }
        }
    }
    if (pugi::xml_node crasheye = node.child("enable_crasheye")) enable_crasheye = crasheye.text().get();
    if (!IsXmlInt(version)) return Malformed("version");
    for (const std::string* flag : {&enable_mini, &shut_low, &download_low, &enable_crasheye})
        if (!IsXmlBool(*flag)) return Malformed("a flag");
    return true;
}

}  // namespace zt
