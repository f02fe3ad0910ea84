#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IntText.h"

namespace pugi {
class xml_node;
}

namespace zt {

// An integer attribute converted once when its record is read, as the
// look-ups read the same ids over and over. Reading it gives the number; 0
// for an empty text; 0 and an error line (on every read) for a text that is
// not a number.
class IntAttribute {
public:
    void Read(const std::string& text) { value_ = ParseIntText(text); }
    int Get(const std::string& text, std::string_view what) const;

private:
    std::optional<int> value_;
};

// One game server of the server list. Attributes are kept as read; the
// integer properties convert them.
class ServerInfo {
public:
    // A login address longer than this is not used.
    static constexpr size_t MaxLoginAddressBytes = 2048;

    std::string m_ServerId;
    std::string m_GatewayId;
    std::string m_ShardId;
    std::string m_SrvState;
    std::string m_SrvName;
    std::string m_LoginAddr;
    std::string m_NewsAddr;
    std::string m_GameID;

    int ServerId() const;
    int GatewayId() const;
    int ShardId() const;
    int SrvState() const;

    // False when its login address (its own, else the list's) does not split
    // into a host and a port 1-65535; the server stays listed but cannot be used.
    bool usable() const { return usable_; }
    // Checks `loginAddr`, the address this server signs in at; logs an unusable one.
    void CheckLoginAddr(const std::string& loginAddr);
    // Converts the integer attributes of the texts above.
    void ReadIntegers();
    // Whether `address` is "host:port" with a port 1-65535 and at most MaxLoginAddressBytes.
    static bool IsLoginAddr(const std::string& address);

private:
    bool usable_ = true;
    IntAttribute serverId_, gatewayId_, shardId_, srvState_;
};

using ServerList = std::vector<std::shared_ptr<ServerInfo>>;

// Zone types.
enum ZoneType : int { NormalZone = 0, CheckZone = 1, RecommendedZone = 2, MyServersZone = 3 };

class ZoneInfo {
public:
    std::string m_ZoneId;
    std::string m_ZoneName;
    std::string m_ZoneType;
    // Shared: the recommended and my-servers zones hold the normal zones' entries.
    std::shared_ptr<ServerList> m_ServerInfo = std::make_shared<ServerList>();

    int ZoneId() const;
    int ZoneType() const;
    ServerInfo* GetServerBySrvId(int id) const;
    ServerInfo* GetServerByGWId(int gatewayId) const;
    void ReadIntegers();

private:
    IntAttribute zoneId_, zoneType_;
};

// The server list document (root `server_list`), its zones in document order
// and the active server.
class ServerZoneList {
public:
    std::string m_ListVersion;
    std::string m_RandomCount;
    std::string m_AllSrvClosed;
    std::string m_LoginAddr;
    std::string m_CloudDataAddr;
    std::vector<std::shared_ptr<ZoneInfo>> m_ZoneList;

    // None for an empty text or one that does not read (logged as an error).
    static std::unique_ptr<ServerZoneList> Load(const std::string& text);
    bool ReadXml(const pugi::xml_node& node);

    // Unguarded: a text that is not a number throws runtime::FormatException.
    int ListVersion() const;
    int RandomCount() const;
    int AllSrvClosed() const;

    ServerInfo* ActiveServer() const { return active_.get(); }
    int ActiveSrvId() const;
    int ActiveGatewayId() const;
    int ActiveShardID() const;
    std::string ActiveSrvName() const;
    std::string ActiveSrvNewsAddr() const;
    std::string ActiveGameID() const;
    // Empty also for a server whose login address is unusable.
    std::string ActiveLoginAddr() const;
    void SetActiveServer(int id);

    ZoneInfo* GetServerZone(int type) const;
    int GetServerZoneIndex(int type) const;
    ZoneInfo* GetServerZoneAt(int index) const;
    ServerInfo* GetServerInfoById(int id) const;
    ServerInfo* GetServerInfoByGWId(int gatewayId) const;
    std::string GetServerNameById(int id) const;
    std::string GetServerNameByGWID(int gatewayId) const;
    int GetServerStateById(int id) const;
    std::shared_ptr<ServerList> GetServerInfoListByZoneId(int id) const;
    int GetZoneTypeByZoneId(int id) const;
    std::shared_ptr<ServerList> GetFirstListByZoneType(int type) const;
    ServerInfo* GetFirstServerByZoneType(int type) const;
    int GetFirstZoneId() const;

    // Removes every zone but the first whose type is `hideType`.
    void UpdateZoneList(int hideType);
    // Fills the my-servers zones with the servers of normal and check zones whose id text is among `ids`.
    void UpdateMyServers(const std::vector<std::string>* ids);
    // Fills the recommended zones with the state-3 servers, one of the first
    // `random_count` drawn to the front.
    void UpdateRecommendedServers();
    // Marks the servers whose login address is unusable.
    void CheckLoginAddrs();

private:
    std::shared_ptr<ServerInfo> active_;
};

}  // namespace zt
