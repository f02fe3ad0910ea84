/*
 * Tests how guide trigger conditions judge events, using the real event manager instead of calling
 * them with hand-made events. One player, task list and bag are prepared up front, since several
 * conditions read that state as well as the event's arguments. For each case the factory builds a
 * condition from a config row, a temporary listener asks it about the pushed event, and the answer
 * is compared with the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/items/PackDataManager.h"
#include "config/ConfHeadInfoConfig.h"
#include "features/tasks/tests/GuideTestSupport.h"
#include "protocol/messages/item.pb.h"

namespace zt::guidetest {
namespace {

class GuideConditionTest : public GuideBed {};

TEST_F(GuideConditionTest, EachTriggerTypeMatchesOnlyItsEventAndValue) {
    Build({});
    auto* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // These numbers feed the table: level 30 for type 4, and 50 of 100 health, exactly half, for
    // type 10.
    user->get_Attributes()->set_level(30);
    user->get_Attributes()->set_maxHp(100);
    user->get_Attributes()->get_PropertyMgr()->set_currentHp(50);
    google::protobuf::RepeatedPtrField<pb::PBTask> list;
    *list.Add() = testing::MakeTask(TaskT, 3);
    *list.Add() = testing::MakeTask(TaskT + 1, 2);
    // Type 1 matches a task at status 2 and type 2 one at status 3, so the two tasks are stored in
    // different states.
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(list);
    auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
    ASSERT_TRUE(bag->ParseFromString(testing::PackInitBody(
        {testing::MakePack(1, 10, {{.pos = 0, .tpl = bagtest::Potion, .num = 2}})})));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
    // The type 9 cases box a pointer to this object, so it must outlive the loop.
    ConfHudTriggerInfo hud;
    hud.set_id(HudTriggerId);

    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // Type 10 compares a percentage strictly: health is at 50%, so value 51 matches and 50 does
    // not. Type 6 compares text, so the boxed number 77 is refused where "77" is accepted.
    struct Case {
        int type, value, event;
        runtime::BoxArray args;
        bool match;
    } cases[] = {
        {2, TaskT, 1009, runtime::MakeBoxArray(TaskT, 3), true},
        {1, TaskT, 1009, runtime::MakeBoxArray(TaskT, 3), false},  // completed, not accepted
        {1, TaskT + 1, 1009, runtime::MakeBoxArray(TaskT + 1, 2), true},
        {3, TaskT, 1007, runtime::MakeBoxArray(TaskT), false},
        {2, TaskT, 8001, runtime::MakeBoxArray(TaskT), false},  // another event
        {2, TaskT + 7, 1009, runtime::MakeBoxArray(TaskT + 7, 3), false},  // no such task
        {4, 30, 8001, {}, true},
        {4, 29, 8001, {}, false},  // only equality counts
        {5, bagtest::Potion, 41, {}, true},
        {5, bagtest::Elixir, 41, {}, false},
        {5, bagtest::Potion, 39, {}, false},
        {6, 77, 8002, runtime::MakeBoxArray(std::string("77")), true},
        {6, 77, 8002, runtime::MakeBoxArray(77), false},  // not a text
        {7, 501, 37, runtime::MakeBoxArray(501), true},
        {7, 501, 17, runtime::MakeBoxArray(501), false},
        {8, 9, 17, runtime::MakeBoxArray(9), true},
        {8, 9, 17, runtime::MakeBoxArray(8), false},
        {9, HudTriggerId, 7024, runtime::MakeBoxArray(static_cast<const ConfHudTriggerInfo*>(&hud)), true},
        {9, HudTriggerId + 1, 7024, runtime::MakeBoxArray(static_cast<const ConfHudTriggerInfo*>(&hud)), false},
        {10, 51, 8004, {}, true},
        {10, 50, 8004, {}, false},  // exactly half is not below it
    };
    for (const Case& c : cases) {
        ConfGuide conf;
        conf.set_trigger_type(c.type);
        conf.set_trigger_value(c.value);
        Guide guide;
        guide.confGuide = &conf;
        auto condition = BaseCondition::FactoryCondition(&guide);
        ASSERT_NE(condition, nullptr) << c.type;
        // Starts false for each case, so a condition that declines and an event that never arrives
        // both count as no match.
        bool matched = false;
        const EventDelegate probe([&](const ClientEvent& e) { matched = condition->IfConditionMatch(e); });
        events->RegisterEvent(c.event, probe);
        events->PushEventArray(c.event, true, 0.0f, c.args);
        // The probe captures this iteration's locals by reference, so it must be unregistered
        // before they go out of scope.
        events->UnRegisterEvent(c.event, probe);
        EXPECT_EQ(matched, c.match) << "type " << c.type << " value " << c.value << " event " << c.event;
    }
    // Types just outside the range 1 to 10 give no condition, so callers of the factory must
    // handle null.
    for (int type : {0, 11}) {
        ConfGuide conf;
        conf.set_trigger_type(type);
        Guide guide;
        guide.confGuide = &conf;
        EXPECT_EQ(BaseCondition::FactoryCondition(&guide), nullptr) << type;
    }
}

}  // namespace
}  // namespace zt::guidetest
