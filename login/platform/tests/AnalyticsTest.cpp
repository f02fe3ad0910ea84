/*
 * Tests BIManager by what it sends to a scripted native facade. Each test calls tracking
 * operations and then reads the recorded RvTrackEvent calls, where argument 0 is the event type
 * and argument 1 its value text. The tests cover the type and member order of the events, the
 * value builder's handling of repeated keys, the rule for pass results and texts that are sent
 * unchanged.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "login/platform/BIManager.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"

namespace {

using zt::BIManager;

class AnalyticsTest : public zt::testing::DataRootTest {
protected:
    static BIManager* bi() { return BIManager::GetInstance(); }
    // The members of the last event, in order.
    std::vector<std::string> LastKeys() const {
        std::vector<std::string> keys;
        // The ordered form keeps members as they stand in the text. Plain nlohmann::json sorts its
        // keys, and the order could then not be tested.
        const auto json = nlohmann::ordered_json::parse(LastValue());
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        return keys;
    }
    // At least one event must have been sent, since back() needs an element. The text is returned
    // as a copy, so it does not depend on the list of calls it came from.
    std::string LastType() const { return native.CallsTo("RvTrackEvent").back().arguments.at(0); }
    std::string LastValue() const { return native.CallsTo("RvTrackEvent").back().arguments.at(1); }
    size_t Sent() const { return native.CallsTo("RvTrackEvent").size(); }

    zt::testing::ScriptedNativeFacade native;
};

TEST_F(AnalyticsTest, EachTrackingOperationSendsItsTypeAndMembersInOrder) {
    using Keys = std::vector<std::string>;
    // Creating a role and entering the game both begin with these six members, and each adds its
    // own after them.
    const Keys role = {"rv_track_server_id",   "rv_track_server_name",      "rv_track_role_id",
                       "rv_track_role_name",   "rv_track_role_level",       "rv_track_role_create_time"};
    const Keys product = {"rv_track_money_amount", "rv_track_product_name", "rv_track_product_id"};
    const Keys keys123 = {"rv_track_key1", "rv_track_key2", "rv_track_key3"};
    // The first list is taken by value, so role and keys123 stay as they are for the next case.
    auto concat = [](Keys a, const Keys& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        std::function<void()> track;
        std::string type;
        Keys keys;
    };
    // The order of the cases matters: TrackEnterPass(4) has to run before TrackOutPass(4), because
    // a result is sent only for the pass entered last. Empty arguments still count as members, so
    // TrackLoginSuccess with two empty texts must send all four keys.
    const Case cases[] = {
        {[] { bi()->EventTrack(2, 0, "x"); }, "rv_sdk_fixed_event",
         {"rv_track_event_pid", "rv_track_event_gid", "rv_track_event_desc"}},
        {[] { bi()->TrackInit("1001", "app", "linux", "ad"); }, "rv_sdk_active",
         {"rv_track_game_id", "rv_track_app_id", "rv_track_channel_id", "rv_track_ad_id", "rv_track_platform",
          "rv_track_gpu_memory_size", "rv_track_gpu_version", "rv_track_gpu_model"}},
        {[] { bi()->TrackLoginSuccess("7", "name", "", ""); }, "rv_sdk_login_success",
         {"rv_track_passport_id", "rv_track_passport_name", "rv_track_passport_type", "rv_track_passport_balance"}},
        {[] { bi()->TrackLoginFail(-11459); }, "rv_sdk_login_failure", {"rv_track_error_code"}},
        {[] { bi()->TrackLoginOut("1", "2", "3"); }, "rv_sdk_logout",
         {"rv_track_money1", "rv_track_money2", "rv_track_exprience"}},
        {[] { bi()->TrackCreateRole("11", "S", "5", "R", "1", "t", "f", "1", "2"); }, "rv_sdk_create_role",
         concat(role, {"rv_track_role_fashion", "rv_track_role_gender", "rv_track_role_career"})},
        {[] { bi()->TrackEnterGame("11", "S", "5", "R", "1", "t", "0", "1", "2", "f", ""); }, "rv_sdk_enter_game",
         concat(role, {"rv_track_role_balance", "rv_track_role_gender", "rv_track_role_career",
                       "rv_track_role_fashion", "rv_track_role_extra"})},
        {[] { bi()->TrackRoleLevelUp("9", "", "", ""); }, "rv_sdk_role_upgrade",
         {"rv_track_role_level", "rv_track_role_balance", "rv_track_role_faction", "rv_track_role_union"}},
        {[] { bi()->TrackPaySuccess("6", "gold", "p1"); }, "rv_sdk_purchase_success", product},
        {[] { bi()->TrackPayFail("6", "gold", "p1"); }, "rv_sdk_purchase_failure", product},
        {[] { bi()->TrackPayCancel("6", "gold", "p1"); }, "rv_sdk_puchase_cancel", product},
        {[] { bi()->TrackEnterPass(4, "a", "b", "c"); }, "rv_sdk_pass_enter",
         concat({"rv_track_enter_time", "rv_track_pass_id"}, keys123)},
        {[] { bi()->TrackOutPass(4, "a", "b", "c"); }, "rv_sdk_pass_result",
         concat(concat({"rv_track_result_time", "rv_track_enter_time", "rv_track_pass_id"}, keys123),
                {"rv_track_result_id"})},
        {[] { bi()->TrackActivity("a1", "op", "t1", "t2", "t3", "a", "b", "c"); }, "rv_sdk_activity",
         concat({"rv_track_product_activity_time", "rv_track_product_activity_id", "rv_track_product_activity_type1",
                 "rv_track_product_activity_type2", "rv_track_product_activity_type3", "rv_track_operation_type"},
                keys123)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The facade keeps the events of earlier cases, so each case is measured by the increase.
        const size_t before = Sent();
        c.track();
        // Stops the test here if nothing was sent; the checks below would otherwise read the event
        // of the case before.
        ASSERT_EQ(Sent(), before + 1);
        EXPECT_EQ(LastType(), c.type);
        // Comparing whole lists catches a missing, extra or moved member.
        EXPECT_EQ(LastKeys(), c.keys);
    }
    // The loop checks only keys, so this one compares the full text. The numbers 50001 and 50000
    // must appear as quoted strings.
    bi()->EventTrack(50001, 50000, "payment");
    EXPECT_EQ(LastValue(), R"({"rv_track_event_pid":"50001","rv_track_event_gid":"50000","rv_track_event_desc":"payment"})");
}

TEST_F(AnalyticsTest, ValueBuilderKeepsTheFirstValueOfAKey) {
    zt::eventValue value;
    // The third call repeats b, so its 3 is dropped and b stays 1. The result also keeps b before
    // a, which shows that members follow the order of insertion and not the alphabet.
    value.PushMessage("b", "1").PushMessage("a", "2").PushMessage("b", "3");
    EXPECT_EQ(value.ToString(), R"({"b":"1","a":"2"})");
}

TEST_F(AnalyticsTest, PassResultOnlyForTheLastEnteredPass) {
    bi()->TrackEnterPass(4, "", "", "");
    // The time is sent as text and is turned back into a number, to be compared with the one in
    // the pass result.
    const double entered = std::stod(nlohmann::json::parse(LastValue())["rv_track_enter_time"].get<std::string>());
    const size_t afterEnter = Sent();
    // Pass 4 is the stored one, so results for 0 and 5 must send nothing.
    bi()->TrackOutPass(0, "", "", "");
    bi()->TrackOutPass(5, "", "", "");
    EXPECT_EQ(Sent(), afterEnter);
    // Two results for the same pass give two events, so sending one must not clear the stored
    // pass.
    bi()->TrackOutPass(4, "", "", "");
    bi()->TrackOutPass(4, "", "", "");
    EXPECT_EQ(Sent(), afterEnter + 2) << "the stored pass is kept";
    // The result repeats the time taken on entry, not the time of the result.
    EXPECT_DOUBLE_EQ(std::stod(nlohmann::json::parse(LastValue())["rv_track_enter_time"].get<std::string>()), entered);
}

TEST_F(AnalyticsTest, LoginCancelAndQuitSendTheirTextsAsGiven) {
    // Text that is not valid JSON shows that the value is neither parsed nor wrapped on its way.
    bi()->TrackLoginCancel("not json {");
    EXPECT_EQ(LastType(), "rv_sdk_login_cancel");
    EXPECT_EQ(LastValue(), "not json {");
    // Quitting takes no arguments and reports a logout with the text 0 for all three members.
    bi()->OnApplicationQuit();
    EXPECT_EQ(LastType(), "rv_sdk_logout");
    EXPECT_EQ(LastValue(), R"({"rv_track_money1":"0","rv_track_money2":"0","rv_track_exprience":"0"})");
}

}  // namespace
