/*
 * Supplies the data and server answers for location tests: a reminder configuration encoded as row
 * messages, a geocoder's JSON answer, its address template, and the replies to location reports
 * and clears. The first three are plain functions of their arguments. LbsServerScript instead
 * reads its result codes when a request arrives, so a test can change the outcome between
 * requests.
 */
#include "testing/LocationFixture.h"

#include <nlohmann/json.hpp>

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Each reminder becomes one entry under field 10, in the order given. An empty vector still yields
// a valid object that holds only the name in field 1.
ConfigObject LocalNotificationObject(const std::vector<NotificationSpec>& reminders) {
    RowMessage conf;
    conf.String(1, "LocalNotificationConfig");
    for (const NotificationSpec& r : reminders) {
        RowMessage row;
        row.Int32(1, r.id)
            .Int32(2, r.type)
            .Int32(3, r.repeatInterval)
            .Int32(4, r.day)
            .Int32(5, r.week)
            .Int32(6, r.hour)
            .Int32(7, r.minute)
            .Int32(8, r.msgType)
            .String(9, r.text);
        conf.Message(10, row);
    }
    return {"LocalNotificationConfig", "ConfLocalNotificationConfig", conf.bytes()};
}

// The ordered JSON type keeps the keys in the order written here. The result object is present
// whatever the status, so a failing status still comes with a location and an address.
std::string GeocodeAnswer(const GeocodeSpec& spec) {
    nlohmann::ordered_json result = {
        {"location", {{"lng", spec.lng}, {"lat", spec.lat}}},
        {"formatted_address", spec.address},
        {"business", ""},
        {"pois", nlohmann::json::array()},
        {"roads", nlohmann::json::array()},
        {"regions", nlohmann::json::array()},
        {"description", ""},
        {"city_code", spec.cityCode},
    };
    // Without the component the key is missing altogether, not null or empty.
    if (spec.withComponent)
        result["address_component"] = {{"country", spec.country},   {"country_code", spec.countryCode},
                                       {"province", spec.province}, {"city", spec.city},
                                       {"district", spec.district}, {"town", ""},
                                       {"postcode", spec.postcode}, {"street", spec.street},
                                       {"street_number", "1"},      {"direction", ""},
                                       {"distance", ""}};
    return nlohmann::ordered_json{{"status", spec.status}, {"result", result}}.dump();
}

std::string GeocoderTemplate(const LoopbackHttpServer& server) {
    // The braces stay in the returned text as placeholders for the caller to replace.
    return server.Url("/geocode?location={location}&key={key}");
}

void LbsServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    // Both responders capture this script, so it must outlive the server's use of them.
    server.AnswerRequest(pb::ID_SCENE_C2S_LBS_INFO_REPORT_REQUEST, [this](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SLbsInfoReportRequest request;
        request.ParseFromString(frame.body);
        std::lock_guard guard(lock_);
        pb::PBMsgC2SLbsInfoReportResponse response;
        response.set_ret_code(reportCode);
        if (reportCode == 0) *response.mutable_lbs_info() = request.lbs_info();
        return Out{{pb::ID_SCENE_C2S_LBS_INFO_REPORT_RESPONSE, response.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_SCENE_C2S_LBS_INFO_CLEAR_REQUEST, [this](const FakeGameServer::ReceivedFrame&) {
        std::lock_guard guard(lock_);
        pb::PBMsgC2SLbsInfoClearResponse response;
        response.set_ret_code(clearCode);
        return Out{{pb::ID_SCENE_C2S_LBS_INFO_CLEAR_RESPONSE, response.SerializeAsString()}};
    });
}

}  // namespace zt::testing
