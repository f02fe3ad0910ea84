/*
 * Adds and removes buffs on the player (id 1) and a monster and checks the result on their
 * BuffExt, the state requests, the model scale, the transformation skills, the events and the
 * requests reaching the test server. Most tests go through the static calls by entity id and then
 * read the character's own BuffExt. Expiry needs Frame or Run to move the tick clock, whereas
 * adding, refreshing and removing take effect at once. The first argument after the entity id is
 * the instance's identify id; the buff's config id follows it.
 */
#include <gtest/gtest.h>

#include "combat/fight/BuffExt.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "combat/fight/tests/FightFixture.h"
#include "combat/skills/TransformBuffManager.h"
#include "core/ComponentPool.h"
#include "net/tests/SettleSends.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/PlayerEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using fighttest::FightFixture;
constexpr int Mob = 50;
// Config ids of the test buffs. Shown0, Shown1 and Shown2 carry their typeEx in the name, the kind
// by which the show list is ordered.
constexpr int Shown2 = 4001, Shown0 = 4002, Shown1 = 4003, Shape = 4004, NoModel = 4005, Plain = 4006, Extra = 4007;

class BuffExtTest : public FightFixture {
protected:
    void SetUp() override {
        // Each buff row isolates one feature: 950 gives a start state of 21, 5 is an end state,
        // the scales are 0.2 and 0.3, and Plain adds 1.5 range to skill 300. Transformers 70 and
        // 71 replace the skills, only 70 with a model, while 72 adds one skill. Shape alone sets
        // accordRemove, which makes it cancelable by the player.
        testing::CombatConfigBuilder tables;
        tables.Character({.id = 7000, .creatureType = 1})
            .FxSet({.id = 950, .stateType = 21, .allowMoveType = 2})
            .Buff({.id = Shown2, .showId = 950, .endState = 5, .removeId = 960, .uiShow = 1, .typeEx = 2, .scale = 0.2f})
            .Buff({.id = Shown0, .uiShow = 1, .typeEx = 0, .scale = 0.3f})
            .Buff({.id = Shown1, .uiShow = 1, .typeEx = 1})
            .Buff({.id = Shape, .transformerId = 70, .accordRemove = 1})
            .Buff({.id = NoModel, .transformerId = 71})
            .Buff({.id = Extra, .transformerId = 72})
            .Buff({.id = Plain, .range = 1.5f, .rangeSkillId = 300})
            .Buff({.id = BuffExt::WorldLevelUpBuff, .uiShow = 1})
            .Buff({.id = BuffExt::WorldLevelDownBuff, .uiShow = 1})
            .Transformer({.id = 70, .type = 2, .npcId = 333, .skills = {3001, 3002}})
            .Transformer({.id = 71, .type = 3, .withModel = false, .skills = {3001}})
            .Transformer({.id = 72, .type = 1, .withModel = false, .addSkill = true, .skills = {3003}});
        tables.Install();
        Connect();
        user = skilltest::AddUser();
        mob = Monster(Mob, 3);
        Frame();
    }
    BuffExt* UserBuffs() { return user->get_BufferState(); }
    // Lists are compared by identify id, in list order. A null list, as before the first buff,
    // reads as empty.
    static std::vector<int> Ids(const BuffExt::BuffList* list) {
        std::vector<int> ids;
        if (list)
            for (const auto& b : *list) ids.push_back(b->identifyId);
        return ids;
    }
    static int TickNow() { return Singleton<ClientTime>::GetInstance()->get_TickTime(); }
    UserEntity* user = nullptr;
    NPCEntity* mob = nullptr;
};

TEST_F(BuffExtTest, TheSameInstanceIsRefreshedNotAddedAgain) {
    testing::EventLog events({BuffExt::EventBuffsChanged});
    // Requests are counted from here, since entering the world may already have made some.
    const std::size_t states = user->get_StatesCommand()->requests.size();
    BuffExt::AddBuff(1, 7, Shown2, 5000, 5000, 1);
    EXPECT_EQ(user->get_StatesCommand()->requests.size(), states + 1);
    EXPECT_EQ(user->get_StatesCommand()->requests.back().state, 21);
    // Same identify id, so this is a refresh: count, total time and end tick take the new values,
    // and the buff's start state is not requested again.
    BuffExt::AddBuff(1, 7, Shown2, 8000, 9000, 3);
    ASSERT_EQ(UserBuffs()->get_buffList().size(), 1u);
    const auto& buff = *UserBuffs()->get_buffList().front();
    EXPECT_EQ(buff.buffCount, 3);
    EXPECT_EQ(buff.allTime, 9000);
    EXPECT_EQ(buff.endTick, TickNow() + 8000);
    EXPECT_EQ(user->get_StatesCommand()->requests.size(), states + 1) << "a refresh replays nothing";
    EXPECT_EQ(events.Args(BuffExt::EventBuffsChanged), (std::vector<int>{1, 1})) << "the interface is told again";
    BuffExt::AddBuff(1, 8, 999999, 5000, 5000, 1);
    EXPECT_EQ(UserBuffs()->get_buffList().size(), 1u) << "a buff without a row is not added";
}

TEST_F(BuffExtTest, ATimedBuffEndsInTheFirstFramePastItsEndAndAPermanentOneNever) {
    // A duration of -1 makes the buff permanent.
    BuffExt::AddBuff(Mob, 1, Plain, -1, 0, 1);
    BuffExt::AddBuff(Mob, 2, Shown0, 5000, 5000, 1);
    // New buffs go to the front of the list, so front() is the timed one added last, not the
    // permanent one.
    const int end = mob->get_BufferState()->get_buffList().front()->endTick;
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        const bool timedLeft = mob->get_BufferState()->get_buffList().size() == 2;
        // The end tick itself still belongs to the buff; it goes only when the clock has passed
        // it. Checking every frame catches both an early and a late removal.
        ASSERT_EQ(timedLeft, TickNow() <= end) << "tick " << TickNow() << " end " << end;
    }
    EXPECT_EQ(Ids(&mob->get_BufferState()->get_buffList()), std::vector<int>{1});
}

TEST_F(BuffExtTest, TheWorldLevelBuffIsTheClientsOwnAndFollowsTheRate) {
    BuffExt* buffs = UserBuffs();
    // The server's buff uses the same identify id 888 as the client's own world-level buff. Only
    // isClientBuff keeps them apart, so changing the rate must not touch this one.
    BuffExt::AddBuff(1, BuffExt::WorldLevelBuffIdentify, Shown0, -1, 0, 1);  // the server's 888
    struct Step {
        int rate;
        int clientBuff;  // 0: none
    };
    // Covers a first bonus, the same bonus again, a switch to a malus and the return to 0, which
    // removes the client's buff.
    const Step steps[] = {{20, BuffExt::WorldLevelUpBuff}, {20, BuffExt::WorldLevelUpBuff},
                          {-10, BuffExt::WorldLevelDownBuff}, {0, 0}};
    const EntityBuffUnit* previous = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rate);
        buffs->ChangeWorldLevelExpRate(step.rate);
        int clientBuffs = 0, serverBuffs = 0;
        for (const auto& b : buffs->get_buffList()) {
            if (b->isClientBuff) {
                ++clientBuffs;
                EXPECT_EQ(b->conf->id(), step.clientBuff);
                EXPECT_TRUE(b->permanent);
            } else {
                ++serverBuffs;
            }
        }
        EXPECT_EQ(clientBuffs, step.clientBuff ? 1 : 0);
        // The client's buff was added after the server's and so stands at the front. Its address
        // shows whether a repeated rate kept the same unit or made a new one.
        const EntityBuffUnit* now = step.clientBuff ? buffs->get_buffList().front().get() : nullptr;
        if (step.rate == 20 && previous) { EXPECT_EQ(now, previous) << "the same rate again adds nothing"; }
        previous = now;
        EXPECT_EQ(serverBuffs, 1) << "the server's 888 is another buff";
        // The rate is reported without its sign: -10 reads as 10, and the choice of buff tells the
        // direction.
        EXPECT_EQ(buffs->GetWorldExpRate(), step.rate < 0 ? -step.rate : step.rate);
    }
    // Rate 0 has already taken the client's buff away, so removing the server's 888 must leave the
    // list empty.
    BuffExt::RemoveBuff(1, BuffExt::WorldLevelBuffIdentify);
    EXPECT_TRUE(buffs->get_buffList().empty());
}

TEST_F(BuffExtTest, ScalesSumAndTheDisplayOrdersByKind) {
    CharacterInstance* actor =
        Singleton<ActorManager>::GetInstance()->GetCharacterInstance(SimpleActorElementData("npc_wolf"), false);
    // The model is assembled over several updates, so the pool and the assembler are driven by
    // hand until the bones exist, for at most three rounds.
    for (int i = 0; i < 3 && !actor->get_boneInfo(); ++i) {
        Frame();
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(Tick);
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(Tick);
    }
    ASSERT_NE(actor->GetActorObj(), nullptr) << "the model is made";
    mob->get_Display()->BindInstance(actor);
    // Taken before the first buff, so the later checks measure only what the buffs add: 0.2 + 0.3
    // = 0.5.
    const float base = actor->GetActorObj()->transform()->localScale().x;
    BuffExt::AddBuff(Mob, 1, Shown2, 1000, 1000, 1);
    BuffExt::AddBuff(Mob, 2, Shown0, 5000, 5000, 1);
    EXPECT_FLOAT_EQ(actor->GetActorObj()->transform()->localScale().x, base + 0.5f);
    BuffExt::AddBuff(Mob, 3, Shown1, 5000, 5000, 1);
    BuffExt::AddBuff(Mob, 4, Plain, 5000, 5000, 1);  // not shown
    EXPECT_EQ(Ids(BuffExt::GetShowBuffList(Mob)), (std::vector<int>{3, 2, 1})) << "kind 1, then 0, then 2";
    EXPECT_EQ(Ids(mob->get_BufferState()->GetIconBuffList()), (std::vector<int>{1, 2, 3})) << "in the order of adding";
    // 1.25 s outlasts only the first buff's 1000 ms. Its 0.2 drops out of the scale, leaving 0.3,
    // and its id leaves the show list.
    Run(1.25f);
    EXPECT_FLOAT_EQ(actor->GetActorObj()->transform()->localScale().x, base + 0.3f);
    EXPECT_EQ(Ids(BuffExt::GetShowBuffList(Mob)), (std::vector<int>{3, 2}));
}

TEST_F(BuffExtTest, ControlEffectsBlockOnlyWhatTheyBlock) {
    struct Row {
        int effect;
        bool move, attack, skill, item, attacked;
    };
    // The columns follow the sets in the IsCan methods: a root stops only movement, a silence only
    // skills, and a stun everything except being attacked.
    const Row rows[] = {{BuffExt::Root, false, true, true, true, true},
                        {BuffExt::Silence, true, true, false, true, true},
                        {BuffExt::Invincible, true, true, true, true, false},
                        {BuffExt::Stun, false, false, false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.effect);
        google::protobuf::RepeatedField<int32_t> effects;
        effects.Add(row.effect);
        BuffExt* buffs = mob->get_BufferState();
        // SetBuffEffect replaces the whole list, so the effect of the previous row is gone.
        buffs->SetBuffEffect(effects);
        EXPECT_EQ(buffs->IsCanMove(), row.move);
        EXPECT_EQ(buffs->IsCanNormalAttack(), row.attack);
        EXPECT_EQ(buffs->IsCanUseSkill(), row.skill);
        EXPECT_EQ(buffs->IsCanUseItem(), row.item);
        EXPECT_EQ(buffs->IsCanAttacked(), row.attacked);
    }
}

TEST_F(BuffExtTest, RemovalPlaysTheEndButClearingDoesNot) {
    BaseStateCommand* states = mob->get_StatesCommand();
    BuffExt::AddBuff(Mob, 1, Shown2, 5000, 5000, 1);
    BuffExt::AddBuff(Mob, 2, Plain, 5000, 5000, 1);
    EXPECT_EQ(mob->get_BufferState()->GetBuffModifyRange(300), 1.5f);
    // Removing the buff requests its configured end state; the still active Plain buff is left for
    // the clearing below.
    BuffExt::RemoveBuff(Mob, 1);
    EXPECT_EQ(states->requests.back().state, 5) << "the end state";
    EXPECT_EQ(states->requests.back().mode, 4);

    BuffExt::AddBuff(Mob, 1, Shown2, 5000, 5000, 1);
    // Counted after the buff is added again, because adding requests the start state 21 and would
    // hide what ClearBuff does.
    const std::size_t stateRequests = states->requests.size();
    mob->get_BufferState()->ClearBuff();
    EXPECT_EQ(states->requests.size(), stateRequests) << "no end state";
    EXPECT_TRUE(mob->get_BufferState()->get_buffList().empty());
    // Clearing skips the end state but still undoes lasting changes: the 1.5 range bonus of Plain
    // is back to 0.
    EXPECT_EQ(mob->get_BufferState()->GetBuffModifyRange(300), 0.0f);
}

TEST_F(BuffExtTest, ATransformationInstallsItsSkillsAndTakesThemAway) {
    testing::EventLog events({BuffExt::EventTransformSkillsChanged, BuffExt::EventCancelableBuffChanged});
    TransformBuffManager* skills = TransformBuffManager::get_instance();
    struct Row {
        const char* name;
        int buff;
        int npc;
        bool replaces;
    };
    // The npc is 0 where the transformer has no model. The last column tells a replaced skill bar
    // from a single skill added to the usual one.
    const Row rows[] = {{"with a model", Shape, 333, true},
                        {"without a model", NoModel, 0, true},
                        {"an extra skill", Extra, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts the event count afresh, so each row expects exactly two skill events: one for
        // adding and one for removing.
        events.seen.clear();
        // All rows share identify id 5, which works only because each removes its buff before the
        // next; otherwise this would be a refresh.
        BuffExt::AddBuff(1, 5, row.buff, -1, 0, 1);
        EXPECT_EQ(skills->IsHasTransformBuffSkill(), row.replaces);
        EXPECT_EQ(skills->IsHasExtraSkill(), !row.replaces);
        EXPECT_EQ(user->transformNpcId, row.npc);
        EXPECT_TRUE(UserBuffs()->HasTransformBuff());
        BuffExt::RemoveBuff(1, 5);
        EXPECT_FALSE(skills->IsHasTransformBuffSkill()) << "the replacement bar goes with the buff";
        EXPECT_FALSE(skills->IsHasExtraSkill());
        EXPECT_EQ(user->transformNpcId, 0);
        EXPECT_FALSE(UserBuffs()->HasTransformBuff());
        EXPECT_EQ(events.Count(BuffExt::EventTransformSkillsChanged), 2);
    }
    // Since the log is emptied at the start of each row, this covers only the last one, whose buff
    // does not set accordRemove and so is never offered for cancelling.
    EXPECT_EQ(events.Count(BuffExt::EventCancelableBuffChanged), 0);
}

TEST_F(BuffExtTest, ThreeCancelPressesWithinTheIntervalSendOneRequest) {
    testing::EventLog events({BuffExt::EventCancelableBuffChanged});
    BuffExt::AddBuff(1, 44, Shape, -1, 0, 1);
    ASSERT_TRUE(UserBuffs()->CanCancelBuff());
    // The three presses fall into consecutive frames, inside the CancelInterval of 0.2 s, so only
    // the first sends a request.
    for (int press = 0; press < 3; ++press) {
        UserBuffs()->CancelTransform();
        Frame();
    }
    // 0.25 s takes the clock past the interval, so the next press sends again.
    Run(0.25f);
    UserBuffs()->CancelTransform();
    // The server receives on its own time, so the test first waits for the two expected requests.
    // The extra run and the settling after it give an unwanted third one time to arrive before the
    // exact count.
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(790).size() >= 2; }));
    Run(0.5f);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(790).size(), 2u) << "one for the three presses, one after the interval";
    pb::PBMsgC2SCancelBuffRequest request;
    request.ParseFromString(server.ReceivedWithId(790).front().body);
    // The request names the instance by its identify id 44, not by the buff's config id.
    EXPECT_EQ(request.buff_guid(), 44);
    BuffExt::RemoveBuff(1, 44);
    EXPECT_FALSE(UserBuffs()->CanCancelBuff());
    // One event when the buff became cancelable and one when its removal ended that; the presses
    // themselves raise none.
    EXPECT_EQ(events.Count(BuffExt::EventCancelableBuffChanged), 2);
}

}  // namespace
}  // namespace zt
