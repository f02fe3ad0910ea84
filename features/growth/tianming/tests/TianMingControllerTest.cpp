/*
 * Drives TianMingController through a loopback connection: a fake server sends frames, the
 * controller applies them to the stars built from configuration, and the tests read back states,
 * power and raised events. In the other direction, button calls run the local checks and the tests
 * inspect the frames that reach the server. Sending and handling are asynchronous, so the helpers
 * wait for a visible change, mostly the power value, before anything is checked. A test sends Init
 * first, then Bag and SwitchTianMingType where costs or the shown branch matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/items/ItemUtils.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/tianming.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TianMingFixture.h"
#include "ui/dialogs/DialogBoxManager.h"

// The tianming stars built from configuration and moved only by the server's
// messages, and the player's requests with their local checks.
namespace zt {
namespace {

using testing::TianMingStateSpec;
// Jade and Seal are the item ids that the cost strings below refer to; Notice is the event whose
// first argument carries the text shown to the player.
constexpr int Jade = 5001, Seal = 5002, Notice = 107;
// State() gives 0 for a star that does not exist, which differs from all three of these.
constexpr int Off = 1, On = 2, Rent = 3;

// Branch 1: star 1 leads to 2 and 3, 3 leads to 4; 1's reset is dear, 3's
// cheap. Star 2 and branch 2's star 10 carry skills. No branches 3 and 4.
std::vector<testing::TianMingBranchSpec> Branches() {
    // Costs are written as item id and count, so "5001,2" means two jade. The neighbour links are
    // given from both ends, pre and latter, and have to agree.
    return {{.type = 1,
             .sprite = "jinlong",
             .stars = {{.id = 1, .activate = "5001,2", .inactivate = "5002,9", .rent = "5001,1", .latter = "2,3"},
                       {.id = 2, .activate = "5001,1", .skillId = 7001, .pre = "1"},
                       {.id = 3, .activate = "5001,1", .inactivate = "5002,1", .pre = "1", .latter = "4"},
                       {.id = 4, .pre = "3"}}},
            {.type = 2, .sprite = "tengshe", .stars = {{.id = 10, .skillId = 7002}}}};
}

// Sets up items, branches, message texts and a connected client, and records the events the
// controller raises so that tests can compare them in order.
class TianMingControllerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.Item({.id = Jade, .family = 4, .type = 401, .name = "Jade"})
            .Item({.id = Seal, .family = 4, .type = 402, .name = "Seal"})
            .MsgCode(TianMingController::NotEnoughCode, "not enough")
            .MsgCode(TianMingController::SuccessorActiveCode, "successor active")
            .MsgCode(-999, "refused");
        // The branches are added to the same builder as the items, so this has to come before
        // Install().
        testing::AddTianMingConfig(items, Branches());
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // The formats are bare placeholders, so an expected text such as "1/4" shows exactly which
        // arguments were passed.
        strings->AddStaticString(TianMingController::StringGroup, TianMingController::BranchInfoKey, "{0}/{1}");
        strings->AddStaticString(TianMingController::StringGroup, TianMingController::RentedSuccessorKey, "rented");
        strings->AddStaticString(TianMingController::StringGroup, TianMingController::ResetConfirmKey,
                                 "reset {0} {1} {2}");
        // Handlers are registered before the connection is made, so the first frame from the
        // server already finds its receiver.
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Tm()->Init();
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : {TianMingController::StarsChangedEvent, TianMingController::StarClickedEvent, Notice})
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      // Every watched event is recorded by id; only a notice that
                                      // carries a string also adds its text to notices.
                                      raised.push_back(e.eventId());
                                      if (e.eventId() == Notice && !e.arms().empty())
                                          if (const auto* text = e.arms()[0].Get<std::string>()) notices.push_back(*text);
                                  }));
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // Runs before the fixture's members are destroyed, so the connection is gone before the server
    // and the frame stepper are.
    void TearDown() override { testing::DestroyNetManager(); }

    static TianMingController* Tm() { return SingleBase<TianMingController>::GetInstance(); }
    static std::int32_t State(std::int32_t type, std::int32_t id) {
        auto star = Tm()->GetTianMingStar(type, id);
        return star ? star->TianMingState() : 0;
    }
    // Gives -1 until attributes have arrived, which no test uses as a power, so waiting for a
    // power cannot succeed too early.
    static std::int32_t Power() { return Tm()->Attr() ? Tm()->Attr()->power() : -1; }

    // Sends a frame, then an activate answer for a star no branch has, which
    // only replaces the power and raises 7010: once that power shows, the
    // frame before it was handled. The marker's event is dropped.
    void DeliverThenMark(int id, const std::string& body) {
        ASSERT_TRUE(server.Send(id, body));
        pb::PBMsgS2CTianmingActivateResponse marker;
        marker.set_tianming_type(pb::TIANMING_JINLONG);
        marker.mutable_tianming_star()->set_star_id(999);
        // The counter starts at 1000 and rises with each marker, so its value matches neither an
        // earlier marker nor the small powers the tests send. After this helper Power() is the
        // marker's value, not that of the frame under test.
        marker.mutable_tianming_attr()->set_power(++mark);
        ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_ACTIVATE_RESPONSE, marker.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == mark; }));
        ASSERT_FALSE(raised.empty());
        // Frames are handled in the order sent, so the marker's event is the last one recorded and
        // anything raised by the tested frame stays.
        raised.pop_back();
    }
    // The power doubles as the sign that the message was handled. A repeated call needs a
    // different power, or the wait would end at once on the old value.
    void Init(const std::vector<TianMingStateSpec>& branch1, std::int32_t power = 50) {
        ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_INIT, testing::TianMingInitBody({{1, branch1}}, power)));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == power; }));
    }
    // Fills the pack with the given counts and waits until the jade can be spent. The seals come
    // in the same frame, so the wait covers them too.
    void Bag(int jade, int seal) {
        const std::string body = testing::PackInitBody(
            {testing::MakePack(1, 40, {{.pos = 0, .tpl = Jade, .num = jade}, {.pos = 1, .tpl = Seal, .num = seal}})});
        ASSERT_TRUE(server.Send(pb::ID_ITEM_PACK_INIT, body));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] {
            return ItemUtils::IsConsumeEnough("5001," + std::to_string(jade), false, false, false);
        }));
    }
    // Pumps until `count` frames `id` reached the server, then settles: the
    // frames returned are every one of `id` sent before the call.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, std::size_t count) {
        // With a count of 0 the condition holds at once, and it is the settling below that gives
        // an unsent request time to show up. That is what makes an empty result meaningful.
        frames.StepUntil([&] { return server.ReceivedWithId(id).size() >= count; }, testing::QuietFrames);
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }
    template <class T>
    static T Parse(const testing::FakeGameServer::ReceivedFrame& frame) {
        T record;
        record.ParseFromString(frame.body);
        return record;
    }
    static DialogBoxManager* Dialog() { return Singleton<DialogBoxManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    // Event ids in the order raised, without those of the markers. Tests clear it before a step
    // whose events they compare.
    std::vector<int> raised;
    std::vector<std::string> notices;
    int mark = 1000;
};

// Counts in the player's shared skill list, not in the controller's own list per branch, because
// duplicates would pile up there.
std::size_t UserSkillsWithId(std::int32_t skillId) {
    const auto& skills = Singleton<SkillDataManager>::GetInstance()->GetUserSkill();
    return std::count_if(skills.begin(), skills.end(), [&](const auto& s) { return s->get_SkillId() == skillId; });
}

// Star 77 is in the message but not in the configuration. Configuration decides which stars exist
// and the message only sets their state, so 77 must not appear.
TEST_F(TianMingControllerTest, InitBuildsConfiguredBranchesAndAppliesNamedStatesOnly) {
    Init({{.id = 2, .state = Rent, .rentEnd = 3900}, {.id = 77, .state = On}});
    EXPECT_EQ(raised, std::vector<int>{TianMingController::StarsChangedEvent});
    ASSERT_TRUE(Tm()->GetTianMingStarList(1));
    ASSERT_EQ(Tm()->GetTianMingStarList(1)->size(), 4u);
    EXPECT_EQ(State(1, 1), Off) << "a star the message does not name stays inactivated";
    EXPECT_EQ(State(1, 2), Rent);
    EXPECT_EQ(Tm()->GetTianMingStar(1, 2)->RentEndTime(), 3900);
    EXPECT_FALSE(Tm()->GetTianMingStar(1, 77));
    // The message names branch 1 only; branch 2 exists because it is configured.
    EXPECT_TRUE(Tm()->GetTianMingStarList(2));
    EXPECT_FALSE(Tm()->GetTianMingStarList(3));
    EXPECT_FALSE(Tm()->GetTianMingStar(3, 1));

    std::string sprite = "x", info = "x";
    Tm()->GetSpriteNameAndInfo(1, sprite, info);
    EXPECT_EQ(sprite, "jinlong");
    // The rented star 2 is the one counted out of four, so a rented star counts here just as an
    // activated one would.
    EXPECT_EQ(info, "1/4");
    // Both strings still hold branch 1's values here, so an unknown branch has to clear them
    // rather than leave them alone.
    Tm()->GetSpriteNameAndInfo(3, sprite, info);
    EXPECT_EQ(sprite, "");
    EXPECT_EQ(info, "");
}

TEST_F(TianMingControllerTest, RepeatedInitKeepsOneSkillEntryPerSkillStar) {
    // The powers differ so that each wait sees its own message.
    Init({}, 50);
    Init({}, 60);  // a reconnection: no new skill list in between
    Init({}, 70);
    EXPECT_EQ(UserSkillsWithId(7001), 1u);
    EXPECT_EQ(UserSkillsWithId(7002), 1u);
    ASSERT_TRUE(Tm()->GetSkillList(1));
    // Star 2 is the only star of branch 1 with a skill. It is listed at level 1 with slot -1
    // although the star is not activated.
    ASSERT_EQ(Tm()->GetSkillList(1)->size(), 1u);
    EXPECT_EQ(Tm()->GetSkillList(1)->front()->get_SkillId(), 7001);
    EXPECT_EQ(Tm()->GetSkillList(1)->front()->GetSkillLevel(), 1);
    EXPECT_EQ(Tm()->GetSkillList(1)->front()->GetSlot(), -1);
    EXPECT_FALSE(Tm()->GetSkillList(3));
}

// Runs the server's answers one after another on the same branch. Later steps build on the states
// left by earlier ones, so their order matters.
TEST_F(TianMingControllerTest, AnswersMoveStarsAndRefusalsChangeNothing) {
    Init({{.id = 1, .state = On}});
    raised.clear();
    const auto star = [](int id, int state, int rentEnd = 0) {
        return testing::MakeTianMingStar({.id = id, .state = state, .rentEnd = rentEnd});
    };

    pb::PBMsgS2CTianmingActivateResponse noStar;
    noStar.mutable_tianming_attr()->set_power(1);
    // The marker overwrites the power in any case, so only the missing event can show that this
    // answer was ignored.
    DeliverThenMark(pb::ID_S2C_TIANMING_ACTIVATE_RESPONSE, noStar.SerializeAsString());
    EXPECT_TRUE(raised.empty()) << "an activation without its star is ignored";

    pb::PBMsgS2CTianmingActivateResponse activate;
    activate.set_tianming_type(pb::TIANMING_JINLONG);
    *activate.mutable_tianming_star() = star(3, On);
    *activate.mutable_tianming_attr() = testing::MakeTianMingAttr(80);
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_ACTIVATE_RESPONSE, activate.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == 80; }));
    EXPECT_EQ(State(1, 3), On);
    // A single event for the whole answer, though both a star and the attributes changed.
    EXPECT_EQ(raised, std::vector<int>{TianMingController::StarsChangedEvent});
    raised.clear();

    // A rent for a missing star changes nothing, not even the power.
    pb::PBMsgS2CTianmingRentResponse rentMissing;
    rentMissing.set_tianming_type(pb::TIANMING_JINLONG);
    *rentMissing.mutable_tianming_star() = star(55, Rent, 100);
    *rentMissing.mutable_tianming_attr() = testing::MakeTianMingAttr(5);
    pb::PBMsgS2CTianmingRentResponse rent;
    rent.set_tianming_type(pb::TIANMING_JINLONG);
    *rent.mutable_tianming_star() = star(4, Rent, 7200);
    *rent.mutable_tianming_attr() = testing::MakeTianMingAttr(90);
    // The answer for the missing star goes first. Once the second one's power of 90 shows, the
    // first has been handled too, and the single event below proves that it raised none.
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_RENT_RESPONSE, rentMissing.SerializeAsString()));
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_RENT_RESPONSE, rent.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == 90; }));
    EXPECT_EQ(raised, std::vector<int>{TianMingController::StarsChangedEvent});
    EXPECT_EQ(State(1, 4), Rent);
    EXPECT_EQ(Tm()->GetTianMingStar(1, 4)->RentEndTime(), 7200);
    raised.clear();

    pb::PBMsgS2CTianmingInactivateResponse refused;
    // The code is one the fixture gave a text to. The answer still names star 1 as inactivated, so
    // the star staying on shows that the code is tested before the stars are applied.
    refused.set_retcode(-999);
    refused.set_tianming_type(pb::TIANMING_JINLONG);
    *refused.add_tianming_star() = star(1, Off);
    DeliverThenMark(pb::ID_S2C_TIANMING_INACTIVATE_RESPONSE, refused.SerializeAsString());
    EXPECT_EQ(State(1, 1), On);
    EXPECT_EQ(notices, std::vector<std::string>{"refused"});

    // Expiry: no event, the power stays.
    const int powerBefore = Power();
    pb::PBMsgS2CTianmingStarExpire expire;
    expire.set_tianming_type(pb::TIANMING_JINLONG);
    expire.set_star_id(4);
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_STAR_EXPIRE, expire.SerializeAsString()));
    // An expiry carries no power, so the wait looks at the star's state instead.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return State(1, 4) == Off; }));
    EXPECT_EQ(Tm()->GetTianMingStar(1, 4)->RentEndTime(), 0);
    // The power is 1002 by now, left by the second marker, and expiry must not touch it.
    EXPECT_EQ(Power(), powerBefore);
    // The one entry is the refusal's notice from the step before; a change event from the expiry
    // would appear after it.
    EXPECT_EQ(raised, std::vector<int>{(Notice)});
    raised.clear();

    // Reset-all also clears rented stars.
    rent.mutable_tianming_attr()->set_power(91);
    // Star 4 has just expired, so the same rent is sent again to give the reset a rented star to
    // clear.
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_RENT_RESPONSE, rent.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == 91; }));
    pb::PBMsgS2CTianmingInactivateAllResponse all;
    all.set_tianming_type(pb::TIANMING_JINLONG);
    all.mutable_tianming_attr()->set_power(0);
    ASSERT_TRUE(server.Send(pb::ID_S2C_TIANMING_INACTIVATE_ALL_RESPONSE, all.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Power() == 0; }));
    // Before the reset stars 1 and 3 were activated and 4 was rented. The answer lists no stars,
    // so the controller itself has to go through the branch.
    for (int id : {1, 2, 3, 4}) EXPECT_EQ(State(1, id), Off) << id;
    EXPECT_EQ(Tm()->GetTianMingStar(1, 4)->RentEndTime(), 0);
}

// With one jade in the bag, star 1's activation at two is refused, while star 3's activation and
// star 1's rent at one each go out. Both can be sent for the same jade because the local check
// takes nothing from the bag.
TEST_F(TianMingControllerTest, ActivateAndRentSendOnlyWhenAffordable) {
    Init({});
    Bag(1, 1);
    // The buttons pass only a star id; the branch they mean is the one selected here, which then
    // appears as the type in the requests.
    Tm()->SwitchTianMingType(1);
    Tm()->OnClickActiveBtn(1);  // needs two jade
    Tm()->OnClickActiveBtn(3);
    Tm()->OnClickRentBtn(1);
    Tm()->OnClickActiveBtn(42);  // no such star: silent
    // Waiting for one frame and then settling also catches a second, unwanted activation, which
    // the size check would report.
    const auto activations = Sent(pb::ID_C2S_TIANMING_ACTIVATE_REQUEST, 1);
    ASSERT_EQ(activations.size(), 1u);
    const auto sent = Parse<pb::PBMsgC2STianmingActivateRequest>(activations[0]);
    EXPECT_EQ(sent.star_id(), 3);
    EXPECT_EQ(sent.tianming_type(), pb::TIANMING_JINLONG);
    const auto rents = Sent(pb::ID_C2S_TIANMING_RENT_REQUEST, 1);
    ASSERT_EQ(rents.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2STianmingRentRequest>(rents[0]).star_id(), 1);
    // One notice in total: it belongs to star 1, and the unknown star 42 adds none.
    EXPECT_EQ(notices, std::vector<std::string>{"not enough"});
}

// Covers the order of a reset's checks: activated successors refuse it, rented ones lead to a
// warning, and a request leaves only after the last confirmation.
TEST_F(TianMingControllerTest, ResetChecksSuccessorsBeforeCostAndWarnsOfRentedOnes) {
    Init({{.id = 1, .state = On}, {.id = 2, .state = On}, {.id = 3, .state = On}, {.id = 4, .state = Rent}});
    Bag(1, 1);
    Tm()->SwitchTianMingType(1);

    // Star 1's reset is not affordable either; the activated successor is told first.
    Tm()->OnClickRestBtn(1);
    // Star 1 costs nine seals and the bag holds one, so a cost check made first would have given
    // "not enough" instead.
    EXPECT_EQ(notices, std::vector<std::string>{"successor active"});
    EXPECT_EQ(Dialog()->currentType(), DialogBoxManager::None);

    // Star 3's successor 4 is only rented: a warning, then the confirmation.
    Tm()->OnClickRestBtn(3);
    EXPECT_EQ(Dialog()->strMessageInfo(), "rented");
    // Right is the confirming button. Here it only moves on from the warning to the cost question;
    // a second press is needed to send.
    Dialog()->TriggerFun(DialogBoxManager::Right);
    // The arguments are the cost item's name, its count, and a third number that for star 3 equals
    // the one jade its activation cost.
    EXPECT_EQ(Dialog()->strMessageInfo(), "reset Seal 1 1");
    EXPECT_TRUE(Sent(pb::ID_C2S_TIANMING_INACTIVATE_REQUEST, 0).empty());
    Dialog()->TriggerFun(DialogBoxManager::Right);
    const auto resets = Sent(pb::ID_C2S_TIANMING_INACTIVATE_REQUEST, 1);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2STianmingInactivateRequest>(resets[0]).star_id(), 3);
    EXPECT_EQ(Parse<pb::PBMsgC2STianmingInactivateRequest>(resets[0]).tianming_type(), pb::TIANMING_JINLONG);

    // Reset-all counts the activated stars only (1 dear, 2 and 3 without a seal cost).
    Tm()->OnTianMingResetAllBtn();
    // Ten seals are star 1's nine plus star 3's one. The last number matches the jade that
    // activating stars 1, 2 and 3 cost, 2 + 1 + 1 = 4. Star 3 still counts because the server has
    // not answered its reset.
    EXPECT_EQ(Dialog()->strMessageInfo(), "reset Seal 10 4");
    // The one notice is the earlier refusal. Ten seals are asked for with one in the bag, and
    // still no "not enough" follows.
    EXPECT_EQ(notices.size(), 1u) << "reset-all tests no cost";
}

TEST_F(TianMingControllerTest, ResetAllWithNothingActiveStillConfirmsAndSends) {
    Init({{.id = 4, .state = Rent}});
    Tm()->SwitchTianMingType(1);
    Tm()->OnTianMingResetAllBtn();
    // A rented star adds nothing to the totals. With no cost item the name is empty, which leaves
    // two spaces in the text.
    EXPECT_EQ(Dialog()->strMessageInfo(), "reset  0 0");
    Dialog()->TriggerFun(DialogBoxManager::Right);
    const auto all = Sent(pb::ID_C2S_TIANMING_INACTIVATE_ALL_REQUEST, 1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2STianmingInactivateAllRequest>(all[0]).tianming_type(), pb::TIANMING_JINLONG);
    // Reset-all is one request for the branch, not one per star.
    EXPECT_TRUE(Sent(pb::ID_C2S_TIANMING_INACTIVATE_REQUEST, 0).empty());
}

// Neighbours are looked up in the selected branch, not in the star's own, so the same star gives
// an empty list before the switch and its predecessor after it.
TEST_F(TianMingControllerTest, NeighboursComeFromTheShownBranchAndClicksRaiseEvents) {
    Init({});
    const auto star3 = Tm()->GetTianMingStar(1, 3);
    ASSERT_TRUE(star3);
    ASSERT_TRUE(Tm()->GetPreTianMingStarList(star3.get()));
    EXPECT_TRUE(Tm()->GetPreTianMingStarList(star3.get())->empty()) << "the overview shows no branch";
    // A null star gives a null list, unlike the empty list for a star whose neighbours are not
    // found.
    EXPECT_FALSE(Tm()->GetPreTianMingStarList(nullptr));

    raised.clear();
    Tm()->SwitchTianMingType(1);
    EXPECT_EQ(Tm()->TianMingType(), 1);
    const auto* pre = Tm()->GetPreTianMingStarList(star3.get());
    ASSERT_EQ(pre->size(), 1u);
    EXPECT_EQ(pre->front()->ID(), 1);
    const auto* latter = Tm()->GetLatterTianMingStarList(Tm()->GetTianMingStar(1, 1).get());
    // The successors come in the order of the configured text "2,3".
    ASSERT_EQ(latter->size(), 2u);
    EXPECT_EQ(latter->at(0)->ID(), 2);
    EXPECT_EQ(latter->at(1)->ID(), 3);

    TianMingController::StarPtr clicked;
    // A second handler on an event the fixture already watches; both run, so raised still records
    // the click.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        TianMingController::StarClickedEvent, EventDelegate([&](const ClientEvent& e) {
            if (const auto* s = e.arms()[0].Get<TianMingController::StarPtr>()) clicked = *s;
        }));
    Tm()->OnTianMingStarClick(star3);
    // Compares pointers: the event hands over the same shared star, not a copy.
    EXPECT_EQ(clicked, star3);
    // The first event comes from switching the branch, the second from the click.
    EXPECT_EQ(raised, (std::vector<int>{TianMingController::StarsChangedEvent, TianMingController::StarClickedEvent}));
}

}  // namespace
}  // namespace zt
