/*
 * Reads the server list document into zones and their servers, answers lookups over them and keeps
 * the active server. ReadXml fills the texts and converts the numbers; CheckLoginAddrs is a
 * separate step that decides which servers can be used. UpdateMyServers and
 * UpdateRecommendedServers then give the zones of those two types a new vector, built from the
 * normal and check zones. Servers are shared between zones, not copied, so a change to one shows
 * in each zone that lists it.
 */
#include "login/service/ServerZoneList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <pugixml.hpp>

#include "config/XmlConfigManager.h"
#include "core/IntText.h"
#include "login/service/ServiceConstants.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace k = ServiceConstants;

namespace {

std::string Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

// Searches in document order and skips null entries, so with duplicate ids the earliest server
// wins. The result is not owned by the caller and lives as long as the list or another owner keeps
// the server.
template <class F>
ServerInfo* FirstServer(const std::vector<std::shared_ptr<ZoneInfo>>& zones, F match) {
    for (const auto& zone : zones) {
        if (!zone) continue;
        for (const auto& server : *zone->m_ServerInfo)
            if (server && match(*server)) return server.get();
    }
    return nullptr;
}

}  // namespace

int IntAttribute::Get(const std::string& text, std::string_view what) const {
    // A number stored beforehand is returned as it is; without one the text is converted on this
    // call, and what names the attribute for that conversion.
    return value_ ? *value_ : IntText(text, what);
}

// Has to follow the filling of the four texts, because the getters prefer a stored number to the
// text.
void ServerInfo::ReadIntegers() {
    serverId_.Read(m_ServerId);
    gatewayId_.Read(m_GatewayId);
    shardId_.Read(m_ShardId);
    srvState_.Read(m_SrvState);
}

int ServerInfo::ServerId() const { return serverId_.Get(m_ServerId, "server srv_id"); }
int ServerInfo::GatewayId() const { return gatewayId_.Get(m_GatewayId, "server gw_id"); }
int ServerInfo::ShardId() const { return shardId_.Get(m_ShardId, "server shard_id"); }
int ServerInfo::SrvState() const { return srvState_.Get(m_SrvState, "server state"); }

bool ServerInfo::IsLoginAddr(const std::string& address) {
    if (address.size() > MaxLoginAddressBytes) return false;
    // Splits at the last colon, so a host that contains colons itself, as in "[::1]:443", still
    // gives port 443.
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string_view port(address.data() + colon + 1, address.size() - colon - 1);
    int value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole port text has to be digits: for "host:80a" the conversion stops at the a, so end
    // falls short and the address is refused. "host:70000" converts but is over the range, and
    // "host:" has an empty port.
    return !port.empty() && error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

// Takes the address the server will really use, which may be the list's common one, and records
// the verdict that ActiveLoginAddr depends on. The log line quotes at most 64 bytes of the
// address.
void ServerInfo::CheckLoginAddr(const std::string& loginAddr) {
    usable_ = IsLoginAddr(loginAddr);
    if (!usable_)
        engine::Debug::LogError("ServerZoneList: server " + m_ServerId + " cannot be used: its login address \"" +
                                loginAddr.substr(0, 64) + "\" is not a host and a port 1-65535");
}

void ZoneInfo::ReadIntegers() {
    zoneId_.Read(m_ZoneId);
    zoneType_.Read(m_ZoneType);
}

int ZoneInfo::ZoneId() const { return zoneId_.Get(m_ZoneId, "zone id"); }
int ZoneInfo::ZoneType() const { return zoneType_.Get(m_ZoneType, "zone type"); }

ServerInfo* ZoneInfo::GetServerBySrvId(int id) const {
    for (const auto& server : *m_ServerInfo)
        if (server && server->ServerId() == id) return server.get();
    return nullptr;
}

ServerInfo* ZoneInfo::GetServerByGWId(int gatewayId) const {
    for (const auto& server : *m_ServerInfo)
        if (server && server->GatewayId() == gatewayId) return server.get();
    return nullptr;
}

std::unique_ptr<ServerZoneList> ServerZoneList::Load(const std::string& text) {
    // An empty text gives null without a log line; a text that fails to read gives null and an
    // error.
    if (text.empty()) return nullptr;
    auto list = XmlConfigManager::GetInstance()->GetXmlByStringText<ServerZoneList>(text);
    if (!list) engine::Debug::LogError("ServerZoneList: the server list does not read");
    return list;
}

bool ServerZoneList::ReadXml(const pugi::xml_node& node) {
    if (std::string_view(node.name()) != k::ServerListElement) return false;
    m_ListVersion = Attr(node, k::ListVersionAttr);
    m_RandomCount = Attr(node, k::RandomCountAttr);
    m_AllSrvClosed = Attr(node, k::AllClosedAttr);
    m_LoginAddr = Attr(node, k::LoginAttr);
    m_CloudDataAddr = Attr(node, k::CloudDataAddrAttr);
    // Zones and servers keep their document order, which the first-match lookups and the index
    // methods rely on.
    for (pugi::xml_node zoneNode : node.children(k::ZoneElement)) {
        auto zone = std::make_shared<ZoneInfo>();
        zone->m_ZoneId = Attr(zoneNode, k::ZoneIdAttr);
        zone->m_ZoneName = Attr(zoneNode, k::ZoneNameAttr);
        zone->m_ZoneType = Attr(zoneNode, k::ZoneTypeAttr);
        zone->ReadIntegers();
        for (pugi::xml_node serverNode : zoneNode.children(k::ServerElement)) {
            auto server = std::make_shared<ServerInfo>();
            server->m_ServerId = Attr(serverNode, k::SrvIdAttr);
            server->m_GatewayId = Attr(serverNode, k::GwIdAttr);
            server->m_ShardId = Attr(serverNode, k::ShardIdAttr);
            server->m_SrvState = Attr(serverNode, k::StateAttr);
            server->m_SrvName = Attr(serverNode, k::SrvNameAttr);
            server->m_LoginAddr = Attr(serverNode, k::LoginAttr);
            server->m_NewsAddr = Attr(serverNode, k::NewsAddrAttr);
            server->m_GameID = Attr(serverNode, k::GameIdAttr);
            server->ReadIntegers();
            zone->m_ServerInfo->push_back(std::move(server));
        }
        m_ZoneList.push_back(std::move(zone));
    }
    return true;
}

int ServerZoneList::ListVersion() const {
    auto value = ParseIntText(m_ListVersion);
    // Unlike the two counts below, which go through IntText, a version that does not parse throws,
    // so callers have to be ready for the exception.
    if (!value) throw runtime::FormatException("server_list version \"" + m_ListVersion + "\" is not a number");
    return *value;
}

int ServerZoneList::RandomCount() const { return IntText(m_RandomCount, "server_list random_count"); }
int ServerZoneList::AllSrvClosed() const { return IntText(m_AllSrvClosed, "server_list all_closed"); }

// With no active server the numeric getters give 0 and the text getters an empty string.
int ServerZoneList::ActiveSrvId() const { return active_ ? active_->ServerId() : 0; }
int ServerZoneList::ActiveGatewayId() const { return active_ ? active_->GatewayId() : 0; }
int ServerZoneList::ActiveShardID() const { return active_ ? active_->ShardId() : 0; }
std::string ServerZoneList::ActiveSrvName() const { return active_ ? active_->m_SrvName : std::string(); }
std::string ServerZoneList::ActiveSrvNewsAddr() const { return active_ ? active_->m_NewsAddr : std::string(); }
std::string ServerZoneList::ActiveGameID() const { return active_ ? active_->m_GameID : std::string(); }

std::string ServerZoneList::ActiveLoginAddr() const {
    // An empty result means no active server or one whose address was refused.
    if (!active_ || !active_->usable()) return {};
    // The server's own address wins over the list's. CheckLoginAddrs makes the same choice, so the
    // address returned is the one that was checked; change both together.
    return active_->m_LoginAddr.empty() ? m_LoginAddr : active_->m_LoginAddr;
}

// The first server with the id becomes active. An unknown id leaves the previous server active, so
// callers cannot take the call as proof of a switch.
void ServerZoneList::SetActiveServer(int id) {
    for (const auto& zone : m_ZoneList) {
        if (!zone) continue;
        for (const auto& server : *zone->m_ServerInfo) {
            if (server && server->ServerId() == id) {
                active_ = server;
                return;
            }
        }
    }
}

ZoneInfo* ServerZoneList::GetServerZone(int type) const {
    for (const auto& zone : m_ZoneList)
        if (zone && zone->ZoneType() == type) return zone.get();
    return nullptr;
}

int ServerZoneList::GetServerZoneIndex(int type) const {
    for (size_t i = 0; i < m_ZoneList.size(); ++i)
        if (m_ZoneList[i] && m_ZoneList[i]->ZoneType() == type) return static_cast<int>(i);
    // 0 also stands for "no such zone", so the result alone does not tell a match at the front
    // from none.
    return 0;
}

ZoneInfo* ServerZoneList::GetServerZoneAt(int index) const {
    // An index out of range gives null, and so does a null entry within it.
    if (index < 0 || index >= static_cast<int>(m_ZoneList.size())) return nullptr;
    return m_ZoneList[static_cast<size_t>(index)].get();
}

ServerInfo* ServerZoneList::GetServerInfoById(int id) const {
    return FirstServer(m_ZoneList, [id](const ServerInfo& server) { return server.ServerId() == id; });
}

ServerInfo* ServerZoneList::GetServerInfoByGWId(int gatewayId) const {
    return FirstServer(m_ZoneList, [gatewayId](const ServerInfo& server) { return server.GatewayId() == gatewayId; });
}

std::string ServerZoneList::GetServerNameById(int id) const {
    const ServerInfo* server = GetServerInfoById(id);
    return server ? server->m_SrvName : std::string();
}

std::string ServerZoneList::GetServerNameByGWID(int gatewayId) const {
    const ServerInfo* server = GetServerInfoByGWId(gatewayId);
    return server ? server->m_SrvName : std::string();
}

int ServerZoneList::GetServerStateById(int id) const {
    const ServerInfo* server = GetServerInfoById(id);
    // An unknown id gives 0, which is also a state a server can have.
    return server ? server->SrvState() : 0;
}

// Hands out the zone's own vector, not a copy. The two update methods put a new vector into a
// zone, so a caller holding this one goes on seeing the old servers.
std::shared_ptr<ServerList> ServerZoneList::GetServerInfoListByZoneId(int id) const {
    for (const auto& zone : m_ZoneList)
        if (zone && zone->ZoneId() == id) return zone->m_ServerInfo;
    return nullptr;
}

int ServerZoneList::GetZoneTypeByZoneId(int id) const {
    for (const auto& zone : m_ZoneList)
        if (zone && zone->ZoneId() == id) return zone->ZoneType();
    // -1 marks an unknown zone id.
    return -1;
}

std::shared_ptr<ServerList> ServerZoneList::GetFirstListByZoneType(int type) const {
    ZoneInfo* zone = GetServerZone(type);
    return zone ? zone->m_ServerInfo : nullptr;
}

ServerInfo* ServerZoneList::GetFirstServerByZoneType(int type) const {
    ZoneInfo* zone = GetServerZone(type);
    if (!zone || zone->m_ServerInfo->empty()) return nullptr;
    return zone->m_ServerInfo->front().get();
}

int ServerZoneList::GetFirstZoneId() const {
    if (m_ZoneList.empty() || !m_ZoneList.front()) return 0;
    // A first zone whose id text does not parse gives 0, like an empty list.
    return ParseIntText(m_ZoneList.front()->m_ZoneId).value_or(0);
}

void ServerZoneList::UpdateZoneList(int hideType) {
    // Runs from the back so that erasing does not shift entries still to be visited. With three
    // zones it visits 2 and then 1: the first zone stays even when it has the hidden type. Zone
    // indexes taken before the call may no longer fit.
    for (size_t i = m_ZoneList.size(); i-- > 1;)
        if (m_ZoneList[i] && m_ZoneList[i]->ZoneType() == hideType) m_ZoneList.erase(m_ZoneList.begin() + i);
}

void ServerZoneList::UpdateMyServers(const std::vector<std::string>* ids) {
    // A null pointer leaves the my-servers zones alone, while an empty vector empties them.
    if (!ids || m_ZoneList.empty()) return;
    // A server's decimal text is among the ids exactly when an id text is the
    // decimal text of its number, so the ids are compared as numbers.
    std::vector<int> wanted;
    wanted.reserve(ids->size());
    // Converting back keeps just the exact decimal form: "007" is dropped, because 7 is written
    // "7".
    for (const std::string& id : *ids)
        if (auto value = ParseIntText(id); value && std::to_string(*value) == id) wanted.push_back(*value);
    // The binary search below needs sorted ids. Duplicate ids do no harm, since the loop goes over
    // the servers.
    std::sort(wanted.begin(), wanted.end());
    auto mine = std::make_shared<ServerList>();
    for (const auto& zone : m_ZoneList) {
        if (!zone) continue;
        const int type = zone->ZoneType();
        // Reading just these two zone types keeps the derived zones out of the source, where their
        // shared servers would be collected a second time.
        if (type != NormalZone && type != CheckZone) continue;
        for (const auto& server : *zone->m_ServerInfo)
            if (server && std::binary_search(wanted.begin(), wanted.end(), server->ServerId())) mine->push_back(server);
    }
    for (const auto& zone : m_ZoneList)
        if (zone && zone->ZoneType() == MyServersZone) zone->m_ServerInfo = mine;
}

void ServerZoneList::UpdateRecommendedServers() {
    if (m_ZoneList.empty()) return;
    auto recommended = std::make_shared<ServerList>();
    for (const auto& zone : m_ZoneList) {
        if (!zone) continue;
        const int type = zone->ZoneType();
        if (type != NormalZone && type != CheckZone) continue;
        for (const auto& server : *zone->m_ServerInfo)
            if (server && server->SrvState() == 3) recommended->push_back(server);
    }
    // The rotation needs at least one element, because it forms begin() + 1.
    if (!recommended->empty()) {
        // A negative count takes no part in the pick, like 0.
        const int n = std::min(RandomCount(), static_cast<int>(recommended->size()));
        const int drawn = n > 1 ? engine::Random::Range(0, n) : 0;
        // Moves the drawn server to the front and keeps the others in order. With A, B, C, D, a
        // random count of 3 and drawn 2, the result is C, A, B, D. GetFirstServerByZoneType then
        // returns C for the recommended type.
        std::rotate(recommended->begin(), recommended->begin() + drawn, recommended->begin() + drawn + 1);
    }
    // Assigned even when no server has state 3, so earlier recommendations do not linger.
    for (const auto& zone : m_ZoneList)
        if (zone && zone->ZoneType() == RecommendedZone) zone->m_ServerInfo = recommended;
}

// Needs m_LoginAddr and the servers' addresses in place, so it belongs after ReadXml. A server
// without an address of its own is judged by the list's.
void ServerZoneList::CheckLoginAddrs() {
    for (const auto& zone : m_ZoneList) {
        if (!zone) continue;
        for (const auto& server : *zone->m_ServerInfo)
            if (server) server->CheckLoginAddr(server->m_LoginAddr.empty() ? m_LoginAddr : server->m_LoginAddr);
    }
}

}  // namespace zt
