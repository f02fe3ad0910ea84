/*
 * Checks what fight messages do to the client by sending them from a fake server over a loopback
 * connection. SetUp installs the config tables, connects, adds the user and registers the
 * handlers; a test then delivers a message, steps frames until its effect shows, and inspects
 * skill data, cooldowns and the client events recorded. Refused answers are followed by a marker
 * message, so that the absence of an effect can be told from a message not yet handled. The last
 * two tests look at outgoing requests and at mask parsing instead.
 */
#include <gtest/gtest.h>

#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "core/ClientEventManager.h"
#include "login/flow/LoginMsgHandler.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/fight_growth.pb.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

// Client events as (id, first int parameter or 0).
class Events {
public:
    // Each delegate captures `this`, so the recorder must stay alive and in place while events can
    // still be raised.
    explicit Events(std::vector<int> ids) {
        for (int id : ids)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this, id](const ClientEvent& event) {
                    // Events of all registered ids go into one list, so tests can compare their
                    // order across ids.
                    seen.emplace_back(id, event.GetParameter<int>(0));
                }));
    }
    std::vector<std::pair<int, int>> seen;
};

class BattleMessagesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::CombatConfigBuilder tables;
        // The rows chain ids together: skill 1100 leads through group 5000 to server skill 300,
        // and 1101 through 5001 to 301. Server messages and events use the last of these, the
        // lists the first.
        tables.SkillId({.groupId = 5000, .skillId = 1100, .minLvl = 1, .maxLvl = 9})
            .SkillId({.groupId = 5001, .skillId = 1101, .minLvl = 1, .maxLvl = 9})
            .SkillId({.groupId = 5000, .skillId = 1100, .minLvl = 1, .maxLvl = 9, .runeId = 60})  // rune not learnt
            .Skill({.id = 5000, .serverSkillId = 300, .stages = {8001}})
            .Skill({.id = 5001, .serverSkillId = 301, .stages = {8001}})
            .Logic({.id = 8001});
        tables.Install();
        // A failed assertion here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        skilltest::AddUser();
        handler.RegisterMessageHandler();
        login.RegisterMessageHandler();
    }
    void TearDown() override { testing::DestroyNetManager(); }
    template <class T>
    void Deliver(int id, const T& message, const std::function<bool()>& done) {
        // A failed assertion leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, done));
    }
    // A message that must change nothing: a marker delivered after it shows it was handled.
    template <class T>
    void DeliverThenMark(int id, const T& message) {
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        pb::PBSkillCDNotice marker;
        auto* info = marker.add_cd_info();
        // No other message in these tests uses this key, and with 60 seconds left the cooldown
        // can't run out before the condition sees it.
        info->set_cd_key(777);
        info->set_left_time(60000);
        Deliver(pb::ID_FIGHT_SKILLCD_NOTICE, marker, [&] { return User()->get_SkillCd()->IsInCD(777); });
    }
    static UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    static SkillDataManager* skills() { return Singleton<SkillDataManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    BattleMsgHandler handler;
    LoginMsgHandler login;
};

TEST_F(BattleMessagesTest, TheSkillListFillsTheSlotsAndIsAnnounced) {
    Events events({LoginMsgHandler::SkillListEvent});
    pb::PBSkillInfoList list;
    skilltest::AddSkill(list, 1100, 1, 1);
    list.mutable_jianhun()->set_skill_id(1101);
    list.mutable_jianhun()->set_skil_lv(1);
    Deliver(pb::ID_FIGHT_SKILL_LIST_NOTIFY, list, [&] { return !events.seen.empty(); });
    // The skill from the ordinary list is expected in slot 1, the one from the separate jianhun
    // field in slot 5.
    EXPECT_EQ(skills()->GetSkillDataBySlot(1, 1)->GetServerSkillID(), 300);
    EXPECT_EQ(skills()->GetSkillDataBySlot(1, 5)->GetServerSkillID(), 301);
}

TEST_F(BattleMessagesTest, CooldownNoticesKeepTheStiffnessAndReportTheRemainingShare) {
    pb::PBSkillCDNotice notice;
    // The first two keys both feed the stiffness, with the longer time placed first: code that let
    // the last entry win would end it after one second and fail below. Key 21 is an ordinary
    // cooldown.
    for (auto [key, ms] : {std::pair{413010101, 3000}, {412010101, 1000}, {21, 2000}}) {
        auto* info = notice.add_cd_info();
        info->set_cd_key(key);
        info->set_left_time(ms);
    }
    Deliver(pb::ID_FIGHT_SKILLCD_NOTICE, notice, [&] { return User()->get_SkillCd()->IsInCD(21); });
    const float start = engine::Time::time();
    SkillCdExt* cd = User()->get_SkillCd();
    frames.Run(0.5f, 0.125f);
    // GetCD gives an end time in seconds, whereas the total is passed in milliseconds, hence the
    // division by 2. With about 1.5 seconds left the share is about 0.75.
    EXPECT_FLOAT_EQ(cd->GetCDPercent(21, 2000), (cd->GetCD(21) - engine::Time::time()) / 2.0f);
    while (engine::Time::time() < start + 2.875f) frames.Step(0.125f);
    // 2.875 seconds lies well past the shorter stiffness and just short of the longer one; 3.125
    // lies just past it. The two checks enclose the 3 second end, and steps of 0.125 are exact in
    // binary.
    EXPECT_TRUE(cd->IsInYingZhiCD()) << "the later stiffness end wins";
    while (engine::Time::time() < start + 3.125f) frames.Step(0.125f);
    EXPECT_FALSE(cd->IsInYingZhiCD());
}

TEST_F(BattleMessagesTest, LevelAnswersRaiseTheirEventsOnlyOnSuccess) {
    pb::PBSkillInfoList list;
    skilltest::AddSkill(list, 1100, 1, 1);
    skills()->InitConfig(&list);
    Events events({BattleMsgHandler::SkillDataChangedEvent, SkillDataManager::SkillLevelChangedEvent});

    // Carries a level other than the current one, so applying it by mistake would show in the
    // level check as well as in the events.
    pb::PBMsgSkillLevelUpResponse refused;
    refused.set_ret_code(5);
    refused.set_skill_id(300);
    refused.set_skill_level(3);
    DeliverThenMark(pb::ID_FIGHT_SKILL_LEVEL_UP_RESPONSE, refused);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(skills()->GetSkillDataBySlot(1, 1)->GetSkillLevel(), 1);

    pb::PBMsgSkillLearnResponse learnt;
    learnt.set_skill_id(300);
    learnt.set_skill_level(2);
    Deliver(pb::ID_FIGHT_SKILL_LEARN_RESPONSE, learnt, [&] { return events.seen.size() >= 2; });
    // Comparing the whole list fixes the order too: first the general change event without a
    // parameter, then the level event with the server skill id.
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, int>>{{18, 0}, {1607, 300}}));
    EXPECT_EQ(skills()->GetSkillDataBySlot(1, 1)->GetSkillLevel(), 2);
}

TEST_F(BattleMessagesTest, RuneAnswersAndARefusedOne) {
    pb::PBSkillInfoList list;
    skilltest::AddSkill(list, 1100, 1, 1);
    skills()->InitConfig(&list);
    // One empty rune case is provided so that equipping has a case to write to; the rune is read
    // back from it below.
    pb::PBRuneViewData cases;
    cases.add_runecaseunit();
    skills()->InitRuneCaseData(&cases);
    Events events({18, BattleMsgHandler::RuneEquippedEvent, BattleMsgHandler::RuneAdvancedEvent});

    pb::PBMsgSkillS2CRuneEquipResponse refused;
    refused.set_retcode(9);
    refused.set_skill_id(300);
    refused.set_rune_id(60);
    DeliverThenMark(pb::ID_FIGHT_S2C_RUNE_EQUIP_RESPONSE, refused);
    EXPECT_TRUE(events.seen.empty());

    // Differs from the refused answer in the return code alone, so nothing else can explain why
    // this one takes effect.
    pb::PBMsgSkillS2CRuneEquipResponse equip = refused;
    equip.set_retcode(0);
    Deliver(pb::ID_FIGHT_S2C_RUNE_EQUIP_RESPONSE, equip, [&] { return events.seen.size() >= 2; });
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, int>>{{18, 0}, {1608, 300}}));
    EXPECT_EQ(skills()->GetSkillDataBySlot(1, 1)->GetEquipRuneID(), 60);
    EXPECT_EQ(skills()->GetCurrentRuneCaseSingleView()->runecasesingleviewitemlist(0).runeid(), 60);

    pb::PBMsgSkillS2CRuneAdvanceResponse advance;
    advance.set_rune_id(60);
    advance.set_rune_level(2);
    // The count runs on from the two equip events, so 4 means that the advance has raised two of
    // its own.
    Deliver(pb::ID_FIGHT_S2C_RUNE_ADVANCE_RESPONSE, advance, [&] { return events.seen.size() >= 4; });
    EXPECT_EQ(events.seen.back(), (std::pair<int, int>{1609, 60}));
    EXPECT_EQ(skills()->GetRuneLevel(60), 2);
}

TEST_F(BattleMessagesTest, TwoCancelRequestsShareOneRecordWithoutTheEntity) {
    BattleMsgHandler::SendCancelBuffRequest(11);
    BattleMsgHandler::SendCancelBuffRequest(12);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return server.ReceivedWithId(pb::ID_FIGHT_C2S_CANCEL_BUFF_REQUEST).size() >= 2;
    }));
    auto sent = server.ReceivedWithId(pb::ID_FIGHT_C2S_CANCEL_BUFF_REQUEST);
    for (std::size_t i = 0; i < 2; ++i) {
        pb::PBMsgC2SCancelBuffRequest request;
        ASSERT_TRUE(request.ParseFromString(sent[i].body));
        // The ids must come back in the order they were sent, which shows that the second request
        // didn't overwrite the first.
        EXPECT_EQ(request.buff_guid(), static_cast<int>(11 + i));
        EXPECT_FALSE(request.has_entity_id());
    }
}

TEST_F(BattleMessagesTest, LogicMasksAreZeroExtendedSoTheTopBitPassesNoHigherType) {
    ConfSkillLogic logic;
    logic.set_id(42);
    // The leftmost character is the highest bit.
    logic.set_relation_mask("1" + std::string(31, '0'));  // 32 characters: bit 31 only
    const SkillLogicMasks& masks = Singleton<SkillManager>::GetInstance()->GetLogicMasks(logic);
    EXPECT_TRUE(SkillManager::MaskHas(masks.relation, 31));
    // Types 32, 40 and 63 are the telling ones: widening the 32-bit mask with its sign would set
    // every bit above 31 and let them pass. 0 and 30 show that the lower bits stay clear.
    for (int type : {0, 30, 32, 40, 63}) EXPECT_FALSE(SkillManager::MaskHas(masks.relation, type)) << type;
    logic.set_relation_mask("1");  // cached by row id: read once
    // Equal addresses prove that the second call returned the stored record, although the row's
    // mask text had changed in between.
    EXPECT_EQ(&Singleton<SkillManager>::GetInstance()->GetLogicMasks(logic), &masks);
}

}  // namespace
}  // namespace zt
