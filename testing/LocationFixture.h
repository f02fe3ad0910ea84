#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"
#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// One reminder of the local-notification configuration "LocalNotificationConfig".
struct NotificationSpec {
    std::int32_t id = 0, type = 0, repeatInterval = 0, day = 0, week = 0, hour = 0, minute = 0, msgType = 0;
    std::string text{};
};
ConfigObject LocalNotificationObject(const std::vector<NotificationSpec>& reminders);

// A reverse-geocoding answer in the JSON the location manager reads.
struct GeocodeSpec {
    int status = 0;
    double lng = 121.5, lat = 31.25;
    std::string address = "1 Harbour Road";
    std::string country = "Country", province = "Province", city = "Harbour City", district = "East",
                street = "Harbour Road", postcode = "200000";
    int countryCode = 86, cityCode = 289;
    bool withComponent = true;
};
std::string GeocodeAnswer(const GeocodeSpec& spec);
// The geocoder's address template on `server` (path "/geocode"), with the
// fix and the key in its query.
std::string GeocoderTemplate(const LoopbackHttpServer& server);

// The location side of a loopback game server: 608 (report) answered by 609
// with `reportCode` and, when 0, the reported record; 610 (clear) by 611
// with `clearCode`.
class LbsServerScript {
public:
    std::int32_t reportCode = 0, clearCode = 0;
    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
};

}  // namespace zt::testing
