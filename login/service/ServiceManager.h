#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "login/service/ADIDConfg.h"
#include "login/service/CharSrvs.h"
#include "login/service/ServerZoneList.h"
#include "login/service/SrvListSetting.h"
#include "platform/runtime/Delegate.h"
#include "resources/ResVersion.h"
#include "resources/UpdateControl.h"

namespace zt {

// The service configuration: the packaged service addresses, package identity
// and version, then the update-control document and the server list, each
// fetched remotely with a cached and a packaged fallback; and, for the rest of
// the run, the identity, versions, upgrade information and the active server.
//   ServiceManager::instance()->StartLoadServiceConf(ServiceManager::ServiceDelegate(onCode));
// The callback gets 1 once the packaged files are read and 0 once the server
// list is loaded and the active server set.
class ServiceManager : public MonoBehaviourSingle<ServiceManager> {
public:
    using ServiceDelegate = runtime::Delegate<void(int code)>;

    // Sent through LoadConfError when no server list can be had, so start-up does not wait for ever.
    static constexpr int NoServerList = 2;
    static const char* CodeMeaning(int code);

    static constexpr int FetchTimeoutMs = 30000;
    static constexpr float SecondRequestDelaySeconds = 2.5f;
    // Local files (packaged files, a service-address file given as a path) larger than this are not read.
    static constexpr size_t MaxLocalFileBytes = 1u << 20;

    // Where the service-address file is: a path, or a file://, http:// or
    // https:// address; empty: its fixed name in the streaming-assets folder.
    static void SetServiceConfAddress(std::string address);
    static std::string ServiceConfAddress();

    bool StartLoadServiceConf(ServiceDelegate callback);
    void LoadConfError(int code);

    // Package identity and versions.
    static const ADIDConfg& PackADIDConfg();
    static const ResVersion& PackResVersion();
    static const SrvListSetting& ServiceAddresses();
    static std::string TrueGameId() { return PackADIDConfg().m_GameId; }
    // Percent-encodes every byte but letters, digits and "-_.~".
    static std::string UrlEscape(const std::string& text);
    static uint32_t game_id();
    static const std::string& ClientVersionKey();
    static const std::string& ResVersionKey();
    static std::string VersionInt2String(int version);
    static std::string AppVersionInt2String(int version);

    // Update-control getters.
    const UpdateControl* updateControl() const { return updateControl_.get(); }
    int ControlVersion() const;
    int ResVersionInt32() const;
    std::string ResVersionString() const;
    std::string news_addr() const;
    std::string AppUpgradeAddr() const;
    int AppUpgradeSize() const;
    int AppUpgradeVersion() const;
    int AppForceUpgrade() const;
    int CopyRes() const;
    std::string DataPath();
    bool DownloadLowOnly() const;
    bool StartUpdate() const { return true; }
    bool HasInstallState() const { return true; }
    bool HasUpdateAppState() const { return true; }

    // Server list and active server.
    const ServerZoneList* serverList() const { return serverList_.get(); }
    bool LoadServerList(const std::string& text);
    int ActiveServerID() const;
    void set_ActiveServerID(int id);
    std::string ActiveServerName() const;
    std::string ActiveLoginAddr() const;
    int ActiveShardID() const;
    int ActiveGatewayID() const;
    ServerInfo* GetFirstServerByZoneType(int type) const;
    std::vector<ZoneInfo*> GetZoneInfoList() const;
    ServerInfo* GetServerInfoByServerId(int id) const;
    ServerInfo* GetServerInfoByGatewayId(int gatewayId) const;
    int GetRecommondIndex() const;
    void UpdateZoneList();
    void UpdateRecommendedServers();
    void UpdateMyServers();
    std::shared_ptr<std::vector<MyServerInfo>> MyServerList() const;
    void SetMyServerList(std::shared_ptr<std::vector<MyServerInfo>> list);
    void SetMyCharSerList(std::shared_ptr<std::vector<MyServerInfo>> list);
    void SaveMyServerCharsData();
    void LoadCharsData();
    std::unique_ptr<std::vector<std::string>> GetHaveCharSerId() const;
    // The list as prepared, as one Protocol Buffers record without a length
    // prefix; none without a list. Every field is a text (as read; left out
    // when empty) or a nested record:
    //   list:   1 version, 2 random_count, 3 all_closed, 4 login, 5 cloud_data_addr,
    //           6 zone (each zone in order), 7 srv_id of the active server
    //   zone:   1 id, 2 name, 3 type, 4 server (each server in order)
    //   server: 1 srv_id, 2 gw_id, 3 shard_id, 4 state, 5 name, 6 login, 7 news_addr, 8 game_id
    std::optional<std::string> GetServerListInfoBytes() const;
    const std::string& currentAccount() const { return currentAccount_; }

    // The chain's steps.
    void LoadSrvListUrl();
    void LoadSrvListUrlConfig(const std::string& text);
    void LoadADID();
    void LoadADIDConfig(const std::string& text);
    void LoadResVersion();
    void LoadResVersionConfig(const std::string& text);
    void RequestUpdateControl();
    void OnUpdateControlResponse(const std::string& text);
    void RequestUpdateControlSecond();
    void OnUpdateControlResponseSecond(const std::string& text);
    void OnPackUpdateControlResponse(const std::string& text);
    bool LoadUpdateControl(const std::string& text);
    void RequestServerList();
    void OnServerListResponse(const std::string& text);
    void OnPackServerListResponse(const std::string& text);

    // A response text that is empty or holds the HTTP accessor's failure marker.
    static bool IsFailureText(const std::string& text);
    // The packaged copy's name for a document at `address`, else `previous`.
    static std::string PackedName(const std::string& address, const std::string& previous);
    const std::string& packedUpdateControlName() const { return packedUpdateControlName_; }
    const std::string& packedServerListName() const { return packedServerListName_; }

    void OnUpdate(float deltaTime) override;

private:
    using TextStep = void (ServiceManager::*)(const std::string&);
    // Fetches `address` and hands the text (empty on a failure) to `step`.
    // Local addresses are read here and answered on the next frame.
    void Fetch(const std::string& address, TextStep step, int retries);
    void SendCode(int code);
    static std::string LocalPath(const std::string& address);

    ServiceDelegate callback_;
    std::string packedUpdateControlName_ = ServiceConstants::DefaultPackedUpdateControl;
    std::string packedServerListName_ = ServiceConstants::DefaultPackedServerList;
    std::unique_ptr<UpdateControl> updateControl_;
    std::unique_ptr<ServerZoneList> serverList_;
    std::string currentAccount_;
    std::string dataPath_;
    CharSrvs charSrvs_;

    // A local read waiting for the next frame.
    struct LocalAnswer {
        TextStep step;
        std::string text;
    };
    std::vector<LocalAnswer> localAnswers_;
    // Game time of the delayed second update-control request.
    std::optional<float> secondRequestAt_;
};

}  // namespace zt
