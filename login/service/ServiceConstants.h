#pragma once

// The literal texts of the service configuration: packaged file names, XML
// element and attribute names, key-value-store keys and JSON member names.
// The test data set writes its files from these, so it cannot drift from the
// client that reads them.
namespace zt::ServiceConstants {

// Packaged files in the streaming-assets folder.
inline constexpr const char* SrvListSettingFile = "SrvListSetting.xml";
inline constexpr const char* ADIDConfgFile = "ADIDConfg.xml";
inline constexpr const char* ResVersionFile = "ResVersion.xml";
// Packaged copies of the two downloaded documents: the name format applied to
// the last part of the document's address, and the names used before any address.
inline constexpr const char* PackedNameFormat = "pack_{0}";
inline constexpr const char* DefaultPackedUpdateControl = "pack_update_control.xml";
inline constexpr const char* DefaultPackedServerList = "pack_server_list.xml";
// Joins a folder address and a file name.
inline constexpr const char* JoinFormat = "{0}/{1}";

// Elements of the packaged records: each member is a child element of its name.
inline constexpr const char* SrvListSettingElement = "SrvListSetting";
inline constexpr const char* SrvListUrlElement = "m_SrvListUrl";
inline constexpr const char* UpdateControlUrlElement = "m_UpdateControlUrl";
inline constexpr const char* ADIDConfgElement = "ADIDConfg";
inline constexpr const char* AdIdElement = "m_AdId";
inline constexpr const char* PlatformCodeElement = "m_PlatformCode";
inline constexpr const char* GameIdElement = "m_GameId";
inline constexpr const char* SdkInitParamElement = "m_SdkInitParam";
inline constexpr const char* AccountLoginElement = "m_AccountLogin";
inline constexpr const char* ResVersionElement = "ResVersion";

// The server list document.
inline constexpr const char* ServerListElement = "server_list";
inline constexpr const char* ListVersionAttr = "version";
inline constexpr const char* RandomCountAttr = "random_count";
inline constexpr const char* AllClosedAttr = "all_closed";
inline constexpr const char* LoginAttr = "login";
inline constexpr const char* CloudDataAddrAttr = "cloud_data_addr";
inline constexpr const char* ZoneElement = "zone";
inline constexpr const char* ZoneIdAttr = "id";
inline constexpr const char* ZoneNameAttr = "name";
inline constexpr const char* ZoneTypeAttr = "type";
inline constexpr const char* ServerElement = "server";
inline constexpr const char* SrvIdAttr = "srv_id";
inline constexpr const char* GwIdAttr = "gw_id";
inline constexpr const char* ShardIdAttr = "shard_id";
inline constexpr const char* StateAttr = "state";
inline constexpr const char* SrvNameAttr = "name";
inline constexpr const char* NewsAddrAttr = "news_addr";
inline constexpr const char* GameIdAttr = "game_id";

// Key-value-store keys.
inline constexpr const char* UpdateControlCacheKey = "ServiceUpdateControlText";
inline constexpr const char* ServerListCacheKey = "ServiceServerListText";
inline constexpr const char* ActiveServerKey = "ServiceActiveServerId";
inline constexpr const char* CurrentAccountKey = "ServiceCurrentAccount";
inline constexpr const char* MyServerKeyPrefix = "ServiceMyServers_";
inline constexpr const char* ClientVersionKeyFormat = "ClientVersion_{0}";
inline constexpr const char* ResVersionKeyFormat = "ResVersion_{0}";

// JSON members of the my-server characters.
inline constexpr const char* CharSrvsListMember = "list";
inline constexpr const char* MyServerIdMember = "srv_id";

// Version texts.
inline constexpr const char* ResVersionStringFormat = "v{0}";

}  // namespace zt::ServiceConstants
