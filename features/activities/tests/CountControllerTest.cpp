/*
 * Feeds counter lists to a CountController and reads them back, first by calling it directly and
 * then through messages delivered over a connection. Counts turns plain rows into the one message
 * type that the full list and the updates share, and Seen flattens look-ups by id into a string,
 * so a whole case compares in a single check. The direct test makes a new controller for each
 * case. The connected test goes through the shared singleton, so its deliveries build on one
 * another and must keep their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/activities/CountController.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "protocol/enums/task.pb.h"
#include "protocol/ids/scene.pb.h"

// The player's counters: the full list, updates matched by type, look-ups.
namespace zt {
namespace {

struct Entry {
    int type, id, max, times;
};

// Row order is kept, which matters because a look-up by type answers the first match.
pb::PBS2CRoleCountNofity Counts(const std::vector<Entry>& entries) {
    pb::PBS2CRoleCountNofity record;
    for (const Entry& e : entries) {
        pb::PBCount* count = record.add_count_list();
        count->set_count_type(static_cast<pb::EnCounterType>(e.type));
        count->set_count_id(e.id);
        count->set_max_time(e.max);
        count->set_times(e.times);
    }
    return record;
}

// Each entry as "type/id/max/times", in list order, read back by id.
std::string Seen(const CountController& counts, const std::vector<int>& ids) {
    // An id that isn't in the list reads as "none". A space follows each entry, the last one too,
    // so the expected strings must end in one.
    std::string text;
    for (int id : ids) {
        const pb::PBCount* c = counts.GetPBCountByCounterId(id);
        text += c ? std::to_string(c->count_type()) + "/" + std::to_string(c->count_id()) + "/" +
                        std::to_string(c->max_time()) + "/" + std::to_string(c->times())
                  : std::string("none");
        text += " ";
    }
    return text;
}

TEST(CountControllerTest, UpdatesReplaceTheFirstEntryOfTheirTypeAndNeverGrowTheList) {
    // Two rows share a type on purpose: with ids 10 and 30 the cases can tell replacing the first
    // match from replacing the last one or both.
    const std::vector<Entry> full = {{pb::COUNTER_CHUANGONG, 10, 3, 0},
                                     {pb::COUNTER_CHUANGONG_BE, 20, 2, 1},
                                     {pb::COUNTER_CHUANGONG, 30, 9, 9}};
    struct Case {
        const char* name;
        std::vector<Entry> update;
        std::string expected;  // entries of ids 10, 20, 30, 11, 40
    };
    // In the second case the update {11, 4, 2} lands on the row with id 10, so 10 then reads
    // "none" and 11 reads "5/11/4/2", while the row with id 30 keeps its 9/9.
    const std::vector<Case> cases = {
        {"a skill pass used", {{pb::COUNTER_CHUANGONG, 10, 3, 1}}, "5/10/3/1 6/20/2/1 5/30/9/9 none none "},
        {"the whole record moves in, id included", {{pb::COUNTER_CHUANGONG, 11, 4, 2}},
         "none 6/20/2/1 5/30/9/9 5/11/4/2 none "},
        {"an unknown type is dropped", {{pb::COUNTER_MARRY_EXP, 40, 5, 5}}, "5/10/3/0 6/20/2/1 5/30/9/9 none none "},
        {"entries apply in order",
         {{pb::COUNTER_CHUANGONG_BE, 20, 2, 2}, {pb::COUNTER_CHUANGONG, 10, 3, 1}, {pb::COUNTER_CHUANGONG, 10, 3, 2}},
         "5/10/3/2 6/20/2/2 5/30/9/9 none none "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountController counts;
        counts.InitCountData(Counts(full));
        counts.UpdateCountData(Counts(c.update));
        EXPECT_EQ(Seen(counts, {10, 20, 30, 11, 40}), c.expected);
    }

    CountController counts;
    counts.UpdateCountData(Counts({{pb::COUNTER_CHUANGONG, 10, 3, 1}}));
    EXPECT_EQ(counts.GetPBCountByCounterType(pb::COUNTER_CHUANGONG), nullptr) << "an update before the list is ignored";
    counts.InitCountData(Counts(full));
    const pb::PBCount* first = counts.GetPBCountByCounterType(pb::COUNTER_CHUANGONG);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count_id(), 10) << "a type answers its first entry";
    counts.Clear();
    EXPECT_NE(counts.GetPBCountByCounterType(pb::COUNTER_CHUANGONG), nullptr) << "the list outlives a return to login";
}

class CountMessagesTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // Null until a list holding this type has arrived, so it doubles as the signal that a delivery
    // was handled.
    static const pb::PBCount* Passes() {
        return Singleton<CountController>::GetInstance()->GetPBCountByCounterType(pb::COUNTER_CHUANGONG);
    }
};

TEST_F(CountMessagesTest, FullListThenUpdateReachTheController) {
    ASSERT_TRUE(Deliver(pb::ID_MODULE_COUNT_NOTIFY,
                        Counts({{pb::COUNTER_PET_CREAM, 1, 5, 5}, {pb::COUNTER_CHUANGONG, 2, 3, 0}}).SerializeAsString(),
                        [] { return Passes() != nullptr; }));
    // The first delivery already made Passes() non-null, so this wait has to look at the new value
    // of times.
    ASSERT_TRUE(Deliver(pb::ID_MODULE_COUNT_MODIFY_NOTIFY,
                        Counts({{pb::COUNTER_CHUANGONG, 2, 3, 2}}).SerializeAsString(),
                        [] { return Passes() && Passes()->times() == 2; }));
    EXPECT_EQ(Passes()->max_time() - Passes()->times(), 1) << "one pass left";
    // A new full list replaces the old one whole.
    ASSERT_TRUE(Deliver(pb::ID_MODULE_COUNT_NOTIFY, Counts({{pb::COUNTER_KILLCREATURE, 3, 1, 0}}).SerializeAsString(),
                        [] { return Passes() == nullptr; }));
    // Finding id 3 shows that the new list was stored, not just that the old one was emptied.
    EXPECT_NE(Singleton<CountController>::GetInstance()->GetPBCountByCounterId(3), nullptr);
}

}  // namespace
}  // namespace zt
