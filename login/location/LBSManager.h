#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "login/location/GetGPS.h"
#include "login/location/LocationInfo.h"
#include "protocol/records/player.pb.h"

namespace zt {

// The player's published city and address: one fix of the device's location
// (GetGPS) is turned into an address by a reverse-geocoding web service and
// reported to the game server (608), or the server is asked to forget it
// (610); the server's answers (609, 611) update the player's own copy.
// Chat, friends and the role information ask whether the player has a
// location and whether a city is the player's.
class LBSManager : public Singleton<LBSManager> {
public:
    static constexpr int LocatedEvent = 10028;      // the city of the answer
    static constexpr int LbsInfoChangedEvent = 10029;
    static constexpr int LocatingCode = -51010;
    static constexpr int NotEnabledCode = -51011;
    static constexpr int TimedOutCode = -51012;
    static constexpr int FailedCode = -51013;
    static constexpr int GeocodingTimeoutMs = 30000;
    enum PendingAction { None = 0, Report = 1, ClearInfo = 2 };

    // The geocoding service: an address with "{location}" (the fix as
    // "latitude,longitude") and "{key}" (the access key) in it. Both are
    // settings; without an address nothing is requested.
    void SetGeocoder(std::string addressTemplate, std::string accessKey);
    const std::string& geocoderAddress() const { return addressTemplate_; }

    void StartUpGPS();
    void GetGPSFinish(GPSStatus status, const std::string& text);
    void OnGetLocationResponse(const std::string& answer, bool success);
    void GMStartUpGPS(const std::string& fixText);
    void GMOnGetLocationResponse(const std::string& answer, bool success);
    void SaveGPSInfo();
    void ClearGPSInfo();
    void ResetData();

    void UpdateLBSInfoResult(const pb::PBLbsInfo& info);
    void ClearLBSInfoResult();
    // The player's main data holds location information.
    bool get_IsLBSInfo() const;
    // The city is not empty and equals the player's own city.
    bool IsSameLocation(const std::string& city) const;

    void Clear() override;
    // The way back to login: the address lookup under way is the ended
    // session's (its answer is dropped) and would refuse the next one.
    void EndSession();

    const std::string& fixText() const { return fixText_; }
    int pendingAction() const { return pendingAction_; }
    const std::optional<LocationInfo>& lastAnswer() const { return lastAnswer_; }

private:
    void RequestAddress(bool thenSave);
    // Reads the answer into the last answer; true when it raised the event.
    bool ReadAnswer(const std::string& answer, bool success);

    std::string fixText_;
    int lbsApiCode_ = 1;
    int pendingAction_ = None;
    // The sessions the device's fix and the address lookup were asked in.
    int gpsSession_ = 0;
    int addressSession_ = 0;
    // The address of the last lookup the pool took.
    std::string addressUrl_;
    std::optional<LocationInfo> lastAnswer_ = LocationInfo{};
    std::string addressTemplate_;
    std::string accessKey_;
};

}  // namespace zt
