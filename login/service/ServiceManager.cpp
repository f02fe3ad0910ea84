/*
 * Start-up runs as a chain of steps: fetch the service addresses, package identity and packaged
 * version, report code 1, then obtain the update-control document and after it the server list.
 * Fetch starts each read and names the step that takes its text; OnUpdate delivers local answers
 * and the delayed second request, so it must be called regularly. Both downloaded documents fall
 * back to the stored copy and then the packaged one, and the chain ends with code 0 or
 * NoServerList. The getters combine the loaded documents with class-wide records and give fixed
 * defaults while a document is absent. The rest keeps the active server and the account's
 * my-server list in PlayerPrefs and encodes the server list as a binary record.
 */
#include "login/service/ServiceManager.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unordered_set>
#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "net/HttpAccessor.h"
#include "net/HttpAccessorManager.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/StringFormat.h"
#include "resources/SystemSwitchConfig.h"

namespace zt {

namespace k = ServiceConstants;

namespace {

// Class-wide records; the per-test reset puts them back to their defaults.
struct Shared {
    // Empty means that ServiceConfAddress uses the packaged settings file.
    std::string address;
    // Both keys are built from the platform code on first use; empty means not built yet.
    std::string clientVersionKey;
    std::string resVersionKey;
    ADIDConfg identity;
    // 0 means not converted yet, see game_id().
    uint32_t gameId = 0;
    ResVersion version;
    SrvListSetting addresses;
};

// The object is made on first use and its reset hook is registered that one time. A reset assigns
// defaults into the same object, so references handed out by the getters still refer to it but
// show the emptied values.
Shared& State() {
    static Shared* state = [] {
        static Shared shared;
        engine::StaticState::AddResetHook([] { shared = Shared(); });
        return &shared;
    }();
    return *state;
}

// Undoes UrlEscape for the stored my-server text: "a%2Bb+c" becomes "a+b c". A '%' too near the
// end for two more characters, or followed by two that do not parse in full as in "%4G", is copied
// unchanged.
std::string UrlUnescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int value = 0;
        if (text[i] == '%' && i + 2 < text.size() + 0 &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            out += static_cast<char>(value);
            // Skips the two digits; the loop's own increment passes the '%'.
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// The load steps test the result and keep the record they already had when it is null.
template <class T>
std::unique_ptr<T> ReadRecord(const std::string& text) {
    return XmlConfigManager::GetInstance()->GetXmlByStringText<T>(text);
}

}  // namespace

std::string ServiceManager::UrlEscape(const std::string& text) { return engine::WWW::EscapeURL(text); }

// Used for log texts only. Code 1 comes midway through the chain and code 0 once the server list
// is ready.
const char* ServiceManager::CodeMeaning(int code) {
    switch (code) {
        case 0: return "loaded";
        case 1: return "the packaged files are read";
        case NoServerList: return "no server list could be had from any source";
        default: return "unknown code";
    }
}

// Has to be set before StartLoadServiceConf, which reads it at once; an empty text brings back the
// packaged file.
void ServiceManager::SetServiceConfAddress(std::string address) { State().address = std::move(address); }

std::string ServiceManager::ServiceConfAddress() {
    const std::string& address = State().address;
    if (address.empty()) return runtime::Format(k::JoinFormat, SystemSwitchConfig::streamingAssetPath(), k::SrvListSettingFile);
    return address;
}

const ADIDConfg& ServiceManager::PackADIDConfg() { return State().identity; }
const ResVersion& ServiceManager::PackResVersion() { return State().version; }
const SrvListSetting& ServiceManager::ServiceAddresses() { return State().addresses; }

// Converts the identity's text on demand and keeps the first non-zero result, so a later change of
// the identity does not alter it. A text that fails is tried and logged again on each call.
uint32_t ServiceManager::game_id() {
    Shared& state = State();
    if (state.gameId != 0) return state.gameId;
    const std::string& text = state.identity.m_GameId;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the 'a', so
    // the result is 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("ServiceManager: the game id \"" + text + "\" is not an unsigned 32-bit number");
        return 0;
    }
    return state.gameId = value;
}

// Call this only after LoadADIDConfig has run: the key is kept once built, so an earlier call
// would fix it with an empty platform code. The same holds for ResVersionKey.
const std::string& ServiceManager::ClientVersionKey() {
    Shared& state = State();
    if (state.clientVersionKey.empty())
        state.clientVersionKey = runtime::Format(k::ClientVersionKeyFormat, state.identity.m_PlatformCode);
    return state.clientVersionKey;
}

const std::string& ServiceManager::ResVersionKey() {
    Shared& state = State();
    if (state.resVersionKey.empty())
        state.resVersionKey = runtime::Format(k::ResVersionKeyFormat, state.identity.m_PlatformCode);
    return state.resVersionKey;
}

// Splits the decimal digits into four parts, the last two digits of each group from the right
// after a three-digit tail: 10203004 gives 1, 2, 3 and 4.
std::string ServiceManager::VersionInt2String(int v) {
    return runtime::Format(ResVersion::ResVersionFormat, v / 10000000, (v % 10000000) / 100000, (v % 100000) / 1000,
                           v % 1000);
}

// Takes a version without the three-digit tail. Multiplying by 1000 puts its digits where
// VersionInt2String expects them: 10203 becomes 10203000 and gives 1, 2 and 3.
std::string ServiceManager::AppVersionInt2String(int v) {
    // 32-bit arithmetic that wraps, as the version texts always did.
    const int w = static_cast<int>(static_cast<uint32_t>(v) * 1000u);
    return runtime::Format(ResVersion::AppVersionFormat, w / 10000000, (w % 10000000) / 100000, (w % 100000) / 1000);
}

// ---- the chain ----

bool ServiceManager::StartLoadServiceConf(ServiceDelegate callback) {
    // Kept for the whole chain, as it is called more than once: with 1 after the packaged files
    // and later with 0 or NoServerList.
    callback_ = std::move(callback);
    LoadSrvListUrl();
    return true;
}

// Logs nothing itself, unlike SendCode; its callers write their own error line first.
void ServiceManager::LoadConfError(int code) {
    if (callback_) callback_(code);
}

void ServiceManager::SendCode(int code) {
    engine::Debug::Log("ServiceManager: code " + std::to_string(code) + " (" + CodeMeaning(code) + ")");
    if (callback_) callback_(code);
}

// Empty counts as failure because Fetch reports unreadable files and failed requests as an empty
// text. The marker is looked for anywhere in the text, not just at its start.
bool ServiceManager::IsFailureText(const std::string& text) {
    return text.empty() || text.find(HttpAccessor::DownloadErrorPrefix) != std::string::npos;
}

// Names the packaged copy after the last part of the address: "cfg/list.xml" gives
// "pack_list.xml". Without a slash, or with one only at the very start, the previous name stays.
std::string ServiceManager::PackedName(const std::string& address, const std::string& previous) {
    const size_t slash = address.rfind('/');
    if (slash == std::string::npos || slash == 0) return previous;
    return runtime::Format(k::PackedNameFormat, address.substr(slash + 1));
}

std::string ServiceManager::LocalPath(const std::string& address) {
    if (address.starts_with("file://")) return address.substr(7);
    if (address.find("://") == std::string::npos) return address;
    return {};
}

// Passes the text to `step`, or an empty text on failure, so the step can choose its fallback.
// `retries` matters to network requests only.
void ServiceManager::Fetch(const std::string& address, TextStep step, int retries) {
    engine::Debug::Log("ServiceManager: requesting " + address);
    const std::string path = LocalPath(address);
    if (!path.empty()) {
        std::string text;
        std::error_code error;
        // The size is checked before reading so that an oversized file is not pulled into memory;
        // one of exactly MaxLocalFileBytes is still read.
        const auto size = std::filesystem::file_size(path, error);
        if (error) {
            engine::Debug::LogWarning("ServiceManager: " + address + " cannot be read: " + error.message());
        } else if (size > MaxLocalFileBytes) {
            engine::Debug::LogWarning("ServiceManager: " + address + " is larger than 1 MiB");
        } else {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Queued for OnUpdate instead of called here, so a step that fetches another local file
        // does not nest inside this call. After an error the text is empty and the step still
        // runs.
        localAnswers_.push_back({step, std::move(text)});
        return;
    }
    // The callback can run after this method has returned, so it holds a Ref and tests it before
    // touching the manager.
    engine::Ref<ServiceManager> self(this);
    const bool started = HttpAccessorManager::GetInstance()->StartRequestGet(
        address,
        ResponseDelegate([self, step, address](const std::string& text, bool success) {
            if (!self) return;
            if (!success) engine::Debug::LogWarning("ServiceManager: " + address + ": " + text);
            // A failure whatever its text (a time-out carries no failure marker).
            (self.get()->*step)(success ? text : std::string());
        }),
        FetchTimeoutMs, retries);
    if (!started) {
        engine::Debug::LogWarning("ServiceManager: the request for " + address + " was refused");
        // A refused request is answered with an empty text through the queue, so the chain moves
        // on to its fallback.
        localAnswers_.push_back({step, std::string()});
    }
}

void ServiceManager::OnUpdate(float) {
    // Compared with absolute time, so the frame-time argument is not needed. The due time is
    // cleared before the request goes out, so it fires once.
    if (secondRequestAt_ && engine::Time::time() >= *secondRequestAt_) {
        secondRequestAt_.reset();
        RequestUpdateControlSecond();
    }
    if (localAnswers_.empty()) return;
    // The queue is moved out first because a step may call Fetch, which appends to localAnswers_
    // and would invalidate the loop. Answers added by these steps wait for the next update.
    std::vector<LocalAnswer> answers = std::move(localAnswers_);
    localAnswers_.clear();
    for (const LocalAnswer& answer : answers) (this->*answer.step)(answer.text);
}

void ServiceManager::LoadSrvListUrl() { Fetch(ServiceConfAddress(), &ServiceManager::LoadSrvListUrlConfig, 0); }

void ServiceManager::LoadSrvListUrlConfig(const std::string& text) {
    if (IsFailureText(text))
        engine::Debug::LogWarning("ServiceManager: no service addresses from " + ServiceConfAddress());
    else if (auto record = ReadRecord<SrvListSetting>(text))
        State().addresses = *record;
    // Runs after a failure too: the addresses then stay as they were, and RequestUpdateControl
    // reports the error if they are empty.
    LoadADID();
}

void ServiceManager::LoadADID() {
    Fetch(runtime::Format(k::JoinFormat, SystemSwitchConfig::streamingAssetPath(), k::ADIDConfgFile),
          &ServiceManager::LoadADIDConfig, 0);
}

void ServiceManager::LoadADIDConfig(const std::string& text) {
    if (IsFailureText(text))
        engine::Debug::LogWarning("ServiceManager: no package identity");
    else if (auto record = ReadRecord<ADIDConfg>(text))
        State().identity = *record;
    // A missing identity does not stop the chain; the platform code keeps its former value.
    LoadResVersion();
}

void ServiceManager::LoadResVersion() {
    Fetch(runtime::Format(k::JoinFormat, SystemSwitchConfig::streamingAssetPath(), k::ResVersionFile),
          &ServiceManager::LoadResVersionConfig, 0);
}

void ServiceManager::LoadResVersionConfig(const std::string& text) {
    if (IsFailureText(text))
        engine::Debug::LogWarning("ServiceManager: no packaged version");
    else if (auto record = ReadRecord<ResVersion>(text))
        State().version = *record;
    // Says that the packaged reads are over, not that they succeeded. It is sent before the first
    // download is requested, so a listener hears 1 before any result of the downloads.
    SendCode(1);
    RequestUpdateControl();
}

// An empty update-control address ends the chain here, even if a server-list address is known.
void ServiceManager::RequestUpdateControl() {
    const std::string& address = State().addresses.m_UpdateControlUrl;
    if (address.empty()) {
        engine::Debug::LogWarning("ServiceManager: the update-control address is empty");
        // Start-up would otherwise wait for a code that never comes.
        engine::Debug::LogError("ServiceManager: no server list can be requested");
        LoadConfError(NoServerList);
        return;
    }
    // The cached path comes from the document about to be replaced, so DataPath has to work it out
    // again.
    dataPath_.clear();
    packedUpdateControlName_ = PackedName(address, packedUpdateControlName_);
    Fetch(address, &ServiceManager::OnUpdateControlResponse, 1);
}

void ServiceManager::OnUpdateControlResponse(const std::string& text) {
    if (LoadUpdateControl(text)) return;
    // The first failure only sets a due time, which OnUpdate watches; a failure at second 10 is
    // retried at 10 plus SecondRequestDelaySeconds.
    secondRequestAt_ = engine::Time::time() + SecondRequestDelaySeconds;
}

void ServiceManager::RequestUpdateControlSecond() {
    const std::string& address = State().addresses.m_UpdateControlUrl;
    if (address.empty()) {
        engine::Debug::LogWarning("ServiceManager: the update-control address is empty");
        return;
    }
    // This answer goes to a different step, which falls back to stored copies instead of
    // scheduling again, so there is no endless retry.
    Fetch(address, &ServiceManager::OnUpdateControlResponseSecond, 1);
}

// Tries the new download, then the stored copy, then the packaged file. Each success must return
// at once, since LoadUpdateControl has already requested the server list.
void ServiceManager::OnUpdateControlResponseSecond(const std::string& text) {
    if (LoadUpdateControl(text)) return;
    if (LoadUpdateControl(engine::PlayerPrefs::GetString(k::UpdateControlCacheKey))) return;
    Fetch(runtime::Format(k::JoinFormat, SystemSwitchConfig::streamingAssetPath(), packedUpdateControlName_),
          &ServiceManager::OnPackUpdateControlResponse, 0);
}

// Last source. The update control is not required for start-up, so the server list is requested
// even without it.
void ServiceManager::OnPackUpdateControlResponse(const std::string& text) {
    if (LoadUpdateControl(text)) return;
    engine::Debug::LogWarning("ServiceManager: no update-control document from any source");
    RequestServerList();
}

// On success this also moves the chain on to the server list, so callers must not request it
// themselves. A failure text leaves the current document in place, while one that does not parse
// clears it.
bool ServiceManager::LoadUpdateControl(const std::string& text) {
    if (IsFailureText(text)) return false;
    updateControl_ = UpdateControl::Load(text);
    if (!updateControl_) {
        engine::Debug::LogWarning("ServiceManager: update control does not load: " + text.substr(0, 256));
        return false;
    }
    // Stored only after it has loaded, so a broken download cannot overwrite the last copy that
    // worked.
    engine::PlayerPrefs::SetString(k::UpdateControlCacheKey, text);
    engine::PlayerPrefs::Save();
    engine::Debug::Log("ServiceManager: update control loaded (version " + std::to_string(ControlVersion()) + ")");
    RequestServerList();
    return true;
}

void ServiceManager::RequestServerList() {
    const std::string& address = State().addresses.m_SrvListUrl;
    if (address.empty()) {
        engine::Debug::LogWarning("ServiceManager: the server-list address is empty");
        engine::Debug::LogError("ServiceManager: no server list can be requested");
        LoadConfError(NoServerList);
        return;
    }
    // Set before the request because OnServerListResponse needs the name for its packaged
    // fallback.
    packedServerListName_ = PackedName(address, packedServerListName_);
    Fetch(address, &ServiceManager::OnServerListResponse, 1);
}

// Falls back to the stored copy and the packaged file straight away; unlike the update control,
// there is no delayed second request.
void ServiceManager::OnServerListResponse(const std::string& text) {
    if (LoadServerList(text)) return;
    if (LoadServerList(engine::PlayerPrefs::GetString(k::ServerListCacheKey))) return;
    Fetch(runtime::Format(k::JoinFormat, SystemSwitchConfig::streamingAssetPath(), packedServerListName_),
          &ServiceManager::OnPackServerListResponse, 0);
}

void ServiceManager::OnPackServerListResponse(const std::string& text) {
    if (LoadServerList(text)) return;
    engine::Debug::LogError("ServiceManager: no server list from any source");
    LoadConfError(NoServerList);
}

// ---- update-control getters ----

int ServiceManager::ControlVersion() const { return updateControl_ ? updateControl_->m_ListVersion : 0; }

int ServiceManager::ResVersionInt32() const {
    // -1 marks a missing document. Otherwise the version depends on the active gateway, so it can
    // change with the active server.
    if (!updateControl_) return -1;
    return updateControl_->GetDataVersionBygwId(PackResVersion().AppVersionInt(), ActiveGatewayID());
}

std::string ServiceManager::ResVersionString() const {
    return runtime::Format(k::ResVersionStringFormat, VersionInt2String(ResVersionInt32()));
}

std::string ServiceManager::news_addr() const {
    return updateControl_ ? updateControl_->GetNewsAddr(PackADIDConfg().m_PlatformCode) : std::string();
}

std::string ServiceManager::AppUpgradeAddr() const {
    return updateControl_ ? updateControl_->GetAppAddr(PackADIDConfg().m_PlatformCode) : std::string();
}

int ServiceManager::AppUpgradeSize() const {
    return updateControl_ ? updateControl_->GetAppSize(PackADIDConfg().m_PlatformCode) : 0;
}

int ServiceManager::AppUpgradeVersion() const {
    return updateControl_ ? updateControl_->GetAppUpgradeID(PackADIDConfg().m_PlatformCode) : 0;
}

int ServiceManager::AppForceUpgrade() const {
    // Without a document the answer is 3, not 0 as in the size and version getters.
    if (!updateControl_) return 3;
    return updateControl_->GetAppControl(PackADIDConfg().m_PlatformCode, PackResVersion().AppVersionInt());
}

// Without a record there is nothing to copy.
int ServiceManager::CopyRes() const {
    return updateControl_ ? updateControl_->GetCopyResCode(PackADIDConfg().m_PlatformCode) : 0;
}

// Worked out on first use from the packaged app version and the active gateway, 0 before a server
// list exists, and then kept. Whatever changes these inputs must clear dataPath_, as
// set_ActiveServerID does. An empty result is not kept but asked for again next time.
std::string ServiceManager::DataPath() {
    const int gatewayId = serverList_ ? serverList_->ActiveGatewayId() : 0;
    if (!updateControl_) return {};
    if (dataPath_.empty()) dataPath_ = updateControl_->GetDataAddr(PackResVersion().AppVersionInt(), gatewayId);
    return dataPath_;
}

bool ServiceManager::DownloadLowOnly() const { return updateControl_ && updateControl_->m_DownloadLow; }

// ---- server list ----

bool ServiceManager::LoadServerList(const std::string& text) {
    if (IsFailureText(text)) return false;
    // The old list is dropped here, even if the new text does not load, so raw zone and server
    // pointers from the getters must not be kept across a load.
    serverList_ = ServerZoneList::Load(text);
    if (!serverList_) return false;
    // Saved with the active server below, in one write of the store: both
    // changes land together, and the store (mostly this text) is written once.
    engine::PlayerPrefs::SetString(k::ServerListCacheKey, text);
    serverList_->CheckLoginAddrs();
    // Hidden zones go before the my-servers and recommended zones are filled, so that those are
    // built from the zones that remain.
    UpdateZoneList();
    LoadCharsData();
    // LoadCharsData refills these zones only when a stored list reads; this call covers its early
    // exits, such as no stored account.
    UpdateMyServers();
    serverList_->UpdateRecommendedServers();
    // Comes after the recommended zones are filled because a stored id of 0 picks the first
    // recommended server. Its Save also writes the list text set above.
    set_ActiveServerID(engine::PlayerPrefs::GetInt(k::ActiveServerKey, 0));
    engine::Debug::Log("ServiceManager: server list loaded, active server " + std::to_string(ActiveServerID()));
    // Sent last, so the listener finds the zones and the active server already in place.
    SendCode(0);
    return true;
}

int ServiceManager::ActiveServerID() const { return serverList_ ? serverList_->ActiveSrvId() : 0; }

// An id of 0 asks for a default: the first server of a recommended, then normal, then check zone.
// If no recommended zone has one and the first normal server is 12, then 12 is made active and
// stored. With no server at all the id stays 0. Without a list nothing changes.
void ServiceManager::set_ActiveServerID(int id) {
    if (!serverList_) return;
    // The data path depends on the active gateway, which may change with the server.
    dataPath_.clear();
    if (id == 0) {
        for (int type : {RecommendedZone, NormalZone, CheckZone}) {
            if (ServerInfo* first = serverList_->GetFirstServerByZoneType(type)) {
                id = first->ServerId();
                break;
            }
        }
    }
    serverList_->SetActiveServer(id);
    engine::PlayerPrefs::SetInt(k::ActiveServerKey, id);
    engine::PlayerPrefs::Save();
}

std::string ServiceManager::ActiveServerName() const { return serverList_ ? serverList_->ActiveSrvName() : std::string(); }
std::string ServiceManager::ActiveLoginAddr() const { return serverList_ ? serverList_->ActiveLoginAddr() : std::string(); }
int ServiceManager::ActiveShardID() const { return serverList_ ? serverList_->ActiveShardID() : 0; }

int ServiceManager::ActiveGatewayID() const {
    if (!serverList_) {
        engine::Debug::Log("ServiceManager: no server list yet, gateway 0");
        return 0;
    }
    return serverList_->ActiveGatewayId();
}

ServerInfo* ServiceManager::GetFirstServerByZoneType(int type) const {
    return serverList_ ? serverList_->GetFirstServerByZoneType(type) : nullptr;
}

// Keeps the document order but leaves out my-servers zones, so positions in this result can differ
// from those in m_ZoneList. The pointers belong to the server list.
std::vector<ZoneInfo*> ServiceManager::GetZoneInfoList() const {
    std::vector<ZoneInfo*> zones;
    if (!serverList_) return zones;
    for (const auto& zone : serverList_->m_ZoneList)
        if (zone && zone->ZoneType() != MyServersZone) zones.push_back(zone.get());
    return zones;
}

// The search does not stop at the first hit: if several zones hold the id, the match from the last
// one is returned.
ServerInfo* ServiceManager::GetServerInfoByServerId(int id) const {
    ServerInfo* found = nullptr;
    for (ZoneInfo* zone : GetZoneInfoList())
        if (ServerInfo* server = zone->GetServerBySrvId(id)) found = server;
    return found;
}

ServerInfo* ServiceManager::GetServerInfoByGatewayId(int gatewayId) const {
    // Compared as text, so gateway 7 matches "7" but not "07".
    const std::string text = std::to_string(gatewayId);
    ServerInfo* found = nullptr;
    for (ZoneInfo* zone : GetZoneInfoList()) {
        for (const auto& server : *zone->m_ServerInfo) {
            if (server && server->m_GatewayId == text) {
                found = server.get();
                // Leaves only this zone's loop; a match in a later zone still replaces this one.
                break;
            }
        }
    }
    return found;
}

// The index counts in GetZoneInfoList, not in m_ZoneList. 0 means either the first zone or that no
// zone has id 2.
int ServiceManager::GetRecommondIndex() const {
    const auto zones = GetZoneInfoList();
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i]->ZoneId() == 2) return static_cast<int>(i);
    return 0;
}

void ServiceManager::UpdateZoneList() {
    // Hiding needs both documents, which is why the chain loads the update control before the
    // server list.
    if (!serverList_ || !updateControl_) return;
    serverList_->UpdateZoneList(
        updateControl_->HideZoneTypeByCV(PackADIDConfg().m_PlatformCode, PackResVersion().AppVersionInt()));
}

void ServiceManager::UpdateRecommendedServers() {
    if (serverList_) serverList_->UpdateRecommendedServers();
}

void ServiceManager::UpdateMyServers() {
    if (!serverList_) return;
    auto ids = GetHaveCharSerId();
    serverList_->UpdateMyServers(ids.get());
}

// Hands out the shared vector itself, so changes made through it reach this manager but neither
// refill the my-servers zones nor get saved.
std::shared_ptr<std::vector<MyServerInfo>> ServiceManager::MyServerList() const { return charSrvs_.list; }

// A null list keeps the current one but still saves it. SetMyCharSerList differs on both points:
// it ignores null and does not save.
void ServiceManager::SetMyServerList(std::shared_ptr<std::vector<MyServerInfo>> list) {
    if (list) {
        charSrvs_.list = std::move(list);
        UpdateMyServers();
    }
    SaveMyServerCharsData();
}

void ServiceManager::SetMyCharSerList(std::shared_ptr<std::vector<MyServerInfo>> list) {
    if (!list) return;
    charSrvs_.list = std::move(list);
    UpdateMyServers();
}

void ServiceManager::SaveMyServerCharsData() {
    // Stored per account as URL-escaped JSON, which LoadCharsData reverses with UrlUnescape; both
    // sides must change together.
    engine::PlayerPrefs::SetString(k::MyServerKeyPrefix + currentAccount_, UrlEscape(charSrvs_.ToJson()));
    engine::PlayerPrefs::Save();
}

void ServiceManager::LoadCharsData() {
    if (!charSrvs_.list) return;
    // Emptied before the early exits, so another account's entries do not linger. The vector is
    // cleared in place, and anyone sharing it sees it emptied.
    charSrvs_.list->clear();
    if (!engine::PlayerPrefs::HasKey(k::CurrentAccountKey)) return;
    currentAccount_ = engine::PlayerPrefs::GetString(k::CurrentAccountKey);
    const std::string text = UrlUnescape(engine::PlayerPrefs::GetString(k::MyServerKeyPrefix + currentAccount_));
    if (text.empty()) return;
    if (auto record = CharSrvs::FromJson(text)) {
        charSrvs_ = std::move(*record);
        UpdateMyServers();
    } else {
        engine::Debug::LogWarning("ServiceManager: the stored my-server list of \"" + currentAccount_ + "\" does not read");
    }
}

// Null means there is no list, an empty vector a list without entries. The numbers become texts
// because the zones are matched by id text.
std::unique_ptr<std::vector<std::string>> ServiceManager::GetHaveCharSerId() const {
    if (!charSrvs_.list) return nullptr;
    auto ids = std::make_unique<std::vector<std::string>>();
    for (const MyServerInfo& info : *charSrvs_.list) ids->push_back(std::to_string(info.srv_id));
    return ids;
}

// ---- the server list as a record ----

namespace {

// Field `number` as length-delimited bytes (a text or a nested record); an
// empty text is left out, a nested record never.
void PutBytes(std::string& out, int number, const std::string& bytes, bool always = false) {
    if (bytes.empty() && !always) return;
    google::protobuf::io::StringOutputStream stream(&out);
    // Destroyed before `stream`, which hands the unused buffer space back; `out` has its right
    // length only once both are gone.
    google::protobuf::io::CodedOutputStream coded(&stream);
    // The tag is the field number shifted left by three, with wire type 2 in the low bits. Field 1
    // holding "12" becomes the bytes 0x0A, 0x02, '1', '2'.
    coded.WriteTag(static_cast<std::uint32_t>(number) << 3 | 2u);
    coded.WriteVarint32(static_cast<std::uint32_t>(bytes.size()));
    coded.WriteRaw(bytes.data(), static_cast<int>(bytes.size()));
}

std::string ServerRecord(const ServerInfo& server) {
    std::string out;
    int number = 0;
    // The position in this list is the field number, and it advances for empty texts too: the
    // login address is field 6 whatever comes before it. Reordering the list would change the
    // format.
    for (const std::string* text : {&server.m_ServerId, &server.m_GatewayId, &server.m_ShardId, &server.m_SrvState,
                                    &server.m_SrvName, &server.m_LoginAddr, &server.m_NewsAddr, &server.m_GameID})
        PutBytes(out, ++number, *text);
    return out;
}

std::string ZoneRecord(const ZoneInfo& zone) {
    std::string out;
    PutBytes(out, 1, zone.m_ZoneId);
    PutBytes(out, 2, zone.m_ZoneName);
    PutBytes(out, 3, zone.m_ZoneType);
    // Each server is encoded in full first because its length precedes its bytes. One whose texts
    // are all empty is still written, with length 0, so it keeps its place.
    for (const auto& server : *zone.m_ServerInfo)
        if (server) PutBytes(out, 4, ServerRecord(*server), true);
    return out;
}

}  // namespace

// No value means that no list is loaded, which differs from an empty record.
std::optional<std::string> ServiceManager::GetServerListInfoBytes() const {
    if (!serverList_) return std::nullopt;
    const ServerZoneList& list = *serverList_;
    std::string out;
    PutBytes(out, 1, list.m_ListVersion);
    PutBytes(out, 2, list.m_RandomCount);
    PutBytes(out, 3, list.m_AllSrvClosed);
    PutBytes(out, 4, list.m_LoginAddr);
    PutBytes(out, 5, list.m_CloudDataAddr);
    for (const auto& zone : list.m_ZoneList)
        if (zone) PutBytes(out, 6, ZoneRecord(*zone), true);
    // Only the active server's id is written, as the server itself is looked up in the zones by
    // readers that need more than the id.
    if (const ServerInfo* active = list.ActiveServer()) PutBytes(out, 7, active->m_ServerId);
    return out;
}

}  // namespace zt
