/*
 * Turns a device fix into an address and tells the game server to store or forget it, in separate
 * steps. StartUpGPS leads through GetGPSFinish and RequestAddress to ReadAnswer, which keeps the
 * answer and raises LocatedEvent; nothing goes to the server until SaveGPSInfo runs and acts on
 * pendingAction_. Fix and lookup are each stamped with the session they were asked in, and results
 * from an ended session are dropped. The server's replies then change the player's own record and
 * raise LbsInfoChangedEvent.
 */
#include "login/location/LBSManager.h"

#include <exception>
#include <utility>

#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "net/HttpAccessorManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/scene_world.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// Null while there is no user entity, so callers must check. This one gives the writable record
// for the server's replies; OwnData is the read-only counterpart for queries.
pb::PBEntity* OwnRecord() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_pbEntity() : nullptr;
}

const pb::PBPlayerMainData* OwnData() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_PlayerData() : nullptr;
}

void Raise(int eventId) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, false, 0.0f); }

void Prompt(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code); }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again. The placeholder must not be empty: find would match at every position
    // and the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void LBSManager::SetGeocoder(std::string addressTemplate, std::string accessKey) {
    addressTemplate_ = std::move(addressTemplate);
    accessKey_ = std::move(accessKey);
}

void LBSManager::StartUpGPS() {
    pendingAction_ = Report;
    // Stamped before the request, since GetGPSFinish compares this value with the session current
    // when the fix arrives.
    gpsSession_ = GameSession::Current();
    GetGPS::get_Instance()->StartUpGPS(ZT_DELEGATE(this, &LBSManager::GetGPSFinish));
}

void LBSManager::GetGPSFinish(GPSStatus status, const std::string& text) {
    // A fix may take twenty seconds; one asked for before the way back to
    // login shows no prompt and asks the geocoder nothing.
    if (gpsSession_ != GameSession::Current()) return;
    switch (status) {
        case GPSStatus::Located:
            // The player's coordinates: debug builds only.
            if (engine::Debug::isDebugBuild()) engine::Debug::Log("LBSManager: located at " + text);
            Prompt(LocatingCode);
            // Must be set before RequestAddress, which writes it into the URL. Passing false means
            // the answer is kept and announced, but reported only once SaveGPSInfo is called.
            fixText_ = text;
            RequestAddress(false);
            break;
        case GPSStatus::NotEnabled:
            engine::Debug::Log("LBSManager: location services are not enabled");
            Prompt(NotEnabledCode);
            break;
        case GPSStatus::TimedOut:
            engine::Debug::Log("LBSManager: no fix in time");
            Prompt(TimedOutCode);
            break;
        case GPSStatus::Failed:
            engine::Debug::Log("LBSManager: the location service failed");
            Prompt(FailedCode);
            break;
    }
}

void LBSManager::RequestAddress(bool thenSave) {
    if (addressTemplate_.empty()) {
        engine::Debug::LogWarning("LBSManager: no geocoding service is configured");
        return;
    }
    // Works on a copy, so the template keeps its placeholders for the next lookup.
    std::string url = addressTemplate_;
    ReplaceAll(url, "{location}", fixText_);
    ReplaceAll(url, "{key}", accessKey_);
    ResponseDelegate answer = thenSave ? ZT_DELEGATE(this, &LBSManager::GMOnGetLocationResponse)
                                       : ZT_DELEGATE(this, &LBSManager::OnGetLocationResponse);
    // Stamped only when the pool takes it: a refusal (the ended session's
    // request to the service still loading) must not pass that one's answer.
    if (HttpAccessorManager::GetInstance()->StartRequestGet(url, answer, GeocodingTimeoutMs, 0)) {
        addressSession_ = GameSession::Current();
        addressUrl_ = std::move(url);
    }
}

void LBSManager::EndSession() {
    // Loading, it would hold the geocoder's address, and every address
    // without a query, for up to thirty seconds.
    if (!addressUrl_.empty()) HttpAccessorManager::GetInstance()->Cancel(addressUrl_);
    addressUrl_.clear();
}

bool LBSManager::ReadAnswer(const std::string& answer, bool success) {
    // The pooled request outlives the way back to login: an address asked
    // for before it is neither kept for the next role nor reported.
    if (addressSession_ != GameSession::Current()) {
        engine::Debug::LogWarning("LBSManager: an address asked for before the way back to login is dropped");
        return false;
    }
    if (!success || answer.empty()) {
        engine::Debug::LogWarning("LBSManager: the geocoding request failed");
        return false;
    }
    try {
        // Stored before the checks below, so an answer with a result but no address component
        // still serves SaveGPSInfo although this method returns false. If Read throws, the
        // assignment does not happen and the previous answer stays.
        lastAnswer_ = LocationInfo::Read(answer);
        const LocationInfo& info = *lastAnswer_;
        if (info.status != 0 || !info.result) return false;
        // Thrown so that the handler below logs it; a non-zero status or a missing result returns
        // without a log entry.
        if (!info.result->addressComponent) throw std::runtime_error("the answer has no address component");
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(LocatedEvent, false, 0.0f,
                                                                          info.result->addressComponent->city);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("LBSManager: the geocoding answer cannot be read: ") + error.what());
        return false;
    }
}

void LBSManager::OnGetLocationResponse(const std::string& answer, bool success) { ReadAnswer(answer, success); }

// Takes the fix as text in place of asking the device, and reports as soon as the address has been
// read, without a separate save.
void LBSManager::GMStartUpGPS(const std::string& fixText) {
    pendingAction_ = Report;
    fixText_ = fixText;
    RequestAddress(true);
}

void LBSManager::GMOnGetLocationResponse(const std::string& answer, bool success) {
    // Saving after a failed read would report whatever older answer lastAnswer_ still holds.
    if (ReadAnswer(answer, success)) SaveGPSInfo();
}

// Sends what pendingAction_ asks for: a clear request, a report, or nothing for None. It resets no
// state, so a second call sends again until ResetData or another action intervenes.
void LBSManager::SaveGPSInfo() {
    if (pendingAction_ == ClearInfo) {
        EntityMsgHandler::ClearLBSInfoRequest();
        return;
    }
    if (pendingAction_ != Report) return;
    // After Clear both are empty and nothing is sent. Before the first Clear, lastAnswer_ holds
    // the initial record, so a fix without any answer passes and reports coordinates 0 and the
    // codes "-1".
    if (fixText_.empty() || !lastAnswer_ || !lastAnswer_->result) return;
    const DetailResult& result = *lastAnswer_->result;
    pb::PBMsgC2SLbsInfoReportRequest request;
    pb::PBLbsInfo* info = request.mutable_lbs_info();
    info->set_lbs_api_code(lbsApiCode_);
    if (result.location) {
        info->set_lng(static_cast<float>(result.location->lng));
        info->set_lat(static_cast<float>(result.location->lat));
    }
    // Without a component these fields stay unset in the message, which differs from sending them
    // as empty texts.
    if (const auto& component = result.addressComponent) {
        info->set_country_name(component->country);
        info->set_country_code(std::to_string(component->country_code));
        info->set_province(component->province);
        info->set_city(component->city);
        info->set_district(component->district);
        info->set_street(component->street);
        info->set_postcode(component->postcode);
    }
    info->set_city_code(std::to_string(result.cityCode));
    info->set_address(result.formatted_address);
    EntityMsgHandler::SendLBSInfoRequest(&request);
}

// Sends nothing by itself: it drops the fix and the answer and marks the clear, which SaveGPSInfo
// then requests.
void LBSManager::ClearGPSInfo() {
    pendingAction_ = ClearInfo;
    Clear();
}

void LBSManager::ResetData() {
    pendingAction_ = None;
    Clear();
}

// Leaves pendingAction_ alone, so ClearGPSInfo and ResetData can set it before calling here. The
// answer becomes none, not the initial empty record.
void LBSManager::Clear() {
    fixText_.clear();
    lastAnswer_.reset();
}

void LBSManager::UpdateLBSInfoResult(const pb::PBLbsInfo& info) {
    // The has_ check comes first because mutable_player_main_data would create the main data where
    // there is none. The event is raised either way.
    if (pb::PBEntity* own = OwnRecord(); own && own->has_player_main_data())
        *own->mutable_player_main_data()->mutable_lbs_info() = info;
    Raise(LbsInfoChangedEvent);
}

void LBSManager::ClearLBSInfoResult() {
    if (pb::PBEntity* own = OwnRecord(); own && own->has_player_main_data())
        own->mutable_player_main_data()->clear_lbs_info();
    Raise(LbsInfoChangedEvent);
}

bool LBSManager::get_IsLBSInfo() const {
    const pb::PBPlayerMainData* own = OwnData();
    return own && own->has_lbs_info();
}

bool LBSManager::IsSameLocation(const std::string& city) const {
    const pb::PBPlayerMainData* own = OwnData();
    // An unset city reads as an empty text in protobuf, so without the first test an empty
    // argument would match it. The comparison is case-sensitive.
    return !city.empty() && own && own->has_lbs_info() && own->lbs_info().city() == city;
}

}  // namespace zt
