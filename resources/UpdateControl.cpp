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

}  // namespace

int UpdateControl::Version() const { return Int(version, "version"); }

const UpdateControl::Platform* UpdateControl::FindPlatform(const std::string& key) const {
    if (!client_download) return nullptr;
    for (const Platform& platform : client_download->platform)
        if (platform.key == key) return &platform;
    return nullptr;
}

std::string UpdateControl::GetAppAddr(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? CheckedAddress(platform->addr, "addr") : std::string();
}

int UpdateControl::GetAppSize(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? Int(platform->size, "size") : 0;
}

int UpdateControl::GetAppUpgradeID(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    return platform ? Int(platform->client_version, "client_version") : 0;
}

int UpdateControl::GetAppControl(const std::string& platformKey, int appVersion) const {
    const Platform* platform = FindPlatform(platformKey);
    const Available* available = version_control ? version_control->available.get() : nullptr;
    if (platform && Int(platform->ignore, "ignore") > 0) return 0;
    int top = platform ? Int(platform->client_version, "client_version") : 0;
    if (available) top = std::max(top, Int(available->client_top, "client_top"));
    if (appVersion >= top) return 0;
    if (!available) return 2;
    for (const VersionInfo& info : available->version_info)
        if (Int(info.client_version, "client_version") == appVersion) return 1;
    return 2;
}

int UpdateControl::GetCopyResCode(const std::string& platformKey) const {
    const Platform* platform = FindPlatform(platformKey);
    if (!platform) return 0;
    return platform->copy_res.empty() ? 1 : Int(platform->copy_res, "copy_res");
}

std::string UpdateControl::GetDataAddr(int appVersion, int gatewayId) const {
    std::string base = public_info ? CheckedAddress(public_info->data_addr, "data_addr") : std::string();
    if (!base.ends_with(DataAddrSeparator)) base += DataAddrSeparator;
    return runtime::Format(DataAddrFormat, base, GetDataVersionBygwId(appVersion, gatewayId));
}

int UpdateControl::GetDataVersionBygwId(int appVersion, int gatewayId) const {
    if (!version_control || !version_control->available) return -1;
    // An absent special-server element is a list without entries.
    if (gatewayId != 0 && version_control->special_server) {
        for (const SpecialInfo& info : version_control->special_server->special_info) {
            if (Int(info.gw_id, "gw_id") != gatewayId) continue;
            const int dataVersion = Int(info.data_version, "data_version");
            if (dataVersion >= 0) return dataVersion;
        }
    }
    for (const VersionInfo& info : version_control->available->version_info)
        if (Int(info.client_version, "client_version") == appVersion) return Int(info.data_version, "data_version");
    return -1;
}

std::string UpdateControl::GetNewsAddr(const std::string& platformKey) const {
    if (const Platform* platform = FindPlatform(platformKey); platform && !platform->news_addr.empty())
        return CheckedAddress(platform->news_addr, "news_addr");
    if (client_download && !client_download->client_type.empty())
        return CheckedAddress(client_download->client_type.front().news_addr, "news_addr");
    return {};
}

int UpdateControl::HideZoneTypeByCV(const std::string& platformKey, int appVersion) const {
    const Platform* platform = FindPlatform(platformKey);
    int check = platform ? Int(platform->check_version, "check_version") : 0;
    if (version_control && version_control->available)
        check = std::max(check, Int(version_control->available->check_version, "check_version"));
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
        for (pugi::xml_node type : download.children("client_type"))
            client_download->client_type.push_back({Attr(type, "key"), Attr(type, "news_addr")});
        for (pugi::xml_node platform : download.children("platform"))
            client_download->platform.push_back({Attr(platform, "key"), Attr(platform, "client_version"),
                                                 Attr(platform, "check_version"), Attr(platform, "ignore"),
                                                 Attr(platform, "copy_res"), Attr(platform, "addr"),
                                                 Attr(platform, "size"), Attr(platform, "news_addr")});
    }
    if (pugi::xml_node crasheye = node.child("enable_crasheye")) enable_crasheye = crasheye.text().get();
    return true;
}

}  // namespace zt
