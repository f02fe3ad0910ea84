/*
 * Opens functions by id and checks the notices and events that come out, then checks when the task
 * pack counts as full. A function's conditions run in order: the first that fails shows its text
 * and the failed event is pushed, otherwise the success event is. An event text is split at its
 * colons into an event id and the texts that go with it. The recorder set up in the fixture turns
 * each push into one string, so tests compare both the number of pushes and their arguments.
 */
#include <gtest/gtest.h>

#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskPack.h"
#include "protocol/messages/item.pb.h"
#include "testing/TaskFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using bagtest::EventLog;
using testing::OpenFunctionSpec;

// NoticeEvent happens to share its number with function 107 below; the two are unrelated.
// OpenedEvent is the id written in the configured event texts.
constexpr int NoticeEvent = 107, OpenedEvent = 9901;

class OpenFunctionManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(7001, "level too low").MsgCode(7002, "join a camp first").MsgCode(7003, "leave your guild");
        // The last two rows cover odd input: 107 has an event id that is no number, and 108 has a
        // condition of an unknown kind and an event without arguments.
        items.Object(OpenFunctionManager::ConfigName, "ConfOpenFunctionConfig",
                     testing::OpenFunctionConfigBytes({
                         {.id = 105, .success = "9901:shop:3"},
                         // Level 20, then no guild, then a camp: the first failure speaks.
                         {.id = 106,
                          .conditions = {{.type = 3, .msgCode = 7001, .level = 20},
                                         {.type = 1, .msgCode = 7003, .hasGuild = false},
                                         {.type = 2, .msgCode = 7002, .hasCamp = true}},
                          .success = "9901:ok",
                          .failed = "9901:failed"},
                         {.id = 107, .success = "abc:1"},
                         {.id = 108, .conditions = {{.type = 9}}, .success = "9901"},
                     }));
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        functions->Init();
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            OpenedEvent, EventDelegate([this](const ClientEvent& e) {
                // "9901:shop:3" arrives as two texts and is kept as "shop,3". A bare "9901"
                // arrives with none and is kept as an empty string, so it still counts as a push.
                std::string joined;
                for (const std::string& arg : e.GetParameter<std::vector<std::string>>(0))
                    joined += (joined.empty() ? "" : ",") + arg;
                opened.push_back(joined);
            }));
    }
    void SetLevel(int level) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
    }
    // Each push of the opened event as its argument texts joined by commas.
    std::vector<std::string> Opened() const { return opened; }

    OpenFunctionManager* functions = OpenFunctionManager::GetInstance();
    EventLog notices{{NoticeEvent}};
    std::vector<std::string> opened;
};

TEST_F(OpenFunctionManagerTest, ConditionsRunInOrderAndTheFirstFailureShowsItsTextAndRunsTheFailedEvent) {
    // With a camp set and no guild the second and third conditions hold, so only the level differs
    // between the cases.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->set_CampID(1);
    struct Case {
        const char* name;
        int level;
        std::vector<std::string> notices;
        std::string event;
    } cases[] = {
        {"below the level", 10, {"level too low"}, "failed"},
        {"every condition holds", 25, {}, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        notices.log.clear();
        opened.clear();
        // True says that the function is configured, not that its conditions held: the case below
        // the level returns it too.
        EXPECT_TRUE(functions->OpenFunctionById(106));
        std::vector<std::string> shown;
        for (const auto& r : notices.Of(NoticeEvent)) shown.push_back(r.args.at(0));
        EXPECT_EQ(shown, c.notices);
        EXPECT_EQ(Opened(), (std::vector<std::string>{c.event}));
    }
    SetLevel(25);
    // At level 25 and without a guild the first two conditions hold, so the missing camp is the
    // first failure and gives the only notice.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->set_CampID(0);
    notices.log.clear();
    functions->OpenFunctionById(106);
    ASSERT_EQ(notices.Of(NoticeEvent).size(), 1u);
    EXPECT_EQ(notices.Of(NoticeEvent)[0].args.at(0), "join a camp first");
}

TEST_F(OpenFunctionManagerTest, EventTextsPushTheirIdWithTheRestAsTextsAndNothingForABadId) {
    EXPECT_TRUE(functions->OpenFunctionById(105));
    EXPECT_TRUE(functions->OpenFunctionById(108)) << "an unknown condition kind passes";
    EXPECT_TRUE(functions->OpenFunctionById(107));
    EXPECT_FALSE(functions->OpenFunctionById(4242));
    // Four calls leave two entries. 105 pushes its two texts and 108 pushes none, while 107 has no
    // usable event id and 4242 is not configured.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"shop,3", ""}));

    // The open-function event: "26:105" opens function 105; a first field that is no number opens nothing.
    opened.clear();
    OpenFunctionManager::ExecuteEvent("26:105");
    OpenFunctionManager::ExecuteEvent("26:x105");
    OpenFunctionManager::ExecuteEvent("");
    OpenFunctionManager::ExecuteEvent("2 6:105");
    // Only the first text gets through: it opens function 105, whose own success event brings
    // "shop,3". A blank inside the number spoils the id, and an empty text has none.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"shop,3"}));
}

class TaskPackTest : public testing::DataRootTest {
protected:
    void SetUp() override { bagtest::StandardItems().Install(); }
};

TEST_F(TaskPackTest, FullAtExactlyItsCapacityAndEmptyPositionsChangeNothing) {
    // The capacity is static, so it belongs to the class and outlasts this pack.
    TaskPack::Capacity = 2;
    TaskPack pack;
    pack.InitPack(2);
    pack.AddItems({bagtest::Grid({.pos = 1, .tpl = bagtest::Potion})});
    EXPECT_FALSE(pack.IsFull());
    pack.AddItem(bagtest::Grid({.pos = 2, .tpl = bagtest::Potion}));
    EXPECT_TRUE(pack.IsFull());
    // Fullness is a test for equality: 3 items against a capacity of 2 is not full, and removing
    // one makes it full again.
    pack.AddItem(bagtest::Grid({.pos = 3, .tpl = bagtest::Potion}));
    EXPECT_FALSE(pack.IsFull()) << "more items than the capacity is not full";
    // Nothing lies at position 9, so the removal finds nothing to take and the update must not add
    // an item there; the count stays 3.
    pack.DelItems({9});
    pack.UpdateItems({bagtest::Grid({.pos = 9, .tpl = bagtest::Elixir})});
    EXPECT_EQ(pack.GetPackItemsCount(), 3);
    pack.DelItem(3);
    EXPECT_TRUE(pack.IsFull());

    // A task pack record of capacity 0 makes no pack; the capacity is kept.
    auto message = std::make_shared<pb::PBMsgS2CItemPackInit>();
    message->ParseFromString(testing::PackInitBody({testing::MakePack(pb::E_PACK_TASK, 0, {{.pos = 1, .tpl = bagtest::Potion}})}));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(message);
    EXPECT_EQ(Singleton<PackDataManager>::GetInstance()->GetPackData(pb::E_PACK_TASK), nullptr);
    // The value went from 2 to 0, so the record's capacity was taken over although no pack was
    // made.
    EXPECT_EQ(TaskPack::Capacity, 0);
}

}  // namespace
}  // namespace zt
